#include "zelgame/hud/view/chat/HudBottomMiddle.h"

#include <vector>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// How often the mark of the player's action looks where his plate stands.
constexpr double EFFECT_PLACING_SECONDS = 0.2;

/// On the right the mark stands at least this much lower, under the labels of the second line of activity buttons,
/// and lower still under a third line that reaches over it.
constexpr float RIGHT_SIDE_DROP = 40;
/// Between the mark and the buttons above it.
constexpr float BUTTON_CLEARANCE = 6;

/// The mark's area moved across the middle, and this much lower; its button keeps to its left.
engine::Rect acrossTheMiddle(const engine::Rect& mark, const engine::Rect& area, float middle, float drop) {
    return {area.x + 2 * (middle - mark.center().x), area.y - drop, area.width, area.height};
}

/// How much lower than `area` it must stand to leave each of the frames above it.
float dropUnder(engine::Rect area, const std::vector<engine::Rect>& frames) {
    float drop = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::Rect& frame : frames) {
            if (!area.intersects(frame)) continue;
            const float more = area.y + area.height + BUTTON_CLEARANCE - frame.y;
            area.y -= more;
            drop += more;
            moved = true;
        }
    }
    return drop;
}

}  // namespace

void HudBottomMiddle::bindAllEvents() {
    bindEvent(_ui.conMsg.bg.shrink, &HudBottomMiddle::toggleExpanded);
    bindEvent(_ui.handup, &HudBottomMiddle::toggleAutoBattle);
    bindEvent(_ui.wtEffect.follow, &HudBottomMiddle::askToStopFollowing);
}

void HudBottomMiddle::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBottomMiddleChatVisible>([this](const auto& event) { showChat(event.show); });
    addGlobalEventHandler<Event::ChatViewVisible>([this](const auto& event) { setVisible(event.show); });
    addGlobalEventHandler<Event::BehaviorChange>(&HudBottomMiddle::refreshAutoBattle);
    addGlobalEventHandler<Event::UpdateMainPlayerActionEffect>(&HudBottomMiddle::refreshActionEffect);
}

void HudBottomMiddle::active() {
    clearView();
    if (_effectPlacing == 0) _effectPlacing = setTimer(EFFECT_PLACING_SECONDS, [this](double) { placeActionEffect(); });
    if (MapTypeUtil::isInPeakCompetitionSingleCombat()) showChat(false);
    _lines.refreshRedDot();
}

void HudBottomMiddle::onShow() {
    View::onShow();
    refreshAutoBattle();
    _notices.refreshFriendTags();
    _exp.update();
    refreshActionEffect();
}

void HudBottomMiddle::showChat(bool visible) {
    _ui.conMsg->setVisible(visible);
    _ui.friends->setVisible(visible);
}

void HudBottomMiddle::toggleExpanded() {
    _isExpanded = !_isExpanded;
    _lines.setExpanded(_isExpanded);
    _voice.setExpanded(_isExpanded);
}

void HudBottomMiddle::toggleAutoBattle() {
    OnHookController& autoBattle = OnHookController::get();
    if (autoBattle.getIsAutoBattle()) {
        autoBattle.switchOff();
        refreshAutoBattle();
    } else if (autoBattle.startHookByCondition()) {
        _ui.handup->setState(1);
    }
}

void HudBottomMiddle::refreshAutoBattle() {
    _ui.handup->setState(OnHookController::get().getIsAutoBattle() ? 1 : 0);
}

void HudBottomMiddle::refreshActionEffect() {
    const int action = HudController::get().getCurShowedActionType().value_or(HudDefine::ActionNone);
    if (std::exchange(_shownAction, action) == action) return;
    _ui.wtEffect.follow->setVisible(action == HudDefine::ActionFollowCaptain);
    _ui.wtEffect->destroyChild("MainPlayerAction");
    if (action == HudDefine::ActionNone) return;
    const int effectId = HudDefine::ActionTypeToEffectId.at(static_cast<std::size_t>(action));
    UIUtil::addEffect(_ui.wtEffect, effectId)->setName("MainPlayerAction");
    placeActionEffect();
}

void HudBottomMiddle::placeActionEffect() {
    if (_shownAction == HudDefine::ActionNone) return;
    const auto player = SceneController::getMainPlayerSo();
    const auto plate = player ? FigureUtil::titleOf(*player) : nullptr;
    const engine::Rect own = plate ? plate->getElements().shownBox() : engine::Rect{};
    const float rightDrop = rightSideDrop();
    const bool onRight = !own.isEmpty() && actionEffectArea(false, 0).intersects(own) &&
                         !actionEffectArea(true, rightDrop).intersects(own);
    const float drop = onRight ? rightDrop : 0;
    if (onRight == _isEffectOnRight && drop == _effectDrop) return;
    _isEffectOnRight = onRight;
    _effectDrop = drop;
    // The button keeps to the mark's left, which on the right is clear of the activity buttons.
    const zel::Box& box = _ui.wtEffect->getBox();
    if (!_laidOutOffset) _laidOutOffset = box.offset;
    const engine::Vec2 laidOut = *_laidOutOffset;
    _ui.wtEffect->setAlignment(box.anchor.value_or(zel::Anchor::Top),
                               {onRight ? -laidOut.x : laidOut.x, laidOut.y - drop});
}

// The activity buttons run to two or three lines, by what is open: the mark stands under those over it.
float HudBottomMiddle::rightSideDrop() {
    const auto topRight = game().ui().getOpenedUI<HudTopRightView>();
    const std::vector<engine::Rect> frames = topRight ? topRight->shownButtonFrames() : std::vector<engine::Rect>{};
    return RIGHT_SIDE_DROP + dropUnder(actionEffectArea(true, RIGHT_SIDE_DROP), frames);
}

engine::Rect HudBottomMiddle::actionEffectArea(bool onRight, float drop) {
    const engine::Rect mark = _ui.wtEffect->getDerivedRect();
    const engine::Rect area =
        _ui.wtEffect.follow->isVisible() ? mark.united(_ui.wtEffect.follow->getDerivedRect()) : mark;
    const float middle = getRootWidget()->getDerivedRect().center().x;
    if (onRight == _isEffectOnRight) return {area.x, area.y + _effectDrop - drop, area.width, area.height};
    return onRight ? acrossTheMiddle(mark, area, middle, drop) : acrossTheMiddle(mark, area, middle, -_effectDrop);
}

void HudBottomMiddle::askToStopFollowing() {
    TipController::get().showConfirm(lang(text::PromptTitle), "您确定退出组队跟随状态吗？",
                                     {*this, [] { TeamController::get().reqTeamFollowState(0); }});
}
