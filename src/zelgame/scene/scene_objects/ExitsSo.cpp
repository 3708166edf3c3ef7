/*
 * Draws an exit as an effect with its name above, and sends the exit's config id in a leave
 * request when the trigger fires.
 */
#include "zelgame/scene/scene_objects/ExitsSo.h"

#include "platform/engine/text/TextNode.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {
constexpr engine::Vec2 EXIT_NAME_POSITION{0, 60};
}

// The pointer is copied and not moved, because the second argument still reads it and arguments
// have no fixed order of evaluation.
ExitsSo::ExitsSo(Shared<ExitVo> vo) : TriggerSo(vo, vo->getConfig()->radius) {}

Ptr<ExitVo> ExitsSo::getVo() const {
    return voAs<ExitVo>();
}

void ExitsSo::createRenderObject(const SceneLayers& layers) {
    TriggerSo::createRenderObject(layers);
    createEffectBody(getVo()->getConfig()->cid);
    createNameLabel();
}

void ExitsSo::createNameLabel() {
    const auto label =
        getRo()->getNode()->add<engine::TextNode>(getVo()->getName(), engine::TextStyle{.size = 22, .outlineSize = 2});
    label->setTextColor(BattleConsts::HERO_NAME_COLOR);
    // Anchored at the middle of its lower edge, so a name of any length stays centred over the
    // exit.
    label->setAnchorPoint(0.5F, 0);
    label->setPosition(EXIT_NAME_POSITION);
    label->setLocalZOrder(RenderObjectConsts::ZOrders::Title);
}

bool ExitsSo::canTrigger(const MainPlayerSo& player) const {
    // A flying player passes over the exit without a request being sent.
    return !player.isFlyState();
}

void ExitsSo::trigger(MainPlayerSo&) {
    SceneController::sendMapLeave(getVo()->getConfigId());
}
