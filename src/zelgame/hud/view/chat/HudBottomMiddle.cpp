#include "zelgame/hud/view/chat/HudBottomMiddle.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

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
}

void HudBottomMiddle::askToStopFollowing() {
    TipController::get().showConfirm(lang(text::PromptTitle), "您确定退出组队跟随状态吗？",
                                     {*this, [] { TeamController::get().reqTeamFollowState(0); }});
}
