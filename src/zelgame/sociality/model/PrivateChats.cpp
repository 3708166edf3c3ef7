/*
 * Files each private line under the id of the other player, opens a conversation on the first
 * line, and informs the friend module and the event listeners. `_list` keeps the order and
 * `_byPartner` the lookup, and both share the same records, so a record has to enter both
 * together. `SocialityModel::doShowChatItem` calls `add` after the line has passed
 * `ChannelLists::store`.
 */
#include "zelgame/sociality/model/PrivateChats.h"

#include "core/base/EventBus.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/sociality/SocialityEvents.h"

Ptr<PrivateChatRecord> PrivateChats::find(const std::string& partnerId) const {
    const auto found = _byPartner.find(partnerId);
    return found == _byPartner.end() ? nullptr : found->second.get();
}

void PrivateChats::add(ChatVo message) {
    FriendModel& friends = FriendController::getModel();
    if (friends.isInBlackList(message.senderId)) return;
    const bool isOwn = message.isSelfSend();
    // The partner is the other side of the line: for one from A to B, it is B on A's client and A
    // on B's.
    const std::string partnerId = isOwn ? message.receiveId : message.senderId;
    const std::string partnerName = isOwn ? message.receiveName : message.senderName;
    const std::int64_t now = GameData::get().getServerTime();

    if (const auto recent = friends.getRecentVoById(partnerId)) {
        recent->lastChatTime = now;
        fireGlobalEvent(Event::RecentDataChange{partnerId});
    } else {
        FriendController::get().addRecentChat(partnerId, partnerName);
    }

    auto record = _byPartner[partnerId];
    if (!record) {
        record = makeShared<PrivateChatRecord>(PrivateChatRecord{.othersId = partnerId, .utfTime = now});
        // An earlier search may have cached this player. If not, head and level stay 0 until
        // `addPlayerInfoCache` fills them into the record.
        if (const auto known = getPlayerInfo(partnerId)) {
            record->othersHeadId = known->avatar;
            record->lv = known->playerLv;
        }
        _byPartner[partnerId] = record;
        _list.push_back(record);
    }
    if (!isOwn) {
        // Only the partner's lines touch the mark: unread, unless his conversation is the one on
        // show. The player's own line leaves it as it was.
        if (friends.getCurShowPrivateChatTargetId() != partnerId) {
            record->hasNoRead = true;
            message.hasNoRead = true;
            // Told last, so that the red dots that answer it find the conversation unread.
            friends.setHasNewPrivatChat(true);
        } else {
            record->hasNoRead = false;
        }
    }
    record->othersName = partnerName;
    record->utfTime = now;
    record->messages.push_back(message);
    fireGlobalEvent(Event::NewPrivateMessage{std::move(message)});
}

void PrivateChats::addPlayerInfoCache(const RecommendVo& info) {
    _playerInfoCache[info.playerId] = info;
    if (const auto record = find(info.playerId)) {
        record->othersName = info.playerName;
        record->othersHeadId = info.avatar;
        record->lv = info.playerLv;
    }
}

void PrivateChats::readOnePrivateChat(const std::string& partnerId) {
    if (const auto record = find(partnerId)) {
        record->hasNoRead = false;
        fireGlobalEvent(Event::FriendFlagValueChange{});
    }
}

// The emptied record stays in both containers, so the partner's next line goes into it at its old
// place in the list, with head and level kept.
void PrivateChats::deletePrivateChat(const std::string& partnerId) {
    if (const auto record = find(partnerId)) {
        record->messages.clear();
        record->hasNoRead = false;
    }
}

void PrivateChats::reset() {
    _list.clear();
    _byPartner.clear();
    _playerInfoCache.clear();
}
