// Friends, blacklists, recent contacts, applications, recommendations, searches and the flowers friends give each
// other, kept with each character; bots befriend whoever asks, apply now and then, and give flowers on a game master's
// word.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/FriendProtocol.h"

namespace dev {

class World;

class Friends : public Topic {
public:
    explicit Friends(Server& server);

    void onEntry(Session& session) override;
    void onLeave(Session& session) override;
    void update(double dt) override;

    /// The receiver keeps the sender out.
    bool isBlocked(Character& receiver, const std::string& senderId);
    bool isFriend(Character& of, const std::string& otherId);

    /// A player's friends on line see his entry as it stands now: his level, his guild and whether he is on line.
    void tellFriends(Session& session, bool isOnline);

    /// The team topic says a player's team, 0 for none.
    std::function<std::int64_t(const std::string& playerId)> teamIdOf = [](const std::string&) { return 0; };

private:
    void onList(Session& session, const CS_FRIEND_LIST&);
    void onAdd(Session& session, const CS_ADD_FRIEND& request);
    void onReply(Session& session, const CS_ADD_FRIEND_REPLY& request);
    void onDelete(Session& session, const CS_DEL_FRIEND& request);
    void onAddBlack(Session& session, const CS_ADD_BLACK& request);
    void onDelBlack(Session& session, const CS_DEL_BLACK& request);
    void onAddLink(Session& session, const CS_ADD_LINK& request);
    void onDelLink(Session& session, const CS_DEL_LINK& request);
    void onRecommend(Session& session, const CS_FRIEND_RECOMMEND& request);
    void onFind(Session& session, const CS_FRIEND_FIND& request);
    void onFindById(Session& session, const CS_FRIEND_FIND_BY_ID& request);
    void onSendFlower(Session& session, const CS_SEND_FLOWER& request);

    void addGmCommands();
    /// A player or a bot, as the lists show it; nothing for an id nobody has.
    std::optional<FriendEntry> entryOf(const std::string& id);
    std::optional<RecommendEntry> recommendOf(const std::string& id);
    bool isBot(const std::string& id);
    std::vector<std::string> botIds();
    SC_FRIEND_LIST& listsOf(Character& character) { return character.kept<SC_FRIEND_LIST>(); }
    /// Why the two may not become friends: a full list or a blacklist on either side; nothing when they may.
    std::optional<int> befriendingRefusal(Character& one, const std::string& otherId);
    /// Makes both friends, and tells those who are here; false, changing nothing, when they may not be.
    bool befriend(Character& one, const std::string& otherId);
    void unfriend(Character& one, const std::string& otherId, bool isAsked);
    void apply(Character& to, const std::string& fromId);
    /// Adds to what the owner's list says of a friend, and shows it to him if he is here.
    void growIntimacy(Character& owner, const std::string& friendId, std::int64_t intimacy);
    /// The flower notice, to the giver and to the receiver, those of them who are here.
    void tellFlower(const FriendEntry& giver, const FriendEntry& receiver, int flowerId, int count);
    void refreshOnline(Character& character);
    World& world() const;

    double _nextApplication = 0;
};

}  // namespace dev
