/*
 * Builds the friend-list entries of players and bots, and keeps the copies of them in other
 * characters' lists up to date. Recommendations, list refreshes, presence notices and the flower
 * command all get their entry from entryOf. Because the lists hold copies, a change of level or
 * presence shows there only once tellFriends or refreshOnline has written it in. The update tick
 * lets a random bot apply to a random player, and a hook set in the constructor lets the chat ask
 * whether a receiver has blacklisted a sender.
 */
#include "devserver/topics/friend/Friends.h"

#include <algorithm>

#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/friend/FriendLists.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/World.h"

namespace dev {
namespace {

using namespace friendLists;

constexpr int ONLINE = 1;
constexpr int BOT_MAPS[] = {101, 102};
// Seconds, on the server's clock. It is the shortest wait between two bot applications, the
// longest being twice as much, and half of it passes before the first.
constexpr double APPLY_EVERY = 120;
constexpr int RECOMMEND_EVERY_LEVELS = 5;
constexpr int BOT_FLOWER = 1;
constexpr int BOT_FLOWER_COUNT = 9;

RecommendEntry recommendFrom(const FriendEntry& entry) {
    return {.player_id = entry.friend_id,
            .player_name = entry.friend_name,
            .player_lev = entry.friend_lv,
            .player_sex = entry.friend_sex,
            .player_job = entry.friend_job,
            .avatar = entry.avatar,
            .guild_id = entry.guild_id,
            .is_online = entry.is_online,
            .vip = entry.vip,
            .guild_name = entry.guild_name};
}

}  // namespace

Friends::Friends(Server& server) : Topic(server) {
    server.on(this, &Friends::onList);
    server.on(this, &Friends::onAdd);
    server.on(this, &Friends::onReply);
    server.on(this, &Friends::onDelete);
    server.on(this, &Friends::onAddBlack);
    server.on(this, &Friends::onDelBlack);
    server.on(this, &Friends::onAddLink);
    server.on(this, &Friends::onDelLink);
    server.on(this, &Friends::onRecommend);
    server.on(this, &Friends::onFind);
    server.on(this, &Friends::onFindById);
    server.on(this, &Friends::onSendFlower);
    server.topic<Players>().levelChanged.connect({this, [this](Session& session) {
                                                      // Levels 5, 10, 15 and so on bring the
                                                      // recommendation tip; friends are told of the new
                                                      // level at every change.
                                                      if (baseData(session).level % RECOMMEND_EVERY_LEVELS == 0)
                                                          session.send(SC_FRIEND_RECOMMEND_TIPS{});
                                                      tellFriends(session, true);
                                                  }});
    server.topic<Chat>().isBlocked = [this](Character& receiver, const std::string& senderId) {
        return isBlocked(receiver, senderId);
    };
    addGmCommands();
}

World& Friends::world() const {
    return _server.topic<World>();
}

bool Friends::isBot(const std::string& id) {
    // A bot is a player-like actor in the world with no session behind it. The session test is
    // what separates it from a real player, whose actor carries the same kind of record.
    const auto actor = world().find(id);
    return actor && actor->as<MapPlayerRecord>() && !actor->session;
}

std::vector<std::string> Friends::botIds() {
    std::vector<std::string> ids;
    for (const int mapId : BOT_MAPS) {
        for (const auto& actor : world().actorsOn(mapId)) {
            if (actor->as<MapPlayerRecord>() && !actor->session) ids.push_back(actor->id);
        }
    }
    return ids;
}

std::optional<FriendEntry> Friends::entryOf(const std::string& id) {
    // Bots are tried first, as they are described by their map record and not by a character. The
    // lookup below is dereferenced unchecked because isBot has just found the same actor.
    if (isBot(id)) {
        const auto looks = world().find(id)->as<MapPlayerRecord>();
        return FriendEntry{.friend_id = id,
                           .friend_name = looks->name.value_or(""),
                           .friend_job = looks->job,
                           .friend_lv = looks->level,
                           .friend_sex = looks->sex,
                           .is_online = ONLINE,
                           .guild_id = looks->guild_id.empty() ? "0" : looks->guild_id,
                           .guild_name = looks->guild_name,
                           .avatar = looks->sex == 2 ? 2001 : 1001,
                           .vip = looks->vip,
                           .fight = looks->fight,
                           .team_id = teamIdOf(id)};
    }
    // A character is found here whether or not its player is connected; only is_online depends on
    // a live session. Intimacy is left unset in both branches, so a caller that overwrites a
    // stored entry has to carry qinmi over itself.
    const auto character = _server.characters().find(id);
    if (!character) return std::nullopt;
    const PlayerBaseData& data = baseData(*character);
    return FriendEntry{.friend_id = id,
                       .friend_name = data.name,
                       .friend_job = data.job,
                       .friend_lv = data.level,
                       .friend_sex = data.sex,
                       .is_online = _server.playerOf(id) ? ONLINE : 0,
                       .guild_id = _server.topic<Chat>().guildIdOf(*character),
                       .guild_name = _server.topic<Chat>().guildNameOf(*character),
                       .avatar = data.avatar,
                       .vip = _server.topic<Recharge>().vipLevel(*character),
                       .offline_time = character->number("leftAt"),
                       .fight = data.fight,
                       .team_id = teamIdOf(id)};
}

std::optional<RecommendEntry> Friends::recommendOf(const std::string& id) {
    const auto entry = entryOf(id);
    return entry ? std::optional(recommendFrom(*entry)) : std::nullopt;
}

bool Friends::isBlocked(Character& receiver, const std::string& senderId) {
    return holds(listsOf(receiver).blacks, senderId, &BlackEntry::black_id);
}

bool Friends::isFriend(Character& of, const std::string& otherId) {
    return holds(listsOf(of).friends, otherId, &FriendEntry::friend_id);
}

void Friends::refreshOnline(Character& character) {
    SC_FRIEND_LIST& lists = listsOf(character);
    for (auto& entry : lists.friends) {
        // An id that no longer resolves keeps its last known entry instead of being dropped from
        // the list.
        if (const auto now = entryOf(entry.friend_id)) {
            // The fresh entry knows nothing of this friendship, so the intimacy is saved before
            // the overwrite and put back after it. Without that, each refresh would wipe it.
            const int intimacy = entry.qinmi;
            entry = *now;
            entry.qinmi = intimacy;
        }
    }
    for (auto& entry : lists.links) {
        // The contact time belongs to the link and not to the player, so it is passed on from the
        // old entry.
        if (const auto now = entryOf(entry.link_id)) entry = linkOf(*now, entry.link_time);
    }
    for (auto& entry : lists.blacks) {
        if (const auto now = entryOf(entry.black_id)) entry = blackOf(*now);
    }
}

void Friends::onEntry(Session& session) {
    tellFriends(session, true);
}

void Friends::onLeave(Session& session) {
    // Set before the friends are told, because entryOf copies this time into the entry they
    // receive.
    session.character->number("leftAt") = _server.wholeNow();
    tellFriends(session, false);
}

void Friends::tellFriends(Session& session, bool isOnline) {
    auto me = entryOf(session.character->id());
    if (!me) return;
    // The caller's word replaces what entryOf found, so a leaving player is shown as off line even
    // if his session can still be looked up at that moment.
    me->is_online = isOnline ? ONLINE : 0;
    for (const auto& entry : listsOf(*session.character).friends) {
        const auto other = _server.playerOf(entry.friend_id);
        // Friends who are away are passed over; their copies are renewed by refreshOnline.
        if (!other || other.get() == &session) continue;
        auto& theirs = listsOf(*other->character).friends;
        const auto known = findById(theirs, me->friend_id, &FriendEntry::friend_id);
        // The friendship may stand on one side only. A friend whose own list lacks this player has
        // no copy to renew and gets no message.
        if (known == theirs.end()) continue;
        const int intimacy = known->qinmi;
        *known = *me;
        known->qinmi = intimacy;
        other->send(SC_FRIEND_INFO_CHANGE{.info = *known});
    }
}

void Friends::update(double) {
    // The due time stands still while nobody is connected, so an overdue application goes out on
    // the first tick with a player present.
    if (_server.options().bots == 0 || _server.players().empty()) return;
    const double now = _server.now();
    // Zero means that nothing is scheduled yet. The first application then comes 60 seconds later,
    // and the following ones 120 to 240 seconds apart.
    if (_nextApplication == 0) _nextApplication = now + APPLY_EVERY / 2;
    if (now < _nextApplication) return;
    // Rescheduled before the checks below, so that a world without bots, or a pick that leads to
    // nothing, waits a full interval and is not tried again on every tick.
    _nextApplication = now + _server.random().real(APPLY_EVERY, 2 * APPLY_EVERY);
    const auto bots = botIds();
    if (bots.empty()) return;
    const auto players = _server.players();
    Character& target = *_server.random().pick(players)->character;
    const std::string bot = _server.random().pick(bots);
    // If the chosen bot is already a friend or is blacklisted, this round is given up and no other
    // bot is picked.
    if (!holds(listsOf(target).friends, bot, &FriendEntry::friend_id) && !isBlocked(target, bot)) apply(target, bot);
}

void Friends::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("好友", "机器人申请加好友", "friendapply 3", [this](Session& session, const Gm::Arguments& arguments) {
        const auto bots = botIds();
        // Capped by the bots there are: asking for 3 with 2 in the world sends 2 applications. A
        // zero or negative argument sends none.
        const int count = std::min<int>(arguments.get(0, 3), static_cast<int>(bots.size()));
        for (int index = 0; index < count; ++index) apply(*session.character, bots.at(static_cast<std::size_t>(index)));
    });
    gm.add("好友", "机器人送花", "flower 1", [this](Session& session, const Gm::Arguments& arguments) {
        const auto bots = botIds();
        if (bots.empty()) return _server.topic<Gm>().refuse("世界中没有机器人");
        // The first bot listed is the giver. The argument chooses the flower, while the count
        // stays at 9.
        const auto giver = entryOf(bots.front());
        const auto receiver = entryOf(session.character->id());
        if (giver && receiver) tellFlower(*giver, *receiver, arguments.get(0, BOT_FLOWER), BOT_FLOWER_COUNT);
    });
}

}  // namespace dev
