/*
 * Lays a touch-catching layer for a guide step, in one window or over the screen, and answers a
 * tap on it by pulsing the arrow's pointer, finishing the step, or both. The layers share one node
 * name, by which `holds` knows them and what lies on them. Which step a tap belongs to is read
 * from the guide model at the moment of the tap, not stored with the layer.
 */
#include "zelgame/guide/GuideMask.h"

#include "core/base/EventBus.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UIDefine.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/topCurrency/TopCurrencyEvents.h"

namespace {

/// Within its window; a whole-screen mask lies in the guide band.
constexpr int MASK_ORDER = 3000;
constexpr engine::Color MASK_COLOR{0, 0, 0, 0.3F};
constexpr float PULSE_SCALE = 1.2F;
constexpr double PULSE_SECONDS = 0.15;
constexpr auto LAYER_NAME = "GuideLayer";

}  // namespace

Ptr<zel::Widget> GuideMask::create(Ptr<BaseView> parent, bool swallow, bool dim) {
    Ptr<zel::Widget> holder = zel::WidgetManager::get().getRootWidget();
    int order = UIDefine::UI_ORDER_GUIDE + MASK_ORDER;
    if (parent) {
        holder = parent->getRootWidget();
        order = MASK_ORDER;
        fireGlobalEvent(Event::GuideBeginChangeTopCurrencyOrder{parent});
    }
    const auto mask = holder->createChild<zel::UI>(LAYER_NAME);
    mask->setOrder(order);
    mask->setAnchorPoint(0, 0);
    mask->setSize(parent ? holder->getSize() : zel::WidgetManager::get().getScreenSize());
    mask->setDerivedPosition(holder->getDerivedRect().origin());
    mask->setMaskColor(MASK_COLOR);
    // Without dimming the layer still takes touches; only its colour is off.
    mask->setMaskEnabled(dim);
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(swallow);
    // The handler carries its own mask, so a tap on an older one leaves the newer one in `_last`
    // alone.
    mask->subscribeEvent(zel::Clicked, {*this, [this, mask](const zel::TouchEvent&) { onTap(mask); }});
    _last = mask.get();
    return mask;
}

void GuideMask::removeLast() {
    if (const auto mask = _last.get()) mask->destroy();
    _last = nullptr;
}

bool GuideMask::holds(const engine::Node& node) {
    if (node.getName() == LAYER_NAME) return true;
    for (Ptr<engine::Node> at = node.getParent(); at; at = at->getParent()) {
        if (at->getName() == LAYER_NAME) return true;
    }
    return false;
}

void GuideMask::onTap(Ptr<zel::Widget> mask) {
    GuideController& guide = GuideController::get();
    const GuideStep doing = GuideController::getModel().getDoingGuideStep();
    const auto record = guide.getGuideStepCfg(doing.guideId, doing.guideIndex);
    if (!record) return;
    const auto arrow = guide.getCurrentArrow();
    if (arrow && arrow->isGray()) {
        if (const auto pointer = arrow->getPointer()) {
            using namespace engine::action;
            // The pointer grows to 1.2 and shrinks back to 1, 0.3 seconds in all.
            pointer->runAction(sequence({scaleTo(PULSE_SECONDS, PULSE_SCALE), scaleTo(PULSE_SECONDS, 1)}));
        }
    }
    // A step without `NextStep` keeps its mask: the tap only pulses the pointer.
    if (!record->NextStep) return;
    mask->destroy();
    // Recorded before the event goes out, because its listeners check again which step to show.
    guide.setCurGuideStep(doing.guideId, doing.guideIndex);
    fireGlobalEvent(Event::GuideNextStep{});
}
