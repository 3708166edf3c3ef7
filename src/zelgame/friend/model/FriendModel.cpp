/*
 * Keeps the friends, blacklist, recent contacts, applications and recommendations of the current
 * login and fires a global event when they change, so that views can read them again. Friends,
 * blacklist and recent contacts are books indexed by id, while applications and recommendations
 * are plain vectors searched from the start. Where a recent contact is also a friend, setLists and
 * changeRecent store the friend's own record in both books, so one update shows in both. A chat
 * with a stranger first leaves a placeholder, which completeRecent turns into a contact when the
 * server's answer comes.
 */
#include "zelgame/friend/model/FriendModel.h"

#include <algorithm>
#include <tuple>

#include "core/managers/SystemParam.h"
#include "core/net/Net.h"
#include "params/hud.h"
#include "protocol/FriendProtocol.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace {

/// Online first, then closer, richer, higher and stronger.
auto friendOrder(const FriendVo& vo) {
    // Tuples compare from left to right, so a later field counts only when all earlier ones are
    // equal: an online friend with intimacy 5 stands before an offline one with intimacy 900.
    return std::tuple(vo.isOnline, vo.intimate, vo.vip, vo.friendLv, vo.fight);
}

auto blackOrder(const BlackVo& vo) {
    return std::tuple(vo.isOnline, vo.vip, vo.blackLv);
}

template <class Vo, class Key>
void sortDescending(std::vector<Shared<Vo>>& list, Key key) {
    // Stable, so entries with equal keys keep their present order and do not jump about when the
    // list is read again.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
}

bool hasApplyFrom(const std::vector<FriendVo>& applies, const std::string& playerId) {
    return std::ranges::find(applies, playerId, &FriendVo::friendId) != applies.end();
}

std::int64_t now() {
    return GameData::get().getServerTime();
}

}  // namespace

// Sorts the book's own list in place at every call and returns a reference to it, so a caller sees
// later changes and must not hold iterators across them. The index by id is not touched by the
// sorting.
const std::vector<Shared<FriendVo>>& FriendModel::getFriendList() {
    sortDescending(_friends.list(), friendOrder);
    return _friends.list();
}

const std::vector<Shared<BlackVo>>& FriendModel::getBlackList() {
    sortDescending(_blacks.list(), blackOrder);
    return _blacks.list();
}

const std::vector<Shared<FriendVo>>& FriendModel::getRecentList() {
    sortDescending(_recents.list(), friendOrder);
    return _recents.list();
}

// The result points into the vector, so it must not be kept after the recommendations change.
Ptr<const RecommendVo> FriendModel::getRecommendVoById(const std::string& playerId) const {
    const auto found = std::ranges::find(_recommends, playerId, &RecommendVo::playerId);
    return found == _recommends.end() ? nullptr : &*found;
}

// Reaching the limit already counts as full: with a limit of 50, the 50th friend closes the list.
bool FriendModel::isFriendListFull() const {
    return getFriendCount() >= ConfigManager::getSystemParam(param::FriendNumberMax);
}

// Replaces everything the server's list covers. Friends must be filled before the recent contacts,
// which look up their shared records there, and the events come last so that handlers find all
// lists complete.
void FriendModel::setLists(const SC_FRIEND_LIST& lists) {
    _friends.clear();
    for (const auto& entry : lists.friends)
        _friends.put(entry.friend_id, makeShared<FriendVo>(FriendVo::parseServerData(entry)));
    _blacks.clear();
    for (const auto& entry : lists.blacks)
        _blacks.put(entry.black_id, makeShared<BlackVo>(BlackVo::parseServerData(entry)));
    _applies.clear();
    for (const auto& entry : lists.applies) {
        // Applications have no index that would catch duplicates, so a second one from the same
        // player is dropped here.
        if (!entry.friend_id.empty() && !hasApplyFrom(_applies, entry.friend_id))
            _applies.push_back(FriendVo::parseServerData(entry));
    }
    _recents.clear();
    // Contacts still waiting for details are forgotten too, so a late answer for one of them is no
    // longer taken as a recent contact.
    _recentPlaceholders.clear();
    for (const auto& entry : lists.links) {
        // A friend who is also a recent contact is one record in both lists.
        auto record = makeShared<FriendVo>(FriendVo::parseServerRecentData(entry));
        if (const auto known = _friends.findShared(entry.link_id)) {
            // The friend's record replaces the one just parsed and takes over only its time: a
            // link with time 500 to a friend sets that friend's lastChatTime to 500.
            known->lastChatTime = entry.link_time;
            record = known;
        }
        _recents.put(entry.link_id, record);
    }
    fireGlobalEvent(Event::FriendDataChange{});
    fireGlobalEvent(Event::BlackDataChange{});
    if (!_applies.empty()) fireGlobalEvent(Event::FriendApplyAdd{});
    fireGlobalEvent(Event::RecentDataChange{});
}

bool FriendModel::changeFriend(FriendVo info) {
    const std::string id = info.friendId;
    const auto old = _friends.findShared(id);
    auto record = makeShared<FriendVo>(std::move(info));
    // The new record would otherwise lose the chat time, which is kept on the old one.
    if (old) record->lastChatTime = old->lastChatTime;
    // put returns false for a known friend, whose record has now been exchanged.
    if (!_friends.put(id, record)) {
        // A friend who is a recent contact too stays one record in both lists.
        if (_recents.findShared(id) == old) _recents.put(id, record);
        fireGlobalEvent(Event::FriendDataChange{id});
        return false;
    }
    if (!id.empty()) {
        // Once befriended, a player's pending application is settled and leaves the list.
        removeApply(id);
        fireGlobalEvent(Event::FriendAdd{id});
    }
    return !id.empty() && id != "0";
}

bool FriendModel::changeBlack(BlackVo info) {
    const std::string id = info.blackId;
    if (id.empty() || id == "0") return false;
    if (!_blacks.put(id, makeShared<BlackVo>(std::move(info)))) {
        fireGlobalEvent(Event::BlackDataChange{id});
        return false;
    }
    fireGlobalEvent(Event::BlackAdd{id});
    return true;
}

void FriendModel::changeRecent(FriendVo info) {
    const std::string id = info.friendId;
    if (id.empty() || id == "0") return;
    // A contact that only waited for its details joins the list.
    const bool isNew = !_recents.contains(id);
    _recentPlaceholders.erase(id);
    auto record = makeShared<FriendVo>(std::move(info));
    if (const auto asFriend = _friends.findShared(id)) {
        // Only the chat time of the incoming record is kept for a friend; the rest of his data
        // stays as the friend book has it.
        asFriend->lastChatTime = record->lastChatTime;
        record = asFriend;
    }
    _recents.put(id, record);
    if (isNew) {
        removeApply(id);
        fireGlobalEvent(Event::FriendRecentAdd{id});
    }
    fireGlobalEvent(Event::RecentDataChange{id});
}

// Only the friend book lets go of the record. A recent contact that shares it stays listed, and
// the second event lets that list refresh as well.
bool FriendModel::removeFriend(const std::string& playerId) {
    if (!_friends.remove(playerId)) return false;
    fireGlobalEvent(Event::FriendDataChange{});
    fireGlobalEvent(Event::RecentDataChange{});
    return true;
}

Shared<BlackVo> FriendModel::removeBlack(const std::string& playerId) {
    // Taken before the removal so that this reference keeps the record alive for the caller, who
    // needs its name.
    const auto removed = _blacks.findShared(playerId);
    if (!_blacks.remove(playerId)) return {};
    fireGlobalEvent(Event::BlackDataChange{});
    return removed;
}

// A second application from the same player changes nothing and fires no event.
bool FriendModel::addApply(FriendVo apply) {
    if (apply.friendId.empty() || hasApplyFrom(_applies, apply.friendId)) return false;
    const std::string id = apply.friendId;
    _applies.push_back(std::move(apply));
    fireGlobalEvent(Event::FriendApplyAdd{id});
    fireGlobalEvent(Event::FriendFlagValueChange{});
    return true;
}

void FriendModel::removeApply(const std::string& playerId) {
    if (std::erase_if(_applies, [&](const FriendVo& apply) { return apply.friendId == playerId; }) > 0)
        fireGlobalEvent(Event::FriendApplyRemove{playerId});
}

// Applications leave the local list at once, without waiting for the server. ALL_APPLICATIONS
// clears them all and is sent on as the id, so one message answers every application.
void FriendModel::reqRespondAddFriend(const std::string& playerId, bool agree) {
    if (playerId == ALL_APPLICATIONS) {
        _applies.clear();
        fireGlobalEvent(Event::FriendApplyRemove{});
    } else {
        removeApply(playerId);
    }
    fireGlobalEvent(Event::FriendFlagValueChange{});
    sendNetMsg(CS_ADD_FRIEND_REPLY{.player_id = playerId, .agree = agree ? 1 : 0});
}

// A friend joins the recent contacts at once with his own record. Anyone else gets a placeholder
// and a request for his details, and is listed only when completeRecent or changeRecent delivers
// them. While the placeholder stands, further calls send no second request.
void FriendModel::addRecentChat(const std::string& playerId) {
    if (playerId.empty() || playerId == "0" || _recents.contains(playerId) || _recentPlaceholders.contains(playerId))
        return;
    if (const auto asFriend = _friends.findShared(playerId)) {
        asFriend->recentChatTime();
        _recents.put(playerId, asFriend);
        fireGlobalEvent(Event::RecentDataChange{playerId});
        return;
    }
    _recentPlaceholders.emplace(playerId, now());
    sendNetMsg(CS_FRIEND_FIND_BY_ID{.player_id = playerId});
}

void FriendModel::removeRecentChat(const std::string& playerId) {
    // Erased even if the contact is not listed yet; otherwise the pending answer would bring it
    // back.
    _recentPlaceholders.erase(playerId);
    if (!_recents.remove(playerId)) return;
    SocialityController::getModel().readOnePrivateChat(playerId);
    fireGlobalEvent(Event::RecentDataChange{playerId});
}

// Returns false when nobody waits for this player, which tells onSCFriendFind that the answer
// belongs to a search.
bool FriendModel::completeRecent(const RecommendVo& found) {
    const auto placeholder = _recentPlaceholders.find(found.playerId);
    if (placeholder == _recentPlaceholders.end()) return false;
    _recentPlaceholders.erase(placeholder);
    // Intimacy and fight are not set here and keep the defaults of FriendVo, which also count in
    // the sorting.
    _recents.put(found.playerId, makeShared<FriendVo>(FriendVo{.friendId = found.playerId,
                                                               .friendName = found.playerName,
                                                               .friendJob = found.playerJob,
                                                               .friendSex = found.playerSex,
                                                               .friendLv = found.playerLv,
                                                               .avatar = found.avatar,
                                                               .vip = found.vip,
                                                               .guildId = found.guildId,
                                                               .guildName = found.guildName,
                                                               .isOnline = found.isOnline,
                                                               .lastChatTime = now()}));
    fireGlobalEvent(Event::RecentDataChange{found.playerId});
    return true;
}

void FriendModel::setRecommends(std::vector<RecommendVo> players) {
    _recommends = std::move(players);
    fireGlobalEvent(Event::RecommendDataChange{});
}

// Fires no event, unlike setRecommends and removeRecommend; onSCFriendFind hands the player to the
// window itself.
void FriendModel::addRecommend(RecommendVo player) {
    if (getRecommendVoById(player.playerId)) return;
    _recommends.push_back(std::move(player));
}

void FriendModel::removeRecommend(const std::string& playerId) {
    if (std::erase_if(_recommends, [&](const RecommendVo& player) { return player.playerId == playerId; }) > 0)
        fireGlobalEvent(Event::RecommendDataChange{});
}

void FriendModel::setHasNewPrivatChat(bool hasNew) {
    _hasNewPrivateChat = hasNew;
    fireGlobalEvent(Event::FriendFlagValueChange{});
}

// Goes from the flower's row to its item by props_id. An unknown flower gives null, so callers
// must check the result.
Ptr<const ItemDataRow> FriendModel::getGiftInfoById(int flowerId) {
    const auto flower = conf(table::flowers).find(flowerId);
    return flower ? conf(table::item_data).find(flower->props_id) : nullptr;
}

// Clears without firing events, so open views are not told. The chat target goes back to "0", the
// id that stands for no player.
void FriendModel::resetInfo() {
    _friends.clear();
    _blacks.clear();
    _recents.clear();
    _recentPlaceholders.clear();
    _applies.clear();
    _recommends.clear();
    _curShowPrivateChatTargetId = "0";
    _hasNewPrivateChat = false;
    lastChatTime = 0;
    friendSendTime = 0;
    friendRecommendTime = 0;
}
