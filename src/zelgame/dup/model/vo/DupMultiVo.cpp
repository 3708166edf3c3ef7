/*
 * Holds the multi-player dungeon data as last received and answers questions about it by searching
 * its lists. A panel replaces the dungeon list, sorted by the config table, while the room, the
 * room list and the invitations come in through their own setters. Match marks sit in the dungeon
 * entries and membership in the room's member list, so the player's own leaving has to clear both.
 * Questions about the player himself compare member ids with the id read from MainPlayData at each
 * call.
 */
#include "zelgame/dup/model/vo/DupMultiVo.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/dup_multi_config.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// A dungeon without a table row gets the largest int and so sorts behind the configured ones.
int sortOf(int dupId) {
    const auto row = ConfigManager::getDupMultiCfg(dupId);
    return row ? row->sort : std::numeric_limits<int>::max();
}

// The player's id is kept as text but members carry numbers. Text that does not start with a
// number, or one too large, leaves 0.
std::int64_t selfId() {
    const std::string& text = MainPlayData::get().getPlayerId();
    std::int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

}  // namespace

void DupMultiVo::insertDupId(int dupId) {
    if (std::ranges::find(_dupIdList, dupId) != _dupIdList.end()) return;
    _dupIdList.push_back(dupId);
    sortBySort(_dupIdList);
}

void DupMultiVo::sortBySort(std::vector<int>& ids) const {
    // The sort is stable, so dungeons with equal sort values keep the order they had before.
    std::ranges::stable_sort(ids, {}, sortOf);
}

void DupMultiVo::parseViewData(const SC_DUP_MULTI_PANEL& panel) {
    _isPass = false;
    _left_count = panel.left_count;
    _total_count = panel.total_count;
    // The whole list is replaced, so marks set by setMultiDupMatchState since the last panel give
    // way to the panel's own.
    _dupList = panel.dup_list;
    std::ranges::stable_sort(_dupList, {}, [](const DupMultiDupEntry& entry) { return sortOf(entry.dup_id); });
}

void DupMultiVo::parseSweepAwardData(const std::vector<DupSweepRecord>& records) {
    _sweepAwardList = flatSweepAwards(records);
}

int DupMultiVo::getDupId(int position) const {
    // With three ids, position 1 reads index 0 and position 3 index 2, while 0 and 4 give 0.
    if (position < 1 || position > static_cast<int>(_dupIdList.size())) return 0;
    return _dupIdList[static_cast<std::size_t>(position - 1)];
}

// Positions count in the panel's list, not in the id list getDupId uses, so one position can mean
// different dungeons in the two. The entry is a copy.
std::optional<DupMultiDupEntry> DupMultiVo::getDupInfoByIndex(int position) const {
    if (position < 1 || position > static_cast<int>(_dupList.size())) return std::nullopt;
    return _dupList[static_cast<std::size_t>(position - 1)];
}

std::optional<DupMultiDupEntry> DupMultiVo::getDupInfoByID(int dupId) const {
    const auto found = std::ranges::find(_dupList, dupId, &DupMultiDupEntry::dup_id);
    if (found == _dupList.end()) return std::nullopt;
    return *found;
}

bool DupMultiVo::checkIsMatch() const {
    return getMatchDupId().has_value();
}

std::optional<DupMultiDupEntry> DupMultiVo::getMatchDupId() const {
    const auto found = std::ranges::find(_dupList, 1, &DupMultiDupEntry::is_match);
    if (found == _dupList.end()) return std::nullopt;
    return *found;
}

void DupMultiVo::setMultiDupMatchState(int dupId, bool matched) {
    const auto found = std::ranges::find(_dupList, dupId, &DupMultiDupEntry::dup_id);
    if (found != _dupList.end()) found->is_match = matched ? 1 : 0;
}

bool DupMultiVo::isLeader() const {
    const std::int64_t self = selfId();
    // Both tests must hold for the same member; an empty room gives false.
    return std::ranges::any_of(
        _teamInfo.members, [self](const DupMultiMember& member) { return member.is_leader == 1 && member.id == self; });
}

std::optional<DupMultiMember> DupMultiVo::getLeaderInfo() const {
    const auto found = std::ranges::find(_teamInfo.members, 1, &DupMultiMember::is_leader);
    if (found == _teamInfo.members.end()) return std::nullopt;
    return *found;
}

bool DupMultiVo::checkInTeam() const {
    return std::ranges::find(_teamInfo.members, selfId(), &DupMultiMember::id) != _teamInfo.members.end();
}

bool DupMultiVo::checkInSelfTeam(std::int64_t playerId) const {
    // A player alone in his room is not in a team here, although checkInTeam finds him.
    if (_teamInfo.members.size() <= 1) return false;
    return std::ranges::find(_teamInfo.members, playerId, &DupMultiMember::id) != _teamInfo.members.end();
}

bool DupMultiVo::checkAllReady() const {
    return std::ranges::all_of(_teamInfo.members,
                               [](const DupMultiMember& member) { return member.is_leader == 1 || member.ready == 1; });
}

void DupMultiVo::updatePlayerReadyState(std::int64_t playerId, int ready) {
    const auto found = std::ranges::find(_teamInfo.members, playerId, &DupMultiMember::id);
    if (found != _teamInfo.members.end()) found->ready = ready;
}

void DupMultiVo::updateSelfTeamInfo(std::int64_t playerId) {
    if (playerId == selfId()) {
        _teamInfo = {};
        // Without this checkIsMatch would go on reporting a match after the room is gone.
        for (DupMultiDupEntry& entry : _dupList) entry.is_match = 0;
        return;
    }
    const auto found = std::ranges::find(_teamInfo.members, playerId, &DupMultiMember::id);
    if (found != _teamInfo.members.end()) _teamInfo.members.erase(found);
}

bool DupMultiVo::updatePlayerInviteInfo(DupMultiInvite invite) {
    // The room is the key, not the sender: two players inviting into the same room leave one
    // entry.
    if (std::ranges::find(_inviteList, invite.room_id, &DupMultiInvite::room_id) != _inviteList.end()) return false;
    _inviteList.push_back(std::move(invite));
    return true;
}

bool DupMultiVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::MultiDup)) return false;
    return !getHasTouchTab() && _left_count > 0;
}

void DupMultiVo::backLogin() {
    // The event goes last, so a listener that asks isDupCanChallenge again finds the touch mark
    // cleared. The dungeon list and the runs left stay as they were.
    clearHasTouchTab();
    _inviteList.clear();
    _teamInfo = {};
    _teamListInfo = {};
    fireGlobalEvent(Event::UpdateDupMultiRedDot{});
}

void DupMultiVo::removeInvite(std::int64_t roomId) {
    const auto found = std::ranges::find(_inviteList, roomId, &DupMultiInvite::room_id);
    if (found != _inviteList.end()) _inviteList.erase(found);
}
