/*
 * Shows the player's own team in a fixed number of slots and turns button presses into team
 * requests. A full refresh copies the member list into the slots, then sets the follow buttons,
 * the slot states and what depends on leadership; smaller events change a single label, figure or
 * mark in place. Slot content and slot state are set apart: fillSlot stores the member, and
 * refreshSlotState reads him afterwards, also from a timer that follows who is in view. The end of
 * the recruit cooldown is kept when the window closes, so an opening can resume it.
 */
#include "zelgame/team/view/TeamUI.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "params/task.h"
#include "params/team.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/model/TeamSlotRules.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/team/view/TeamLooks.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"

using TeamTips::tell;

namespace {

constexpr int MEMBER_SLOT = 1;
constexpr int EMPTY_SLOT = 0;
constexpr int FOLLOWING = 1;
constexpr int NOT_FOLLOWING = 0;

TeamModel& store() {
    return TeamController::getModel();
}

}  // namespace

// The cooldown is given the same button twice, so its countdown appears on the button it blocks.
TeamUI::TeamUI(const ViewContext& context)
    : UnFullScreenViewMaster(context),
      _recruit(*this, _ui.teamNoticeBtn, _ui.teamNoticeBtn, lang(text::RecruitButton), ButtonCooldown::EndAt::Zero) {}

void TeamUI::bindAllEvents() {
    bindEvent(_ui.popupBtn, [] { TeamController::get().openTeamApplyUI(); });
    bindEvent(_ui.autoAgreeBg, [this] {
        // The tick's visibility is the switch's state: a press flips it at once and sends the
        // result, and the next refresh sets it again from the team's data.
        const bool isOn = !_ui.autoAgreeBg.select->isVisible();
        _ui.autoAgreeBg.select->setVisible(isOn);
        TeamController::get().reqTeamAutoAgree(isOn ? 1 : 0);
    });
    bindEvent(_ui.delTeamBtn, &TeamUI::onLeaveClicked);
    bindEvent(_ui.enterBtn, &TeamUI::onRingTaskClicked);
    bindEvent(_ui.teamNoticeBtn, &TeamUI::onRecruitClicked);
    bindEvent(_ui.exitMissionBtn, &TeamUI::onTargetClicked);
    bindEvent(_ui.followstate.autoFollowBtn, [] { TeamController::get().reqTeamFollowState(TeamDefine::follow); });
    bindEvent(_ui.followstate.caenlFollowBtn, &TeamUI::onCancelFollowClicked);
    bindEvent(_ui.sendFollow, [] { TeamController::get().reqTeamConcentrate(TeamDefine::GatherCall); });
    // The handlers are bound once per slot and keep its index, not a member, since refresh puts
    // other members into the slots. An emptied slot makes the press do nothing.
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const auto& slot = _ui.playerlistView.playerstate.at(index);
        bindEvent(slot.noplayer, [] { TeamController::get().openTeamInviteUI(); });
        bindEvent(slot, [this, index] {
            // The player's own slot opens no menu.
            if (const auto& member = _slots.at(index).member; member && !member->isSelf())
                TeamController::get().showTeamerOperate(*member);
        });
        bindEvent(slot.btnTickOut, [this, index] {
            if (const auto& member = _slots.at(index).member) TeamController::get().reqTeamDelete(member->id);
        });
    }
}

void TeamUI::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateTeamMember>(&TeamUI::refresh);
    addGlobalEventHandler<Event::UpdateTeamTarget>(&TeamUI::refreshTarget);
    addGlobalEventHandler<Event::UpdateApplyRedShow>(&TeamUI::refreshApplyRed);
    addGlobalEventHandler<Event::UpdateFollowState>(&TeamUI::refreshFollowAndSlots);
    // These five handlers name no event here; it follows from the parameter type of each method.
    addGlobalEventHandler(&TeamUI::onLevel);
    addGlobalEventHandler(&TeamUI::onPower);
    addGlobalEventHandler(&TeamUI::onDress);
    addGlobalEventHandler(&TeamUI::onVip);
    addGlobalEventHandler(&TeamUI::onOnline);
}

// The order matters: refresh sets _isLeader, then the recruit cooldown is resumed or stopped, and
// after that the leader buttons are set once more. That last call gives teamNoticeBtn the right
// grey when no cooldown is running.
void TeamUI::active() {
    setTitle(lang(text::TeamTitle));
    refreshApplyRed();
    refresh();
    refreshTarget();
    // An end still ahead resumes the countdown with the time that is left; one that has passed is
    // forgotten.
    if (_rectCdTime && *_rectCdTime > GameData::get().getServerTime()) {
        _recruit.start(*_rectCdTime);
    } else {
        _rectCdTime.reset();
        _recruit.stop();
    }
    refreshLeaderButtons();
    TrumpController::get().closeEnter();
}

// Stops the display of the cooldown but keeps _rectCdTime, from which active() can resume it.
void TeamUI::deactive() {
    killTimer(std::exchange(_distanceTicker, 0));
    _recruit.stop();
}

// Brings the whole window in line with the model. Slots past the end of the member list get an
// empty pointer and are cleared: with three members, the slots from index 3 on show as empty.
void TeamUI::refresh() {
    const TeamMembers& members = store().getSelfTeamMemberList();
    refreshBonus();
    for (std::size_t index = 0; index < _slots.size(); ++index)
        fillSlot(index, index < members.size() ? members[index] : Shared<TeamMemberVo>());
    // Has to follow the loop, as the slot states are worked out from the members just stored.
    refreshFollowAndSlots();
    // Kept for the buttons and the ring task press; it has to be renewed before
    // refreshLeaderButtons reads it.
    _isLeader = store().isSelfLeader();
    _ui.popupBtn->setVisible(_isLeader);
    _ui.autoAgreeBg->setVisible(_isLeader);
    _ui.autoAgreeBg.select->setVisible(store().team.selfIs_agree != 0);
    refreshLeaderButtons();
    startDistanceTicker();
}

void TeamUI::refreshLeaderButtons() {
    // A member sees what his leader may do, greyed: a press says that it is the leader's.
    _ui.exitMissionBtn->setGrayEnabled(!_isLeader);
    _ui.enterBtn->setGrayEnabled(!_isLeader);
    // While the recruit countdown runs, the look of this button is left to the ButtonCooldown.
    if (!_recruit.isCooling()) _ui.teamNoticeBtn->setGrayEnabled(!_isLeader);
}

// Puts a member into a slot or empties it. A filled slot is not made touchable here:
// refreshSlotState does that, so it must run afterwards, or a slot that was empty stays dead to
// the touch.
void TeamUI::fillSlot(std::size_t index, const Shared<TeamMemberVo>& member) {
    const auto& ui = _ui.playerlistView.playerstate.at(index);
    Slot& slot = _slots.at(index);
    slot.member = member;
    ui->setState(member ? MEMBER_SLOT : EMPTY_SLOT);
    if (!member) {
        // An empty slot takes no press itself; its noplayer part has its own handler, which opens
        // the invitations.
        slot.figure.removeFigure();
        ui->setTouchEnabled(false);
        return;
    }
    ui.captain->setVisible(member->isLeader());
    TeamLooks::showVipBeside(ui.vip, member->vip);
    ui.name->setText(member->name);
    ui.level->setText(std::to_string(member->level));
    ui.sexual->setState(member->sex == 1 ? 1 : 0);
    // The figure is made when the slot has none; later fills reuse it and change its dress.
    if (!slot.figure.widget) slot.figure = UIUtil::createPlayerFigure(ui.model1);
    slot.figure.updateFigure(member->dress_id);
    ui.wtFightPower.blabFightPower->setText(std::to_string(member->_power));
}

// A leader gets the call to gather, anyone else the follow switch. If the own member record is
// absent, the switch keeps its last state.
void TeamUI::refreshFollowAndSlots() {
    const bool leads = store().isSelfLeader();
    _ui.followstate->setVisible(!leads);
    _ui.sendFollow->setVisible(leads);
    if (!leads) {
        if (const auto own = store().team.self())
            _ui.followstate->setState(own->isFollowState() ? FOLLOWING : NOT_FOLLOWING);
    }
    for (std::size_t index = 0; index < _slots.size(); ++index) refreshSlotState(index);
}

// Derives the state marks of one slot from the member, the player's own role and follow state, and
// whether the member's actor is in the scene. Nothing reports that last part to this window, so
// the ticker repeats the call. An empty slot is left as fillSlot set it.
void TeamUI::refreshSlotState(std::size_t index) {
    const auto& member = _slots.at(index).member;
    if (!member) return;
    const auto& ui = _ui.playerlistView.playerstate.at(index);
    const bool isInView = static_cast<bool>(SceneController::getActorSo(member->id));
    const TeamSlotLook look =
        TeamSlotRules::lookOf(*member, store().isSelfLeader(), store().isSelfFollowState(), isInView);
    ui->setTouchEnabled(look.touchable);
    ui.mask->setVisible(look.mask);
    ui.outLine->setVisible(look.offline);
    ui.faraway->setVisible(look.faraway);
    ui.followState->setVisible(look.follow);
    ui.btnTickOut->setVisible(look.kick);
}

void TeamUI::refreshApplyRed() {
    WidgetMarks::setRedDocVisible(_ui.popupBtn, TeamController::get().checkTeamApplyRedDoc());
}

void TeamUI::refreshTarget() {
    // A stored target below Free is shown as Free.
    const int target = std::max<int>(TeamDefine::Free, store().getTeamTarget());
    _ui.missionText->setText(TeamLooks::targetWithRange(lang(text::TeamTargetOf, TeamDefine::missionDesOf(target).name),
                                                        store().getMinLv(), store().getMaxLv()));
}

// The bonus parameters have consecutive ids, one per team size: three members read the id of
// TeamBonusOne plus 2 and show team_bonus_3.png. A count of 0 is treated as 1, a count above
// MAX_MEMBER as MAX_MEMBER, and a parameter without a value gives 0.
void TeamUI::refreshBonus() {
    const int count = std::clamp<int>(store().getTeamMemberNum(), 1, TeamDefine::MAX_MEMBER);
    const int bonus = ConfigManager::getSystemParam<int>(param::TeamBonusOne.id + count - 1).value_or(0);
    _ui.decText->setText(lang(text::TeamBonusText, bonus));
    _ui.bonusIcon->setPictureName(fmt::format("team_bonus_{}.png", count));
}

// May be called at each refresh: a running timer is kept. The timer id is stored before the first
// tick, because that tick already stops the timer when the player is alone.
void TeamUI::startDistanceTicker() {
    if (_distanceTicker != 0) return;
    _distanceTicker = setTimer(DISTANCE_EVERY, [this](double) { onDistanceTick(); });
    onDistanceTick();
}

void TeamUI::onDistanceTick() {
    // With at most one member there is nobody to watch; the slots are still set this one last
    // time. The refresh after a change of members starts the timer again.
    if (store().getTeamMemberNum() <= 1) killTimer(std::exchange(_distanceTicker, 0));
    for (std::size_t index = 0; index < _slots.size(); ++index) refreshSlotState(index);
}

void TeamUI::onLeaveClicked() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveTeamAsk),
                                     {whileOpen(), [this] {
                                          // Leaving is sent as the removal of the player's own id.
                                          // It waits for the confirmation, and whileOpen ties that
                                          // to the window being open.
                                          TeamController::get().reqTeamDelete(MainPlayData::get().getPlayerId(), 0);
                                          close();
                                      }});
}

// Takes one of three ways. A team with another target just asks for the ring target, so starting
// the task needs a further press. A ring team that passes checkMemberFull is sent to the task's
// target and the window closes at once; otherwise doTeamTask decides, and the window closes when
// its callback comes.
void TeamUI::onRingTaskClicked() {
    if (!_isLeader) return tell(lang(text::OnlyLeaderMay));
    auto& team = TeamController::get();
    if (!team.isRingTeam()) return team.reqTeamTevieMission(TeamDefine::ManyRing);
    if (team.checkMemberFull()) {
        TaskController::gotoTaskTarget(ConfigManager::getSystemParam(param::TeamTaskId));
        return close();
    }
    TaskController::doTeamTask({whileOpen(), [this] { close(); }});
}

// The checks run in a fixed order and the first that fails is told: a full team, then a player who
// is not the leader, then a running cooldown.
void TeamUI::onRecruitClicked() {
    if (store().checkTeamFull()) return tell(lang(text::TeamIsFull));
    if (!store().isSelfLeader()) return tell(lang(text::OnlyLeaderMay));
    if (_rectCdTime && *_rectCdTime > GameData::get().getServerTime()) return tell(lang(text::RecruitCooling));
    // The end is stored as server time, which lets the cooldown outlast a close of the window; the
    // countdown on the button is started from the same value.
    _rectCdTime = GameData::get().getServerTime() + RECRUIT_SECONDS;
    _recruit.start(*_rectCdTime);
    TeamController::get().reqRectuit();
}

void TeamUI::onTargetClicked() {
    if (!store().isSelfLeader()) return tell(lang(text::OnlyLeaderMay));
    TeamController::get().openTeamTargetUI();
}

void TeamUI::onCancelFollowClicked() {
    if (!store().checkLeaderOnLine()) return tell(lang(text::LeaderOffline));
    TeamController::get().reqTeamFollowState(TeamDefine::unfollow);
}

// Changes the label in place, without a full refresh; the slot's member record is not written
// here. A player who is in no slot changes nothing.
void TeamUI::onLevel(const Event::UpdateTeamerLevel& change) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (_slots[index].member && _slots[index].member->id == change.playerId)
            _ui.playerlistView.playerstate.at(index).level->setText(std::to_string(change.value));
    }
}

void TeamUI::onPower(const Event::UpdateTeamerPower& change) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (_slots[index].member && _slots[index].member->id == change.playerId)
            _ui.playerlistView.playerstate.at(index).wtFightPower.blabFightPower->setText(std::to_string(change.value));
    }
}

// The event may find a slot whose figure is not there yet, so one is made before it is dressed.
void TeamUI::onDress(const Event::UpdateTeamerDress& change) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        Slot& slot = _slots[index];
        if (!slot.member || slot.member->id != change.playerId) continue;
        if (!slot.figure.widget)
            slot.figure = UIUtil::createPlayerFigure(_ui.playerlistView.playerstate.at(index).model1);
        slot.figure.updateFigure(static_cast<int>(change.value));
    }
}

void TeamUI::onVip(const Event::UpdateTeamerVip& change) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (_slots[index].member && _slots[index].member->id == change.playerId)
            TeamLooks::showVipBeside(_ui.playerlistView.playerstate.at(index).vip, static_cast<int>(change.value));
    }
}

// Handles the leader's slot alone; other members get their offline mark from refreshSlotState.
void TeamUI::onOnline(const Event::UpdateTeamerOnline& change) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const auto& member = _slots[index].member;
        if (!member || member->id != change.playerId || !member->isLeader()) continue;
        const auto& ui = _ui.playerlistView.playerstate.at(index);
        const bool isOffline = change.value == 0;
        ui.mask->setVisible(isOffline);
        ui.outLine->setVisible(isOffline);
        // Going offline hides the follow mark at once. Coming back does not show it here, since
        // that depends on the follow state, which refreshSlotState works out at its next run.
        if (isOffline) ui.followState->setVisible(false);
    }
}
