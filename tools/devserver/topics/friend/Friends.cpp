#include "devserver/topics/friend/Friends.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/World.h"
#include "params/hud.h"

namespace dev {
namespace {

enum Result { SENT = 0, OFFLINE, LIST_FULL, ONESELF, ALREADY_FRIENDS, BLACKLISTED };

constexpr int ONLINE = 1;
constexpr int BOT_MAPS[] = {101, 102};
constexpr std::size_t MOST_RECOMMENDED = 6;
constexpr double APPLY_EVERY = 120;
constexpr double BOT_THINKING = 1;
constexpr int RECOMMEND_EVERY_LEVELS = 5;
constexpr int BOT_FLOWER = 1;
constexpr int BOT_FLOWER_COUNT = 9;

template <class List, class Key>
auto findById(List& list, const std::string& id, Key key) {
    return std::ranges::find(list, id, key);
}

template <class List, class Key>
bool holds(const List& list, const std::string& id, Key key) {
    return std::ranges::find(list, id, key) != list.end();
}

template <class List, class Key>
bool eraseId(List& list, const std::string& id, Key key) {
    return std::erase_if(list, [&](const auto& entry) { return std::invoke(key, entry) == id; }) > 0;
}

BlackEntry blackOf(const FriendEntry& entry) {
    return {.black_id = entry.friend_id,
            .black_name = entry.friend_name,
            .black_job = entry.friend_job,
            .black_lv = entry.friend_lv,
            .black_sex = entry.friend_sex,
            .is_online = entry.is_online,
            .guild_id = entry.guild_id,
            .guild_name = entry.guild_name,
            .avatar = entry.avatar,
            .vip = entry.vip};
}

LinkEntry linkOf(const FriendEntry& entry, std::int64_t time) {
    return {.link_id = entry.friend_id,
            .name = entry.friend_name,
            .job = entry.friend_job,
            .lv = entry.friend_lv,
            .sex = entry.friend_sex,
            .is_online = entry.is_online,
            .guild_id = entry.guild_id,
            .guild_name = entry.guild_name,
            .avatar = entry.avatar,
            .vip = entry.vip,
            .link_time = time};
}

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
    server.topic<Players>().levelChanged.connect({this, [](Session& session) {
                                                      if (baseData(session).level % RECOMMEND_EVERY_LEVELS == 0)
                                                          session.send(SC_FRIEND_RECOMMEND_TIPS{});
                                                  }});
    server.topic<Chat>().isBlocked = [this](Character& receiver, const std::string& senderId) {
        return isBlocked(receiver, senderId);
    };
    addGmCommands();
}

World& Friends::world() const {
    return _server.topic<World>();
}

Ptr<Session> Friends::sessionOf(const std::string& id) const {
    for (const auto& session : _server.players()) {
        if (session->character->id() == id) return session;
    }
    return nullptr;
}

Ptr<Character> Friends::characterOf(const std::string& id) {
    for (auto& [account, character] : _server.characters().byAccount()) {
        if (character.id() == id) return &character;
    }
    return nullptr;
}

bool Friends::isBot(const std::string& id) {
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
    if (isBot(id)) {
        const auto looks = world().find(id)->as<MapPlayerRecord>();
        return FriendEntry{.friend_id = id,
                           .friend_name = looks->name.value_or(""),
                           .friend_job = looks->job,
                           .friend_lv = looks->level,
                           .friend_sex = looks->sex,
                           .is_online = ONLINE,
                           .guild_id = "0",
                           .avatar = looks->sex == 2 ? 2001 : 1001,
                           .fight = looks->level * 1000LL,
                           .team_id = teamIdOf(id)};
    }
    const auto character = characterOf(id);
    if (!character) return std::nullopt;
    const PlayerBaseData& data = baseData(*character);
    return FriendEntry{.friend_id = id,
                       .friend_name = data.name,
                       .friend_job = data.job,
                       .friend_lv = data.level,
                       .friend_sex = data.sex,
                       .is_online = sessionOf(id) ? ONLINE : 0,
                       .guild_id = _server.topic<Chat>().guildIdOf(*character),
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
        if (const auto now = entryOf(entry.friend_id)) {
            const int intimacy = entry.qinmi;
            entry = *now;
            entry.qinmi = intimacy;
        }
    }
    for (auto& entry : lists.links) {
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
    session.character->number("leftAt") = _server.wholeNow();
    tellFriends(session, false);
}

void Friends::tellFriends(Session& session, bool isOnline) {
    auto me = entryOf(session.character->id());
    if (!me) return;
    me->is_online = isOnline ? ONLINE : 0;
    for (const auto& entry : listsOf(*session.character).friends) {
        const auto other = sessionOf(entry.friend_id);
        if (!other || other.get() == &session) continue;
        auto& theirs = listsOf(*other->character).friends;
        const auto known = findById(theirs, me->friend_id, &FriendEntry::friend_id);
        if (known == theirs.end()) continue;
        known->is_online = me->is_online;
        other->send(SC_FRIEND_INFO_CHANGE{.info = *known});
    }
}

void Friends::onList(Session& session, const CS_FRIEND_LIST&) {
    refreshOnline(*session.character);
    session.send(listsOf(*session.character));
}

void Friends::onAdd(Session& session, const CS_ADD_FRIEND& request) {
    Character& me = *session.character;
    const auto answer = [&](int result, const std::string& name = {}) {
        session.send(SC_FRIEND_REQUEST{.player_id = request.player_id, .player_name = name, .result = result});
    };
    const auto other = entryOf(request.player_id);
    if (!other) return answer(OFFLINE);
    if (request.player_id == me.id()) return answer(ONESELF, other->friend_name);
    if (holds(listsOf(me).friends, request.player_id, &FriendEntry::friend_id))
        return answer(ALREADY_FRIENDS, other->friend_name);
    const auto otherCharacter = characterOf(request.player_id);
    if (isBlocked(me, request.player_id) || (otherCharacter && isBlocked(*otherCharacter, me.id())))
        return answer(BLACKLISTED, other->friend_name);
    const int cap = ConfigManager::getSystemParam(param::FriendNumberMax);
    if (std::ssize(listsOf(me).friends) >= cap ||
        (otherCharacter && std::ssize(listsOf(*otherCharacter).friends) >= cap))
        return answer(LIST_FULL, other->friend_name);
    answer(SENT, other->friend_name);
    if (otherCharacter) return apply(*otherCharacter, me.id());
    // A bot says yes.
    _server.after(BOT_THINKING,
                  {session, [this, &session, id = request.player_id] { befriend(*session.character, id); }});
}

void Friends::apply(Character& to, const std::string& fromId) {
    auto& applies = listsOf(to).applies;
    const auto from = entryOf(fromId);
    if (!from || holds(applies, fromId, &FriendEntry::friend_id)) return;
    applies.push_back(*from);
    if (const auto session = sessionOf(to.id())) session->send(SC_ADD_FRIEND_APPLY{.apply = *from});
}

void Friends::befriend(Character& one, const std::string& otherId) {
    const auto addTo = [this](Character& owner, const std::string& friendId) {
        auto entry = entryOf(friendId);
        auto& friends = listsOf(owner).friends;
        eraseId(listsOf(owner).applies, friendId, &FriendEntry::friend_id);
        if (!entry || holds(friends, friendId, &FriendEntry::friend_id)) return;
        friends.push_back(*entry);
        if (const auto session = sessionOf(owner.id())) session->send(SC_FRIEND_INFO_CHANGE{.info = *entry});
    };
    addTo(one, otherId);
    if (const auto other = characterOf(otherId)) addTo(*other, one.id());
}

void Friends::unfriend(Character& one, const std::string& otherId, bool isAsked) {
    const int flag = isAsked ? 1 : 0;
    if (eraseId(listsOf(one).friends, otherId, &FriendEntry::friend_id)) {
        if (const auto session = sessionOf(one.id()))
            session->send(SC_DEL_FRIEND{.player_id = otherId, .flag_a = flag, .flag_b = flag});
    }
    const auto other = characterOf(otherId);
    if (!other || !eraseId(listsOf(*other).friends, one.id(), &FriendEntry::friend_id)) return;
    if (const auto session = sessionOf(otherId)) session->send(SC_DEL_FRIEND{.player_id = one.id()});
}

void Friends::onReply(Session& session, const CS_ADD_FRIEND_REPLY& request) {
    auto& applies = listsOf(*session.character).applies;
    std::vector<std::string> answered;
    for (const auto& entry : applies) {
        if (request.player_id == "0" || entry.friend_id == request.player_id) answered.push_back(entry.friend_id);
    }
    for (const auto& id : answered) {
        eraseId(applies, id, &FriendEntry::friend_id);
        if (request.agree == 1) befriend(*session.character, id);
    }
}

void Friends::onDelete(Session& session, const CS_DEL_FRIEND& request) {
    unfriend(*session.character, request.player_id, true);
}

void Friends::onAddBlack(Session& session, const CS_ADD_BLACK& request) {
    const auto other = entryOf(request.player_id);
    auto& blacks = listsOf(*session.character).blacks;
    if (!other || request.player_id == session.character->id() ||
        holds(blacks, request.player_id, &BlackEntry::black_id))
        return;
    unfriend(*session.character, request.player_id, false);
    blacks.push_back(blackOf(*other));
    session.send(SC_BLACK_INFO_CHANGE{.info = blacks.back()});
}

void Friends::onDelBlack(Session& session, const CS_DEL_BLACK& request) {
    if (eraseId(listsOf(*session.character).blacks, request.player_id, &BlackEntry::black_id))
        session.send(SC_DEL_BLACK{.player_id = request.player_id});
}

void Friends::onAddLink(Session& session, const CS_ADD_LINK& request) {
    const auto other = entryOf(request.player_id);
    if (!other || request.player_id == session.character->id()) return;
    auto& links = listsOf(*session.character).links;
    eraseId(links, request.player_id, &LinkEntry::link_id);
    links.push_back(linkOf(*other, _server.wholeNow()));
    session.send(SC_LINK_INFO_CHANGE{.info = links.back()});
}

void Friends::onDelLink(Session& session, const CS_DEL_LINK& request) {
    eraseId(listsOf(*session.character).links, request.player_id, &LinkEntry::link_id);
}

void Friends::onRecommend(Session& session, const CS_FRIEND_RECOMMEND&) {
    const Character& me = *session.character;
    std::vector<std::string> candidates = botIds();
    for (const auto& other : _server.players()) candidates.push_back(other->character->id());
    SC_FRIEND_RECOMMEND answer;
    for (const auto& id : candidates) {
        if (answer.players.size() >= MOST_RECOMMENDED) break;
        if (id == me.id() || holds(listsOf(*session.character).friends, id, &FriendEntry::friend_id)) continue;
        if (const auto entry = recommendOf(id)) answer.players.push_back(*entry);
    }
    for (std::size_t index = answer.players.size(); index > 1; --index)
        std::swap(answer.players[index - 1],
                  answer.players[static_cast<std::size_t>(_server.random().between(0, static_cast<int>(index) - 1))]);
    session.send(answer);
}

void Friends::onFind(Session& session, const CS_FRIEND_FIND& request) {
    std::vector<std::string> candidates = botIds();
    for (const auto& [account, character] : _server.characters().byAccount()) candidates.push_back(character.id());
    for (const auto& id : candidates) {
        const auto entry = recommendOf(id);
        if (entry && (entry->player_name == request.text || id == request.text))
            return session.send(SC_FRIEND_FIND{.player = *entry});
    }
    session.send(SC_FRIEND_FIND{.player = {.player_id = "0"}});
}

void Friends::onFindById(Session& session, const CS_FRIEND_FIND_BY_ID& request) {
    const auto entry = recommendOf(request.player_id);
    session.send(SC_FRIEND_FIND{.player = entry ? *entry : RecommendEntry{.player_id = "0"}});
}

void Friends::onSendFlower(Session& session, const CS_SEND_FLOWER&) {
    session.send(SC_SEND_FLOWER{.result = 1});
}

void Friends::update(double) {
    if (_server.options().bots == 0 || _server.players().empty()) return;
    const double now = _server.now();
    if (_nextApplication == 0) _nextApplication = now + APPLY_EVERY / 2;
    if (now < _nextApplication) return;
    _nextApplication = now + _server.random().real(APPLY_EVERY, 2 * APPLY_EVERY);
    const auto bots = botIds();
    if (bots.empty()) return;
    const auto players = _server.players();
    Character& target = *_server.random().pick(players)->character;
    const std::string bot = _server.random().pick(bots);
    if (!holds(listsOf(target).friends, bot, &FriendEntry::friend_id) && !isBlocked(target, bot)) apply(target, bot);
}

void Friends::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("好友", "机器人申请加好友", "friendapply 3", [this](Session& session, const Gm::Arguments& arguments) {
        const auto bots = botIds();
        const int count = std::min<int>(arguments.get(0, 3), static_cast<int>(bots.size()));
        for (int index = 0; index < count; ++index) apply(*session.character, bots.at(static_cast<std::size_t>(index)));
    });
    gm.add("好友", "机器人送花", "flower 1", [this](Session& session, const Gm::Arguments& arguments) {
        const auto bots = botIds();
        if (bots.empty()) return;
        const auto giver = entryOf(bots.front());
        const PlayerBaseData& data = baseData(session);
        session.send(SC_FLOWER_NOTICE{.sender_id = giver->friend_id,
                                      .sender_name = giver->friend_name,
                                      .sender_level = giver->friend_lv,
                                      .sender_avatar = giver->avatar,
                                      .receiver_id = session.character->id(),
                                      .receiver_name = data.name,
                                      .receiver_level = data.level,
                                      .receiver_avatar = data.avatar,
                                      .flower_id = arguments.get(0, BOT_FLOWER),
                                      .count = BOT_FLOWER_COUNT});
    });
}

}  // namespace dev
