/*
 * Shows the player's team inside the trace in one of three looks, without a team, matching or in a
 * team, and sends his team requests. The members stay in the team model: handlers read them afresh
 * and match them to rows by index, so no list is kept here. setPanelVisible switches looks and
 * onUpdateMainUITeamMember fills the rows; they call each other, and the stored look _curTpye ends
 * the circle. Between events a timer redoes each member's state marks. The trace starts and stops
 * that timer when tabs change, and the page in turn asks the trace to redraw the team task's row.
 */
#include "zelgame/task/trace/HudTeamPage.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "params/team.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/model/TeamSlotRules.h"
#include "zelgame/tip/TipController.h"

namespace {

// These numbers and the three below are states of layout containers: the first two belong to a
// member's place, the others to the follow buttons.
constexpr int MEMBER_ROW = 0;
constexpr int EMPTY_PLACE = 1;
constexpr int NOT_FOLLOWING = 0;
constexpr int FOLLOWING = 1;
constexpr int LEADING = 2;
constexpr double FULL_HP = 100;
constexpr float HELP_GAP = 15;
constexpr engine::Color OWN_NAME = engine::Color::rgb(55, 248, 255);
constexpr engine::Color OTHER_NAME = engine::Color::rgb(118, 135, 11);
/// The target that the matching look names, whatever is being matched.
constexpr int MATCHING_NAMED_ROW = 2;

TeamModel& store() {
    return TeamController::getModel();
}

// The bonuses lie under consecutive parameter ids, so one member reads TeamBonusOne itself and
// three members read the id two above it. A missing parameter counts as 0. The count has to be at
// least 1, which callers ensure with std::max.
int bonusOf(int members) {
    return ConfigManager::getSystemParam<int>(param::TeamBonusOne.id - 1 + members).value_or(0);
}

}  // namespace

void HudTeamPage::bindAllEvents() {
    auto& page = _ui.page;
    bindEvent(page.Widget_noTeam.createTeam, [] { TeamController::get().reqCreateTeam(TeamDefine::Free); });
    bindEvent(page.Widget_noTeam.teamHall, [] { TeamController::get().openTeamHallUI(); });
    bindEvent(page.Widget_matching.cancel, [this] {
        // The look changes at once, without waiting for an answer to the request.
        setPanelVisible(NoTeam);
        TeamController::get().reqCancelTeamMatching();
    });
    auto& inTeam = page.Widget_inteam;
    bindEvent(inTeam.quitTeam, [] {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveTeamAsk),
                                         {&TeamController::get(), [] {
                                              // The question is bound to the TeamController and
                                              // uses nothing of the page, so it does not depend on
                                              // the page staying open.
                                              TeamController::get().reqTeamDelete(MainPlayData::get().getPlayerId(), 1);
                                          }});
    });
    // Each button stands for the present state and asks for the opposite: the one shown while not
    // following requests to follow.
    bindEvent(inTeam.btns.notFollow, [] { TeamController::get().reqTeamFollowState(TeamDefine::follow); });
    bindEvent(inTeam.btns.followLeader, [] { TeamController::get().reqTeamFollowState(TeamDefine::unfollow); });
    bindEvent(inTeam.btns.callTeammate, [] { onCallTeammate(); });
    bindEvent(inTeam.btnRing, [] { TaskController::doTeamTask(); });
    bindEvent(inTeam.teamNumNode, &HudTeamPage::showBonusHelp);
    for (std::size_t index = 0; index < inTeam.teamMemberList.team.size(); ++index) {
        const Row& row = inTeam.teamMemberList.team.at(index);
        bindEvent(row.addTeamMember, [] { TeamController::get().openTeamInviteUI(); });
        // Keeps the index and looks the member up at the tap, as the team may have changed since
        // binding. An index past the last member, or the player's own row, does nothing; the range
        // is tested before the element is read.
        bindEvent(row, [index] {
            const TeamMembers& members = store().getSelfTeamMemberList();
            if (index < members.size() && !members[index]->isSelf())
                TeamController::get().showTeamerOperate(*members[index]);
        });
    }
}

void HudTeamPage::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMainUITeamMember>(&HudTeamPage::onUpdateMainUITeamMember);
    // Handlers registered without a named event take it from their method's parameter type.
    addGlobalEventHandler(&HudTeamPage::onPanelState);
    addGlobalEventHandler(&HudTeamPage::onFollowState);
    addGlobalEventHandler(&HudTeamPage::onLevel);
    addGlobalEventHandler(&HudTeamPage::onAvatar);
    addGlobalEventHandler<Event::UpdateTeamTarget>(&HudTeamPage::refreshRing);
    addGlobalEventHandler<Event::UpdateApplyRedShow>(&HudTeamPage::onUpdateApplyRedShow);
    addGlobalEventHandler<Event::StartTeamTask>([] { TeamController::get().openTeamHallUI("LOOK"); });
}

void HudTeamPage::active(const layout::TraceTab& tab) {
    // The count labels and the red mark sit on the trace's tab, outside this page, so the tab is
    // kept for later updates.
    _tab = tab;
    // Closed, as it is in a dungeon, the page heard nothing of the team: it is filled anew whatever look it had.
    _curTpye.reset();
    setPanelVisible(tameUI());
    onUpdateApplyRedShow();
}

// Tells only whether there is a team; the matching look comes through onPanelState alone.
HudTeamPage::Look HudTeamPage::tameUI() {
    return store().isHasTeam() ? InTeam : NoTeam;
}

void HudTeamPage::deactive() {
    stopRefTeamDistance();
}

void HudTeamPage::setPanelVisible(Look look) {
    if (_curTpye == look) return;
    // Stored before the rows are filled: onUpdateMainUITeamMember calls back with InTeam, and the
    // check above then returns instead of going round again.
    _curTpye = look;
    auto& page = _ui.page;
    page.Widget_noTeam->setVisible(look == NoTeam);
    page.Widget_matching->setVisible(look == Matching);
    page.Widget_inteam->setVisible(look == InTeam);
    if (look == Matching) {
        // The name goes into a markup string, so it is escaped to keep its own characters from
        // being read as tags.
        page.Widget_matching.target_content->setText(
            fmt::format("<text>{}</text>", zel::escapeMarkup(TeamDefine::missionDesOf(MATCHING_NAMED_ROW).name)));
    }
    if (look == InTeam) {
        onUpdateMainUITeamMember();
        refreshRing();
        updateSelfFollowState();
    }
    // Comes last and for every look, because the counts on the tab are shown or hidden by the look
    // just stored.
    updateTeamNum();
}

void HudTeamPage::onUpdateMainUITeamMember() {
    updateSelfFollowState();
    updateTeamNum();
    // onRefreshTick stops the timer when no teammate is left, so a changed team has to start it
    // again; if it is running, this does nothing.
    activeRefTeamDistance();
    // A first member update also turns the page to the team look, whichever one it had.
    if (store().isHasTeam()) setPanelVisible(InTeam);
    const TeamMembers& members = store().getSelfTeamMemberList();
    const auto& rows = _ui.page.Widget_inteam.teamMemberList.team;
    // Runs over the places and not the members: with two members, the place at index 2 gets the
    // empty look, which offers an invitation. Members beyond the last place are left out.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->setState(index < members.size() ? MEMBER_ROW : EMPTY_PLACE);
        if (index < members.size()) fillRow(index, *members[index]);
    }
    updateTeamTask();
}

void HudTeamPage::fillRow(std::size_t index, const TeamMemberVo& member) {
    const Row& row = _ui.page.Widget_inteam.teamMemberList.team.at(index);
    row.fllowing->setVisible(false);
    row.flag->setVisible(member.isLeader());
    row.online->setVisible(false);
    // Until a report carries the maximum, the bar stays empty; more than the maximum fills it.
    const double share = member.hp_max > 0 ? std::min(1.0, double(member.hp) / double(member.hp_max)) : 0;
    // The bar works on a fixed scale of 100, so 50 of 200 health points set it to 25.
    row.hp->setValue(FULL_HP * share, FULL_HP);
    row.name->setText(member.name);
    row.name->setTextColor(member.isSelf() ? OWN_NAME : OTHER_NAME);
    row.level->setText(std::to_string(member.level));
    WidgetMarks::setAvatar(row.icon, member.avatar_id);
    // Has to follow the resets above, as it shows the follow mark again where the member's state
    // calls for it.
    updateMemberState(index, member);
}

void HudTeamPage::updateMemberState(std::size_t index, const TeamMemberVo& member) {
    const Row& row = _ui.page.Widget_inteam.teamMemberList.team.at(index);
    // The player himself always counts as in view; another member does only while the scene has an
    // actor for his id.
    const bool isInView = member.isSelf() || static_cast<bool>(SceneController::getActorSo(member.id));
    const TeamSlotLook look = TeamSlotRules::lookOf(member, store().isSelfLeader(), false, isInView);
    // The look also decides whether the row takes taps, so the handler bound to it answers only in
    // states that allow it.
    row->setTouchEnabled(look.touchable);
    row.outLine->setVisible(look.offline);
    row.mask->setVisible(look.mask);
    row.leave->setVisible(look.faraway);
    row.fllowing->setVisible(look.follow);
}

void HudTeamPage::updateTeamNum() {
    const int count = store().getTeamMemberNum();
    const bool showsCount = _curTpye == InTeam;
    // Beside a shown count the caption keeps its place; alone, its row centres it.
    for (const auto& label : {_tab.img1.teamNum, _tab.img2.teamNum}) {
        // Both tab pictures are updated, so the count is right whichever one the tab shows.
        label->setVisible(showsCount);
        label->setText(fmt::format("({}/{})", count, TeamDefine::MAX_MEMBER));
    }
    auto& node = _ui.page.Widget_inteam.teamNumNode;
    const std::array boxes{node.scTeammatebox1, node.scTeammatebox2, node.scTeammatebox3};
    // Fills the boxes from the left: with two members the first two get state 1 and the third
    // state 0.
    for (std::size_t place = 0; place < boxes.size(); ++place)
        boxes[place]->setState(static_cast<int>(place) < count ? 1 : 0);
    // Without a team the count is 0, and the bonus is then read as for one member, the lowest
    // count bonusOf can take.
    node.lab9->setText(fmt::format("{}+{}%", lang(text::WordExp), bonusOf(std::max(count, 1))));
}

void HudTeamPage::showBonusHelp() {
    const int count = std::max(store().getTeamMemberNum(), 1);
    const auto& node = _ui.page.Widget_inteam.teamNumNode;
    const engine::Vec2 corner = node->getDerivedPosition();
    // The help opens to the right of the counter: a node at x 10 with a width of 100 puts it at
    // 125.
    TipController::get().showHelp(lang(text::TeamBonusHelp, count, fmt::format("{}%", bonusOf(count)),
                                       fmt::format("{}%", bonusOf(TeamDefine::MAX_MEMBER))),
                                  {corner.x + node->getSize().width + HELP_GAP, corner.y}, lang(text::HelpTitle));
}

void HudTeamPage::updateSelfFollowState() {
    const auto& buttons = _ui.page.Widget_inteam.btns;
    // Leading outranks the follow state. A player without an own entry in the team is shown as not
    // following.
    if (store().isSelfLeader()) {
        buttons->setState(LEADING);
    } else {
        const auto own = store().team.self();
        buttons->setState(own && own->isFollowState() ? FOLLOWING : NOT_FOLLOWING);
    }
    // The ring button depends on leadership too, so it is checked again whenever that may have
    // changed.
    refreshRing();
}

void HudTeamPage::refreshRing() {
    _ui.page.Widget_inteam.btnRing->setVisible(store().isSelfLeader() && store().isRingTeam());
}

void HudTeamPage::onFollowState(const Event::UpdateFollowState& event) {
    // A leader's buttons stay in their leading state, whatever follow change arrives.
    if (!store().isSelfLeader()) {
        const auto own = store().team.self();
        _ui.page.Widget_inteam.btns->setState(own && own->isFollowState() ? FOLLOWING : NOT_FOLLOWING);
    }
    // Without an id, only the player's own buttons and the team task's row are updated.
    if (event.id) {
        const auto member = store().getSelfTeamMember(*event.id);
        const auto index = rowOf(*event.id);
        // The player's own row and the leader's get no follow mark from this event.
        if (member && index && !member->isSelf() && !member->isLeader()) {
            const Row& row = _ui.page.Widget_inteam.teamMemberList.team.at(*index);
            // Under a mask the mark keeps the setting updateMemberState gave it.
            if (!row.mask->isVisible()) row.fllowing->setVisible(member->isFollowState());
        }
    }
    updateTeamTask();
}

void HudTeamPage::onPanelState(const Event::PanelState& event) {
    // Every type except matching leads to the look without a team; the team look comes from the
    // member update instead.
    setPanelVisible(event.type == Matching ? Matching : NoTeam);
    updateTeamTask();
}

std::optional<std::size_t> HudTeamPage::rowOf(const std::string& playerId) const {
    const TeamMembers& members = store().getSelfTeamMemberList();
    // The second bound keeps the result within the places that can be shown. Someone outside the
    // team gives no index, and the callers then drop the change.
    for (std::size_t index = 0; index < members.size() && index < TeamDefine::MAX_MEMBER; ++index) {
        if (members[index]->id == playerId) return index;
    }
    return std::nullopt;
}

void HudTeamPage::onLevel(const Event::UpdateTeamerLevel& change) {
    if (const auto index = rowOf(change.playerId))
        _ui.page.Widget_inteam.teamMemberList.team.at(*index).level->setText(std::to_string(change.value));
}

void HudTeamPage::onAvatar(const Event::UpdateTeamerAvater& change) {
    if (const auto index = rowOf(change.playerId))
        WidgetMarks::setAvatar(_ui.page.Widget_inteam.teamMemberList.team.at(*index).icon,
                               static_cast<int>(change.value));
}

void HudTeamPage::activeRefTeamDistance() {
    // Allows one timer at a time, so both the tab change and each member update may call this
    // freely.
    if (_refTeamDistance != 0) return;
    _refTeamDistance = setTimer(REFRESH_EVERY, [this](double) { onRefreshTick(); });
}

void HudTeamPage::stopRefTeamDistance() {
    // Leaves 0 behind, which lets the next activeRefTeamDistance start a timer again.
    killTimer(std::exchange(_refTeamDistance, 0));
}

void HudTeamPage::onRefreshTick() {
    const TeamMembers& members = store().getSelfTeamMemberList();
    // With no teammate left there is no distance to watch. The loop below still runs this last
    // time, so the remaining row ends with current marks.
    if (members.size() <= 1) stopRefTeamDistance();
    for (std::size_t index = 0; index < members.size() && index < TeamDefine::MAX_MEMBER; ++index)
        updateMemberState(index, *members[index]);
}

void HudTeamPage::onCallTeammate() {
    auto& team = TeamController::get();
    team.reqTeamConcentrate(TeamDefine::GatherCall, team.isRingTeam() ? 1 : 0);
}

void HudTeamPage::onUpdateApplyRedShow() {
    WidgetMarks::setRedDocVisible(_tab, TeamController::get().checkTeamApplyRedDoc());
}

void HudTeamPage::updateTeamTask() {
    // The trace may not be open, and then nothing is done. Its refresh only redraws the team
    // task's row and does not call back into this page.
    if (const auto trace = game().ui().findView<HudTaskView>()) trace->refreshTeamTask();
}
