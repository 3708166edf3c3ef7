/*
 * Visual helpers for windows and the HUD: the flight of an unlock icon, a scaling pulse, a tint
 * for claimed rewards, a glow by skill colour, a memory label and a text message. The flight is
 * split between two nodes that start together: a copy of the button moves through the effect
 * layer, while a touch blocker over the whole screen keeps the time, reveals the real button and
 * reports the end. Apart from that flight, the helpers work directly on the widget or node they
 * are given.
 */
#include "zelgame/global/CommonUI.h"

#include <fmt/format.h>

#include "core/GameScene.h"
#include "core/base/Stage.h"
#include "core/debug/Memdetect.h"
#include "core/mvc/BaseView.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/text/TextNode.h"
#include "platform/engine/texture/TextureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"

namespace CommonUI {

namespace {

namespace action = engine::action;

// The wait between the button's appearance and onDone, which gives its pulse time to play.
constexpr double PULSE_SECONDS = 0.3;

/// Empty for the button's own picture.
std::string flightPicture(const FuncOpenDefine::FuncBtnRow& button, std::optional<int> funcId) {
    // The configured icon wins, then the fixed pictures, then the current picture of a son, whose
    // target widget may show its folder instead. Without a funcId there is no row and no id
    // matches, so the last line decides.
    const auto row = funcId ? conf(table::function_open).find(*funcId) : nullptr;
    if (row && !row->icon_name.empty()) return row->icon_name + ".png";
    if (funcId == FuncId::Pet_Reincarnation) return "img_rebornIcon.png";
    if (funcId == FuncId::PetStar) return "icons/playhall/043.png";
    if (funcId == FuncId::PetAptitude) return "icons/playhall/044.png";
    return button.parentId ? FuncOpenDefine::getCurBtnIcon(button.btnId) : std::string();
}

Ptr<zel::Widget> addFlyingCopy(zel::Widget& target, const std::string& picture) {
    // The layer keeps the copy alive after this reference is gone, until the flight's last action
    // removes it.
    const Shared<zel::Widget> copy = target.clone();
    copy->setName("FuncOpenFlyIcon");
    game().scene().uiEffectLayer->addChild(copy);
    UIUtil::setRedDocVisible(copy, false);
    // The unlock window may have hidden the target before, and the clone would then be invisible
    // as well.
    copy->setVisible(true);
    copy->setTouchEnabled(false);
    if (picture.empty()) return copy;
    if (const auto button = copy.as<zel::Button>()) button->setPictureName(picture);
    if (const auto box = copy.as<zel::Picturebox>()) box->setPictureName(picture);
    return copy;
}

// Takes the taps on the whole screen and does not go by itself: the caller's action sequence has
// to end with its removal.
Ptr<zel::Widget> addTouchBlocker() {
    zel::WidgetManager& widgets = zel::WidgetManager::get();
    const auto blocker = widgets.getRootWidget()->createChild("flyFunBtnMaskLayer");
    blocker->setSize(widgets.getScreenSize());
    blocker->setOrder(UIDefine::UI_ORDER_MAX);
    blocker->setTouchEnabled(true);
    return blocker;
}

void showLandedButton(Ptr<zel::Widget> target) {
    target->setVisible(true);
    // A visible button inside a hidden parent would still not be seen.
    if (const auto parent = target->getParentWidget()) parent->setVisible(true);
    runScaleAction(target);
}

// Counts the given node and everything below it: a root with two childless children makes 3 nodes.
struct NodeTally {
    int nodes = 0;
    int actions = 0;

    void add(const engine::Node& node) {
        ++nodes;
        actions += node.getNumberOfRunningActions();
        for (const auto& child : node.getChildren()) add(*child);
    }
};

}  // namespace

void flyFuncIconToHud(engine::Vec2 start, Ptr<zel::Widget> target, Callback<> onDone,
                      const FuncOpenDefine::FuncBtnRow& button, std::optional<int> funcId) {
    using FuncOpenDefine::FlyIconTime;
    using FuncOpenDefine::StartFlyDelay;
    // moveTo works in the coordinates of the copy's parent, so the target's position is converted
    // to those of the effect layer.
    const engine::Vec2 goal = game().scene().uiEffectLayer->derivedToLocal(target->getDerivedPosition());
    const auto copy = addFlyingCopy(*target, flightPicture(button, funcId));
    copy->setDerivedPosition(start);
    // The copy now stands at the start, so the window's own icon would be a second one.
    if (const auto unlockWindow = game().ui().getOpenedUI<FuncOpenView>()) unlockWindow->hideFuncBtn();
    // The copy waits 0.2 seconds, flies for 0.8 and is gone at 1.0, just when the blocker's
    // sequence shows the real button. onDone follows at 1.3, and then the blocker goes. Both
    // sequences use the same two constants and must go on doing so.
    copy->runAction(action::sequence({action::delay(StartFlyDelay),
                                      action::moveTo(FlyIconTime, goal).eased(engine::easing::exponentialIn),
                                      action::removeSelf()}));
    // The blocker keeps the time, so that it goes even when the button does.
    addTouchBlocker()->runAction(action::sequence(
        {action::delay(StartFlyDelay + FlyIconTime), action::call({*target, [target] { showLandedButton(target); }}),
         action::delay(PULSE_SECONDS), action::call(std::move(onDone)), action::removeSelf()}));
}

void runScaleAction(Ptr<zel::Widget> widget, double seconds, std::optional<float> peakScale, Callback<> onDone) {
    ensure(static_cast<bool>(widget), "runScaleAction: node is nil");
    const float scale = widget->getScaleX();
    // Ends whatever else moves the widget, including an earlier pulse, whose onDone is then not
    // called.
    widget->stopAllActions();
    // Half the time goes up and half goes back. Without a peak the widget grows by a fifth: from
    // 0.8 to 0.96 and back to 0.8.
    widget->runAction(action::sequence({action::scaleTo(seconds / 2, peakScale.value_or(scale * 1.2F)),
                                        action::scaleTo(seconds / 2, scale), action::call(std::move(onDone))}));
}

void setItemAwardColor(Ptr<zel::Widget> widget, bool isClaimed, engine::Color color) {
    // White leaves the picture's own colours and also takes away the tint of an earlier claimed
    // state.
    widget->setColor(isClaimed ? color : engine::Color::rgb(255, 255, 255));
}

void addEffectOnXF(Ptr<zel::Widget> widget, int skillColor) {
    struct Glow {
        int color;
        int effectId;
        engine::Vec2 offset;
    };
    // Purple, orange and gold.
    constexpr Glow GLOWS[] = {{3, 70113, {-5, 5}}, {4, 70112, {0, 10}}, {5, 70114, {2, 12}}};
    // Goes through all three so that a reused widget loses its former glow: colour 4 adds 70112
    // and removes 70113 and 70114. A colour outside 3 to 5 removes them all.
    for (const Glow& glow : GLOWS) {
        if (glow.color == skillColor) {
            UIUtil::addEffect(widget, glow.effectId, {.offset = glow.offset});
        } else {
            UIUtil::removeEffect(widget, glow.effectId);
        }
    }
}

void showMemUsage(engine::Node& root) {
    constexpr auto LABEL_NAME = "memory";
    // Found by name, so repeated calls refresh one label instead of piling up new ones.
    auto label = root.getChildByName(LABEL_NAME).as<engine::TextNode>();
    if (!label) {
        label = root.add<engine::TextNode>("", engine::TextStyle{.size = 22});
        label->setName(LABEL_NAME);
        label->setAnchorPoint({1, 0});
        label->setLocalZOrder(90000);
    }
    NodeTally tally;
    // The label hangs below the root by now and is counted too.
    tally.add(root);
    const std::string process =
        Sdk::get().isAndroid ? "" : fmt::format("mem:{:.3f}\n", Sdk::get().Util.getUsedMemory());
    label->setPosition(Stage::get().width - 10, 10);
    label->setString(fmt::format("{}action:{}\nnode:{}\ngmen:{:.3f}\nheap:{:.3f}", process, tally.actions, tally.nodes,
                                 game().director().textures().getMegabytes(), Memdetect::heapKilobytes() / 1000));
}

void showMsgOnNode(const std::string& text, engine::Node& node) {
    const auto label =
        node.add<engine::TextNode>(text, engine::TextStyle{.size = CommonUIDefine::TIPS_DEFAULT_FONT_SIZE});
    // The label is already a child here and counts itself: on a node that had two children it
    // becomes "tipsName3". A further message adds another label, as none is removed here.
    label->setName("tipsName" + std::to_string(node.getChildren().size()));
    label->setWrapWidth(500);
    label->setAlignment(engine::TextAlign::Center);
    label->setTextColor(engine::Color::rgb(0, 0, 255));
    label->setAnchorPoint({0.5F, 0.5F});
    label->setPosition(node.getContentSize().width / 2, node.getContentSize().height / 2);
    label->setLocalZOrder(10000);
}

}  // namespace CommonUI
