/*
 * Shows one of two pages, chosen by the value that active() stores and onShow() reads. The invite
 * page filters friends or guild members into _list; the row drawing, the invite-all button and its
 * enabled check all work from that list, so it has to be rebuilt before they run.
 * _selectPlayerList holds the ids already asked, and CDTimerList the counts running on single
 * buttons. The answer page keeps no copy of its own: it reads the record's invitation list at each
 * drawing, and an answered one is removed from the record before the page is drawn again.
 */
#include "zelgame/dup/view/dupView/DupMultiHelpView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using CandidateRow = layout::MultupledupInvite::MainPart::Invite::Panel::Playertab;
using InvitationRow = layout::MultupledupInvite::MainPart::Beinvited::Panel::Playertab1;
// The states of the two tabs, friends and guild; one of them is always ChosenKind while the other
// is OtherKind.
enum KindTabState : int { ChosenKind = 0, OtherKind = 1 };
/// The seconds an invited player's button counts after a tap before it is free again.
constexpr int INVITE_COOL_DOWN = 5;
// In seconds. The list is rebuilt from a timer, not from inside the click of a button that belongs
// to one of its rows.
constexpr double ANSWER_DELAY = 0.03;
// The button's resting text. The count writes over the same label, so this has to be put back when
// a count ends or is cut short.
constexpr std::string_view INVITE_LABEL = "邀请";

// Can be null, so callers check it before use.
Ptr<DupMultiVo> multi() {
    return DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

// Without a record nobody counts as a member, and the filters drop no one on this ground.
bool isInOwnRoom(std::int64_t playerId) {
    const auto record = multi();
    return record && record->checkInSelfTeam(playerId);
}

}  // namespace

void DupMultiHelpView::bindAllEvents() {
    auto& invite = _ui.Main.invite;
    bindEvent(invite.friends, &DupMultiHelpView::onSelectFriend);
    bindEvent(invite.guild, &DupMultiHelpView::onSelectGuild);
    bindEvent(invite.panel.inviteOnekey, &DupMultiHelpView::onInviteOnekey);
    bindEvent(invite.panel.playerList, zel::ItemAdd, &DupMultiHelpView::onCandidateAdd);
    bindEvent(_ui.Main.beinvited.panel.applyList, zel::ItemAdd, &DupMultiHelpView::onInvitationAdd);
    // Closing is all that happens here; clearing the record's invite info is left to onHide().
    bindEvent(_ui.Main.beinvited.panel.ignore, [this] { close(); });
}

void DupMultiHelpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDupMultiInvite>(&DupMultiHelpView::updateAgreeView);
}

// Has to run before onShow(), which picks the page and filters by level from what is stored here.
// A dupId of 0 leaves the level as it was. A dungeon without a table row or without a min_lv gives
// 0, so no one is dropped for his level.
void DupMultiHelpView::active(DupDefine::DupHelpViewType page, int dupId) {
    _showType = page;
    if (dupId == 0) return;
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    _dupEnterLv = row && !row->min_lv.empty() ? row->min_lv.front() : 0;
}

void DupMultiHelpView::onShow() {
    UnFullScreenViewMaster::onShow();
    // Each showing starts with nobody marked as asked.
    _selectPlayerList.clear();
    _ui.Main.invite->setVisible(false);
    _ui.Main.beinvited->setVisible(false);
    if (_showType == DupDefine::Agree) {
        setTitle(lang(text::InvitationListTitle));
        return updateAgreeView();
    }
    _ui.Main.invite->setVisible(true);
    // Set directly, since selectKind() returns early when the kind is already the chosen one and
    // would then leave the list unbuilt.
    _selectType = Friends;
    _ui.Main.invite.friends->setState(ChosenKind);
    _ui.Main.invite.guild->setState(OtherKind);
    updateFriendList();
    refreshInviteList();
    setTitle(lang(text::InviteWindowTitle));
    checkInviteAll();
}

void DupMultiHelpView::onHide() {
    UnFullScreenViewMaster::onHide();
    if (const auto record = multi()) record->clearInviteInfo();
}

void DupMultiHelpView::deactive() {
    // The counts go first, while their buttons can still be given back their text and enabled
    // state.
    endCoolDowns();
    UnFullScreenViewMaster::deactive();
}

// Puts back by hand what endCoolDown() does for a count that runs out. The entries are erased only
// after their counts have stopped, because the callbacks look up their entry with at(), which
// throws for a missing id. _selectPlayerList is left to onShow().
void DupMultiHelpView::endCoolDowns() {
    for (auto& [id, coolDown] : CDTimerList) {
        if (!coolDown.countdown.isRunning()) continue;
        coolDown.countdown.stop();
        setWidgetEnabled(coolDown.button, true);
        setInviteLabel(coolDown.button, std::string(INVITE_LABEL));
    }
    CDTimerList.clear();
}

// The ids already asked are kept across the switch, so a friend who is also a guild mate stays
// marked as asked in the other list.
void DupMultiHelpView::selectKind(selecType kind) {
    if (kind == _selectType) return;
    _selectType = kind;
    auto& invite = _ui.Main.invite;
    invite.friends->setState(kind == Friends ? ChosenKind : OtherKind);
    invite.guild->setState(kind == Guild ? ChosenKind : OtherKind);
    kind == Friends ? updateFriendList() : updateGuildList();
    refreshInviteList();
    // The other kind's list is read from its strongest, not at the row the last one was scrolled to.
    invite.panel.playerList->jumpToTop();
    checkInviteAll();
}

void DupMultiHelpView::updateFriendList() {
    // A copy of the vector, so the sort by fight leaves the order in the friend model alone.
    std::vector<Shared<FriendVo>> friends = FriendController::getModel().friendList();
    std::ranges::stable_sort(friends, std::greater{}, [](const Shared<FriendVo>& one) { return one->fight; });
    _list.clear();
    for (const Shared<FriendVo>& one : friends) {
        const std::int64_t id = parseInteger(one->friendId).value_or(0);
        // Reaching the level exactly is enough: for a dungeon from level 60, a friend of 59 is
        // left out and one of 60 stays.
        if (one->friendLv < _dupEnterLv || !one->isOnline || isInOwnRoom(id)) continue;
        _list.push_back({id, one->friendName, one->friendLv, one->vip, one->fight});
    }
}

void DupMultiHelpView::updateGuildList() {
    // A reference, unlike the copy in updateFriendList(): this sort reorders the guild model's own
    // list.
    auto& members = GuildController::getModel().guildMemberList;
    std::ranges::stable_sort(members, std::greater{}, &GuildMemberVo::playerFight);
    _list.clear();
    const std::string& self = MainPlayData::get().getPlayerId();
    for (const GuildMemberVo& member : members) {
        const std::int64_t id = parseInteger(member.playerId).value_or(0);
        // The player can stand in his own guild's list and must not be offered to himself.
        if (member.playerLevel < _dupEnterLv || !member.isOnline() || member.playerId == self || isInOwnRoom(id)) {
            continue;
        }
        _list.push_back({id, member.playerName, member.playerLevel, member.playerVipLv, member.playerFight});
    }
}

// Reads only the size of _list, which must be rebuilt beforehand. An empty list hides the grid
// without resetting it and shows the notice for the chosen kind instead.
void DupMultiHelpView::refreshInviteList() {
    auto& panel = _ui.Main.invite.panel;
    panel.playerList->setVisible(!_list.empty());
    panel.noplayer->setVisible(_list.empty());
    panel.noplayer.emptyNotice->setText(
        lang(_selectType == Guild ? text::NoGuildMateToInvite : text::NoFriendToInvite));
    if (!_list.empty()) panel.playerList->reset(std::ssize(_list));
}

void DupMultiHelpView::showVipBadge(Ptr<zel::StatePicture> badge, int vip) {
    // Without a badge the name stands alone in the middle of its row.
    badge->setVisible(vip > 0);
    if (vip > 0) badge->setState(VipDefine::VipLvToState(vip));
}

// The count knows only the button, not its row, so the label is found by its node name in the
// layout. Without such a child nothing happens.
void DupMultiHelpView::setInviteLabel(Ptr<zel::Button> button, const std::string& text) {
    if (const auto label = button->getChild("Label_39").as<zel::Label>()) label->setText(text);
}

void DupMultiHelpView::onCandidateAdd(const zel::ItemEvent& event) {
    const CandidateRow row{event.item};
    // The event counts from 0 and findNth from 1: index 0 gives the first candidate. Past the end
    // it gives null and the row is hidden.
    const auto candidate = findNth(_list, event.index + 1);
    row->setVisible(candidate != nullptr);
    if (!candidate) return;
    row.underline->setVisible(event.index % 2 == 1);
    row.nameNode.playerName->setText(candidate->name);
    showVipBadge(row.nameNode.vip, candidate->vip);
    row.lvTxt->setText(lang(text::LevelN, candidate->level));
    row.powerNum->setText(std::to_string(candidate->fight));
    const bool isInvited = _selectPlayerList.contains(candidate->id);
    // While a count runs, it alone writes the label, and its end frees the button; drawing the
    // resting text here would cut into it.
    if (!isCooling(candidate->id)) {
        setWidgetEnabled(row.btnInvite, !isInvited);
        row.btnInvite.Label_39->setText(std::string(INVITE_LABEL));
    }
    // The id is captured by value because the candidate points into _list, which a change of kind
    // rebuilds.
    bindEvent(row.btnInvite, [this, id = candidate->id, button = row.btnInvite] { onInvite(id, button); });
}

void DupMultiHelpView::onInvite(std::int64_t playerId, Ptr<zel::Button> button) {
    setWidgetEnabled(button, false);
    // Marked before checkInviteAll(), so asking the last one left also disables the invite-all
    // button.
    _selectPlayerList.insert(playerId);
    checkInviteAll();
    DupRooms::get().requestInvitePlayer(playerId);
    if (isCooling(playerId)) return;
    // An entry whose count has ended is found again and reused. Its button is then replaced, as
    // the row may since have been drawn on another one; the callbacks look it up by id and so
    // reach the new one.
    CoolDown& coolDown = CDTimerList.try_emplace(playerId, *this, button).first->second;
    coolDown.button = button;
    // The label counts 5 down to 1; the button is free again with the step that would show 0.
    coolDown.countdown.start(
        INVITE_COOL_DOWN,
        [this, playerId](std::int64_t secondsLeft) {
            if (secondsLeft > 0)
                setInviteLabel(CDTimerList.at(playerId).button, lang(text::ButtonCooldown, secondsLeft));
        },
        [this, playerId] { endCoolDown(playerId); });
}

bool DupMultiHelpView::isCooling(std::int64_t playerId) const {
    const auto found = CDTimerList.find(playerId);
    // Entries outlive their counts, so finding one does not yet mean it is running.
    return found != CDTimerList.end() && found->second.countdown.isRunning();
}

void DupMultiHelpView::endCoolDown(std::int64_t playerId) {
    const CoolDown& coolDown = CDTimerList.at(playerId);
    setWidgetEnabled(coolDown.button, true);
    setInviteLabel(coolDown.button, std::string(INVITE_LABEL));
    // From here on onInviteOnekey() no longer passes him over.
    _selectPlayerList.erase(playerId);
}

void DupMultiHelpView::onInviteOnekey() {
    bool sent = false;
    for (const Candidate& candidate : _list) {
        // The insert fails for an id already asked, and he is skipped: with three candidates and
        // one asked before, two requests go out. No count starts for these; their buttons are
        // drawn disabled by the reset below.
        if (!_selectPlayerList.insert(candidate.id).second) continue;
        DupRooms::get().requestInvitePlayer(candidate.id);
        sent = true;
    }
    if (sent) _ui.Main.invite.panel.playerList->reset(std::ssize(_list));
    checkInviteAll();
}

void DupMultiHelpView::checkInviteAll() {
    // For an empty list this is false, and the button is disabled.
    const bool anyLeft = std::ranges::any_of(
        _list, [this](const Candidate& candidate) { return !_selectPlayerList.contains(candidate.id); });
    setWidgetEnabled(_ui.Main.invite.panel.inviteOnekey, anyLeft);
}

void DupMultiHelpView::updateAgreeView() {
    auto& page = _ui.Main.beinvited;
    page->setVisible(true);
    const auto record = multi();
    page.panel.applyList->reset(record ? std::ssize(record->getInviteList()) : 0);
}

void DupMultiHelpView::onInvitationAdd(const zel::ItemEvent& event) {
    const InvitationRow row{event.item};
    const auto record = multi();
    const auto invitation = record ? findNth(record->getInviteList(), event.index + 1) : nullptr;
    row->setVisible(invitation != nullptr);
    if (!invitation) return;
    row.nameNode.playerName->setText(invitation->playerName);
    showVipBadge(row.nameNode.vip, invitation->vip);
    row.powerNum->setText(std::to_string(invitation->fight));
    const auto dungeon = DupMainController::getModel().getDupCfg(invitation->dupid);
    row.dupName->setText(dungeon ? dungeon->name : std::string());
    // The row goes a moment after its answer; until then it takes no second one.
    setWidgetEnabled(row.btnAgree, true);
    setWidgetEnabled(row.btnDisagree, true);
    const auto removeLater = [this, row](std::int64_t roomId) {
        setWidgetEnabled(row.btnAgree, false);
        setWidgetEnabled(row.btnDisagree, false);
        // Tied to the window being open, since the callback uses it.
        game().timer().delayCallback(ANSWER_DELAY, {whileOpen(), [this, roomId] { removeOneApply(roomId); }});
    };
    bindEvent(row.btnAgree, [removeLater, dupId = invitation->dupid, roomId = invitation->room_id] {
        DupRooms::get().requestJoinTeam(dupId, roomId);
        removeLater(roomId);
    });
    // Refusing sends no request from here; the invitation is only taken off the record. The room
    // id is captured by value, as the invitation points into the list that the removal changes.
    bindEvent(row.btnDisagree, [removeLater, roomId = invitation->room_id] { removeLater(roomId); });
}

void DupMultiHelpView::removeOneApply(std::int64_t roomId) {
    const auto record = multi();
    if (!record) return;
    record->removeInvite(roomId);
    updateAgreeView();
    // Checked after the removal, so answering the last invitation closes the window.
    if (record->getInviteList().empty()) close();
}
