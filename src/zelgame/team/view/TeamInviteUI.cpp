/*
 * Fills an invitation window from one of three sources and limits how soon the same player can be
 * asked again. A tab press sets the current tab and rebuilds the candidate rows; the list then
 * asks for its rows one by one, and a row's button leads to the request. The tab, the rows, the
 * running cooldowns and the marks of asked players are shared state: cooldowns are keyed by row
 * index, marks by player id, so a rebuild has to renew the first and may keep the second. A
 * one-second timer ends the marks while the window is open.
 */
#include "zelgame/team/view/TeamInviteUI.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/team/view/TeamLooks.h"
#include "zelgame/tip/TipController.h"

using TeamTips::tell;

namespace {

using InviteRow = layout::TeamPopup::InvitePart::InviteItem;

constexpr int TAB_OFF = 0;
constexpr int TAB_ON = 1;
// Rows are put in no other state here; the waiting time is shown on the button itself by its
// ButtonCooldown.
constexpr int CAN_INVITE = 1;
constexpr std::string_view INVITE_LABEL = "邀 请";

// The clock of the marks: each holds the server time at which its player may be asked again.
std::int64_t now() {
    return GameData::get().getServerTime();
}

}  // namespace

void TeamInviteUI::bindAllEvents() {
    auto& part = _ui.invitePart;
    bindEvent(part.feiendContainer, [this] { showTab(Friends); });
    bindEvent(part.guildContainer, [this] { showTab(Guild); });
    bindEvent(part.nearbyContainer, [this] { showTab(Nearby); });
    bindEvent(part.btnGetFriends, [] { FriendController::get().openFriendAddView(); });
    bindEvent(part.btnJoinGuild, [] { GuildController::get().openEnter(); });
    bindEvent(part.inviteCloseBtn, [this] { close(); });
    // rebuild gives the list a row count and no content; the content is set in onRowAdd as the
    // list adds its items.
    bindEvent(part.lvInvite, zel::ItemAdd, &TeamInviteUI::onRowAdd);
}

void TeamInviteUI::addAllGlobalEventHandler() {
    // Asked while open; the rebuild comes a second later, even after a close.
    addGlobalEventHandler<Event::UpdateTeamMember>(
        [this] { game().timer().delayCallback(REBUILD_AFTER_TEAM_CHANGE, {*this, [this] { rebuild(); }}); });
    // A friend made from the empty page's link, or one whose state changed, is listed while the page is open.
    const auto rebuildFriends = [this] {
        // Friend events leave the other tabs alone, and do nothing after deactive has set the tab
        // to None.
        if (_curIndex == Friends) rebuild();
    };
    addGlobalEventHandler<Event::FriendAdd>(rebuildFriends);
    addGlobalEventHandler<Event::FriendDataChange>(rebuildFriends);
}

void TeamInviteUI::active() {
    setTitle(lang(text::InvitationListTitle));
    // The layout holds an applyPart beside the invitePart, so one is hidden and the other shown at
    // each opening.
    _ui.applyPart->setVisible(false);
    _ui.invitePart->setVisible(true);
    // Without None here, showTab would return early if Friends were still the current tab, and the
    // list would not be built.
    _curIndex = None;
    _invitePlayer.clear();
    showTab(Friends);
    // The zero test keeps a second active() from starting another timer beside the running one.
    if (_ticker == 0) _ticker = setTimer(1, [this](double) { markStep(); });
}

// With the tab at None, a rebuild that was delayed past the close finds no source and leaves the
// list empty.
void TeamInviteUI::deactive() {
    _curIndex = None;
    killTimer(std::exchange(_ticker, 0));
    _cooldowns.clear();
}

void TeamInviteUI::showTab(Tab tab) {
    // Pressing the chosen tab again neither rebuilds the list nor moves its scroll position.
    if (tab == _curIndex) return;
    // Has to be set before rebuild, which takes its source from _curIndex.
    _curIndex = tab;
    auto& part = _ui.invitePart;
    part.feiendContainer->setState(tab == Friends ? TAB_ON : TAB_OFF);
    part.guildContainer->setState(tab == Guild ? TAB_ON : TAB_OFF);
    part.nearbyContainer->setState(tab == Nearby ? TAB_ON : TAB_OFF);
    rebuild();
    // Another source's list is read from its top, not at the row the last one was scrolled to.
    part.lvInvite->jumpToTop();
}

// Collects the players of one source who have no team, by their own record and by the team's
// member list. The guild and scene lists are also filtered by the player's own id. Friends and
// guild members must be online; for players of the scene no such test is made. None gives an empty
// list.
std::vector<TeamInviteUI::Candidate> TeamInviteUI::candidatesOf(Tab tab) {
    std::vector<Candidate> found;
    const std::string& self = MainPlayData::get().getPlayerId();
    // A friend's or member's record may still say he has no team after he joined this one.
    const auto isOwnMember = [](const std::string& id) { return TeamController::getModel().checkSomeoneInTeam(id); };
    if (tab == Friends) {
        for (const auto& friendVo : FriendController::getModel().friendList()) {
            if (friendVo->isONline() && !friendVo->hasTeam() && !isOwnMember(friendVo->friendId))
                found.push_back(
                    {friendVo->friendId, friendVo->friendName, friendVo->vip, friendVo->avatar, friendVo->getLevel()});
        }
    } else if (tab == Guild) {
        for (const GuildMemberVo& member : GuildController::getModel().getMemberList()) {
            if (member.playerId != self && member.isOnline() && !member.hasTeam() && !isOwnMember(member.playerId))
                found.push_back(
                    {member.playerId, member.playerName, member.playerVipLv, member.playerAvatar, member.getLevel()});
        }
    } else if (tab == Nearby) {
        for (const auto& player : SceneController::getAllPlayersVoList()) {
            if (player->getId() != self && !player->hasTeam() && !isOwnMember(player->getId()))
                found.push_back(
                    {player->getId(), player->getName(), player->getVip(), player->getAvatar(), player->getLevel()});
        }
    }
    return found;
}

// Makes the rows of the current tab anew, in a fixed order: hide all notes and links, collect
// candidates, drop marks without a row, drop cooldowns, then reset the list. An empty source and a
// source with nobody free get different notes: with no friends at all the add-friend link is
// shown, with five friends who all have teams just the text.
void TeamInviteUI::rebuild() {
    auto& part = _ui.invitePart;
    part.feiendText->setVisible(false);
    part.guildText->setVisible(false);
    part.nearbyText->setVisible(false);
    part.img6->setVisible(false);
    part.btnGetFriends->setVisible(false);
    part.btnJoinGuild->setVisible(false);
    _rows.clear();
    // Nearby has no link to offer, so an empty scene is handled below like a list in which nobody
    // is free.
    const bool hasNoSource = (_curIndex == Friends && FriendController::getModel().friendList().empty()) ||
                             (_curIndex == Guild && GuildController::getModel().getMemberList().empty());
    if (hasNoSource) {
        showNote(_curIndex, _curIndex == Friends ? text::NoFriendsToInvite : text::NoGuildToInvite, true);
    } else if (_curIndex != None) {
        _rows = candidatesOf(_curIndex);
        if (_rows.empty())
            showNote(_curIndex,
                     _curIndex == Friends ? std::optional<int>(text::NoFriendFreeToInvite)
                     : _curIndex == Guild ? std::optional<int>(text::NoGuildMemberFreeToInvite)
                                          : std::nullopt,
                     false);
    }
    // A player who no longer has a row is no longer marked.
    std::erase_if(_invitePlayer, [this](const auto& mark) {
        return std::ranges::find(_rows, mark.first, &Candidate::id) == _rows.end();
    });
    // The old cooldowns belong to rows that are about to go, and their indexes may now mean other
    // players. Clearing them after the reset could drop the ones the new rows have just made.
    _cooldowns.clear();
    part.lvInvite->reset(static_cast<int>(_rows.size()));
}

// Shows the note of one tab. Without a text id the label keeps the text it has, as for Nearby. It
// hides no other tab's note; rebuild has done that before.
void TeamInviteUI::showNote(Tab tab, std::optional<int> textId, bool showsLink) {
    auto& part = _ui.invitePart;
    part.img6->setVisible(true);
    const auto note = tab == Friends ? part.feiendText : tab == Guild ? part.guildText : part.nearbyText;
    note->setVisible(true);
    if (textId) note->setText(lang(*textId));
    part.btnGetFriends->setVisible(showsLink && tab == Friends);
    part.btnJoinGuild->setVisible(showsLink && tab == Guild);
}

// Fills one list item from the candidate at its index, so _rows must already match the count given
// to the list. A player asked before the rebuild gets his countdown back from his mark: with an
// end of 1015, a row added at 1010 cools for 5 more seconds.
void TeamInviteUI::onRowAdd(const zel::ItemEvent& event) {
    const Candidate& candidate = _rows.at(static_cast<std::size_t>(event.index));
    const InviteRow row{event.item};
    row.playerName->setText(candidate.name);
    TeamLooks::showVipBeside(row.vipIcon, candidate.vip);
    WidgetMarks::setAvatar(row.avatarIcon, candidate.avatar);
    row.labLevel->setText(lang(text::LevelN, candidate.level));
    row.scTeamState->setState(CAN_INVITE);
    auto& cooldown = _cooldowns[event.index] =
        std::make_unique<ButtonCooldown>(*this, row.scTeamState.btn_invite, row.scTeamState.btn_invite,
                                         std::string(INVITE_LABEL), ButtonCooldown::EndAt::Zero);
    const auto mark = _invitePlayer.find(candidate.id);
    if (mark != _invitePlayer.end() && mark->second > now()) {
        cooldown->start(mark->second);
    } else {
        cooldown->stop();
    }
    // The handlers hold copies, since a later rebuild replaces _rows and would leave a reference
    // dangling.
    bindEvent(row.scTeamState.btn_invite, [this, id = candidate.id] { invite(id); });
    bindEvent(row.avatarIcon, [this, candidate] { openMenu(candidate); });
}

// Tests and marks in one step, so a call that returns true has already started the interval: asked
// at 1000, the player is marked until 1015. The presence of a mark decides, not its time; markStep
// removes the marks that have ended.
bool TeamInviteUI::passesInterval(const std::string& playerId) {
    if (_invitePlayer.contains(playerId)) {
        tell(lang(text::RecruitCooling));
        return false;
    }
    _invitePlayer[playerId] = now() + INVITE_AGAIN_AFTER;
    return true;
}

// Looks the player up again at the press, as his row may be older than his present state. A friend
// or member who is gone from the list counts as unreachable; for Nearby nothing is looked up.
bool TeamInviteUI::isStillReachable(const std::string& playerId) const {
    if (_curIndex == Friends) {
        const auto friendVo = FriendController::getModel().getFriendVoByPlayerId(playerId);
        return friendVo && friendVo->isONline();
    }
    if (_curIndex == Guild) {
        const auto& members = GuildController::getModel().getMemberList();
        const auto member = std::ranges::find(members, playerId, &GuildMemberVo::playerId);
        return member != members.end() && member->isOnline();
    }
    return true;
}

void TeamInviteUI::invite(const std::string& playerId) {
    if (_curIndex == Guild) {
        // The interval is tested first here, so that a member who is gone is marked too.
        const bool wasMarked = _invitePlayer.contains(playerId);
        const bool passes = passesInterval(playerId);
        if (!isStillReachable(playerId)) return tell(lang(text::InviteeGone));
        if (wasMarked || !passes) return;
    } else {
        // Outside the guild tab reachability comes first, so a friend who went offline is not
        // marked and can be tried again without waiting.
        if (!isStillReachable(playerId)) return tell(lang(text::InviteeGone));
        if (!passesInterval(playerId)) return;
    }
    // playerId refers to the copy held by the row's handler, so it is used before markStep, which
    // may rebuild the rows.
    TeamController::get().reqTeamInvite(playerId);
    // Starts the pressed button's countdown now instead of at the next tick.
    markStep();
}

// Runs each second and after each invitation. If a mark has ended, all ended ones go and the rows
// are rebuilt, which makes their cooldowns too; otherwise a countdown is started for a marked row
// that has none running.
void TeamInviteUI::markStep() {
    const auto expired = std::ranges::find_if(_invitePlayer, [](const auto& mark) { return mark.second <= now(); });
    if (expired != _invitePlayer.end()) {
        std::erase_if(_invitePlayer, [](const auto& mark) { return mark.second <= now(); });
        return rebuild();
    }
    for (const auto& [index, cooldown] : _cooldowns) {
        const auto& candidate = _rows.at(static_cast<std::size_t>(index));
        const auto mark = _invitePlayer.find(candidate.id);
        // The isCooling test keeps a running countdown from being restarted at every tick.
        if (mark != _invitePlayer.end() && !cooldown->isCooling()) cooldown->start(mark->second);
    }
}

// Shows the player as he was when his row was filled, because the handler passes its copy of the
// candidate.
void TeamInviteUI::openMenu(const Candidate& candidate) const {
    using enum PlayerBtnFunction;
    FriendController::get().ShowFriendOperationView(
        {.playerId = candidate.id,
         .playerName = candidate.name,
         .playerLv = candidate.level,
         .headIcon = candidate.avatar,
         .btnList = {CheckInfo, CopyName, AddFriend, FriendDel, PrivateChat, InviteGuild}});
}
