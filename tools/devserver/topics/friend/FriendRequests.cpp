// The requests of the friends' window: adding and answering friends, the black and recent lists, recommendations,
// searches and flowers.

#include <algorithm>
#include <limits>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/friend/FriendLists.h"
#include "devserver/topics/friend/Friends.h"
#include "params/friend.h"
#include "params/hud.h"
#include "schema/award.h"

namespace dev {
namespace {

using namespace friendLists;

// These values go to the client as they are, so a new one belongs at the end. SENT means only that
// the request went out, not that a friendship exists.
enum Result { SENT = 0, OFFLINE, LIST_FULL, ONESELF, ALREADY_FRIENDS, BLACKLISTED };
enum FlowerResult { FLOWER_REFUSED = 0, FLOWER_GIVEN = 1 };

constexpr std::size_t MOST_RECOMMENDED = 6;
constexpr double BOT_THINKING = 1;

}  // namespace

void Friends::onList(Session& session, const CS_FRIEND_LIST&) {
    // The lists hold copies of entries, so their online marks are brought up to date before they
    // are sent.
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
    // Asked after the entry lookup, so that this refusal can carry the name; an unknown id is
    // answered as OFFLINE without one.
    if (request.player_id == me.id()) return answer(ONESELF, other->friend_name);
    if (holds(listsOf(me).friends, request.player_id, &FriendEntry::friend_id))
        return answer(ALREADY_FRIENDS, other->friend_name);
    if (const auto refusal = befriendingRefusal(me, request.player_id)) return answer(*refusal, other->friend_name);
    answer(SENT, other->friend_name);
    // An id that has an entry but no character is a bot. A real character gets an application to
    // answer, and the friendship waits for onReply().
    if (const auto otherCharacter = _server.characters().find(request.player_id))
        return apply(*otherCharacter, me.id());
    // A bot says yes.
    _server.after(BOT_THINKING,
                  {session, [this, &session, id = request.player_id] { befriend(*session.character, id); }});
}

// A second request from the same person changes nothing while the first is unanswered. The
// application is stored even when the receiver has no session, and is sent at once only when there
// is one.
void Friends::apply(Character& to, const std::string& fromId) {
    auto& applies = listsOf(to).applies;
    const auto from = entryOf(fromId);
    if (!from || holds(applies, fromId, &FriendEntry::friend_id)) return;
    applies.push_back(*from);
    if (const auto session = _server.playerOf(to.id())) session->send(SC_ADD_FRIEND_APPLY{.apply = *from});
}

// A block or a full list on either side refuses. Blocks are tested first, so a pair that is both
// blocked and full hears BLACKLISTED. A bot has no character, so only the lists of the one asking
// count. An empty result means that nothing stands in the way.
std::optional<int> Friends::befriendingRefusal(Character& one, const std::string& otherId) {
    const auto other = _server.characters().find(otherId);
    if (isBlocked(one, otherId) || (other && isBlocked(*other, one.id()))) return BLACKLISTED;
    // A list that holds the other already makes no new place.
    const auto isFull = [](SC_FRIEND_LIST& lists, const std::string& friendId) {
        // With a limit of 50 and 50 friends a new one is refused, but one already in the list
        // passes, which lets befriend() complete a friendship that only one side holds.
        return !holds(lists.friends, friendId, &FriendEntry::friend_id) &&
               std::ssize(lists.friends) >= ConfigManager::getSystemParam(param::FriendNumberMax);
    };
    if (isFull(listsOf(one), otherId) || (other && isFull(listsOf(*other), one.id()))) return LIST_FULL;
    return std::nullopt;
}

bool Friends::befriend(Character& one, const std::string& otherId) {
    // Asked again here because a bot's answer comes after a delay, in which either the lists or
    // the blocks may have changed.
    if (befriendingRefusal(one, otherId)) return false;
    const auto addTo = [this](Character& owner, const std::string& friendId) {
        auto entry = entryOf(friendId);
        auto& friends = listsOf(owner).friends;
        // The application goes before the test below, so it disappears even when the friend is
        // already in the list.
        eraseId(listsOf(owner).applies, friendId, &FriendEntry::friend_id);
        if (!entry || holds(friends, friendId, &FriendEntry::friend_id)) return;
        friends.push_back(*entry);
        if (const auto session = _server.playerOf(owner.id())) session->send(SC_FRIEND_INFO_CHANGE{.info = *entry});
    };
    addTo(one, otherId);
    // Each side is handled separately: one that already holds the other is skipped and hears
    // nothing, and a bot has no list to fill.
    if (const auto other = _server.characters().find(otherId)) addTo(*other, one.id());
    return true;
}

// Removes the friendship from both sides, and each side hears of it only if an entry was really
// erased. The flags tell the player's own deletion, 1, from the removal that comes with
// blacklisting, 0; the other side's message leaves them at their defaults.
void Friends::unfriend(Character& one, const std::string& otherId, bool isAsked) {
    const int flag = isAsked ? 1 : 0;
    if (eraseId(listsOf(one).friends, otherId, &FriendEntry::friend_id)) {
        if (const auto session = _server.playerOf(one.id()))
            session->send(SC_DEL_FRIEND{.player_id = otherId, .flag_a = flag, .flag_b = flag});
    }
    const auto other = _server.characters().find(otherId);
    if (!other || !eraseId(listsOf(*other).friends, one.id(), &FriendEntry::friend_id)) return;
    if (const auto session = _server.playerOf(otherId)) session->send(SC_DEL_FRIEND{.player_id = one.id()});
}

void Friends::onReply(Session& session, const CS_ADD_FRIEND_REPLY& request) {
    auto& applies = listsOf(*session.character).applies;
    // The ids are copied first because the second loop erases from the applications, both directly
    // and through befriend(), which would upset a walk over that list. An id of "0" selects all of
    // them.
    std::vector<std::string> answered;
    for (const auto& entry : applies) {
        if (request.player_id == "0" || entry.friend_id == request.player_id) answered.push_back(entry.friend_id);
    }
    for (const auto& id : answered) {
        // The application goes whatever the answer is; a refusal ends there, and the applicant is
        // not told.
        eraseId(applies, id, &FriendEntry::friend_id);
        if (request.agree != 1) continue;
        // The client has let the application go already; it hears why no friend comes.
        if (const auto refusal = befriendingRefusal(*session.character, id)) {
            const auto other = entryOf(id);
            session.send(SC_FRIEND_REQUEST{
                .player_id = id, .player_name = other ? other->friend_name : std::string{}, .result = *refusal});
            continue;
        }
        befriend(*session.character, id);
    }
}

void Friends::onDelete(Session& session, const CS_DEL_FRIEND& request) {
    unfriend(*session.character, request.player_id, true);
}

void Friends::onAddBlack(Session& session, const CS_ADD_BLACK& request) {
    const auto other = entryOf(request.player_id);
    auto& blacks = listsOf(*session.character).blacks;
    // All reasons to refuse are tested before the friendship is ended, so a full black list leaves
    // the friend in place. None of them is answered.
    if (!other || request.player_id == session.character->id() ||
        holds(blacks, request.player_id, &BlackEntry::black_id) ||
        std::ssize(blacks) >= ConfigManager::getSystemParam(param::BlackNumberMax))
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
    // Erasing before adding keeps one entry for each person and moves it to the end with the new
    // time.
    eraseId(links, request.player_id, &LinkEntry::link_id);
    links.push_back(linkOf(*other, _server.wholeNow()));
    session.send(SC_LINK_INFO_CHANGE{.info = links.back()});
}

void Friends::onDelLink(Session& session, const CS_DEL_LINK& request) {
    eraseId(listsOf(*session.character).links, request.player_id, &LinkEntry::link_id);
}

void Friends::onRecommend(Session& session, const CS_FRIEND_RECOMMEND&) {
    const Character& me = *session.character;
    // Bots stand first among the candidates, so players fill only the places that the bots leave.
    std::vector<std::string> candidates = botIds();
    for (const auto& other : _server.players()) candidates.push_back(other->character->id());
    SC_FRIEND_RECOMMEND answer;
    for (const auto& id : candidates) {
        if (answer.players.size() >= MOST_RECOMMENDED) break;
        if (id == me.id() || holds(listsOf(*session.character).friends, id, &FriendEntry::friend_id)) continue;
        if (const auto entry = recommendOf(id)) answer.players.push_back(*entry);
    }
    // Shuffles the chosen entries, from the last place down, by swapping each with a random one at
    // or before it. This changes their order only, not who was chosen.
    for (std::size_t index = answer.players.size(); index > 1; --index)
        std::swap(answer.players[index - 1],
                  answer.players[static_cast<std::size_t>(_server.random().between(0, static_cast<int>(index) - 1))]);
    session.send(answer);
}

void Friends::onFind(Session& session, const CS_FRIEND_FIND& request) {
    std::vector<std::string> candidates = botIds();
    // Characters are searched after the bots and the first match wins, so a bot is found before a
    // character of the same name. Name and id must match exactly.
    for (const auto& [account, character] : _server.characters().byAccount()) candidates.push_back(character.id());
    for (const auto& id : candidates) {
        const auto entry = recommendOf(id);
        if (entry && (entry->player_name == request.text || id == request.text))
            return session.send(SC_FRIEND_FIND{.player = *entry});
    }
    // A player id of "0" tells the client that nobody was found; onFindById() answers in the same
    // way.
    session.send(SC_FRIEND_FIND{.player = {.player_id = "0"}});
}

void Friends::onFindById(Session& session, const CS_FRIEND_FIND_BY_ID& request) {
    const auto entry = recommendOf(request.player_id);
    session.send(SC_FRIEND_FIND{.player = entry ? *entry : RecommendEntry{.player_id = "0"}});
}

void Friends::onSendFlower(Session& session, const CS_SEND_FLOWER& request) {
    const auto answer = [&](int result) { session.send(SC_SEND_FLOWER{.result = result}); };
    Character& giver = *session.character;
    const auto flower = conf(table::flowers).find(request.flower_id);
    const auto giverEntry = entryOf(giver.id());
    const auto receiver = entryOf(request.player_id);
    if (!flower || request.count < 1 || !giverEntry || !receiver || !isFriend(giver, request.player_id))
        return answer(FLOWER_REFUSED);
    // Taking the flowers is the last step that can refuse, so nothing is lost on a request that
    // fails the checks above.
    if (!_server.topic<Bag>().take(session, flower->props_id, request.count)) return answer(FLOWER_REFUSED);
    // Widened before the multiplication: 1000 for each of 3,000,000 flowers is 3,000,000,000, more
    // than an int holds.
    const std::int64_t intimacy = static_cast<std::int64_t>(flower->friend_intimacy) * request.count;
    growIntimacy(giver, request.player_id, intimacy);
    // Both sides grow by the same amount. A bot has no character, so then only the giver's entry
    // grows.
    if (const auto other = _server.characters().find(request.player_id)) growIntimacy(*other, giver.id(), intimacy);
    answer(FLOWER_GIVEN);
    tellFlower(*giverEntry, *receiver, request.flower_id, request.count);
}

void Friends::growIntimacy(Character& owner, const std::string& friendId, std::int64_t intimacy) {
    auto& friends = listsOf(owner).friends;
    const auto entry = findById(friends, friendId, &FriendEntry::friend_id);
    if (entry == friends.end()) return;
    // The sum is formed in 64 bits and capped before it is narrowed: 2,147,483,600 plus 100 stays
    // at 2,147,483,647 instead of wrapping round.
    entry->qinmi = static_cast<int>(std::min<std::int64_t>(entry->qinmi + intimacy, std::numeric_limits<int>::max()));
    if (const auto session = _server.playerOf(owner.id())) session->send(SC_FRIEND_INFO_CHANGE{.info = *entry});
}

void Friends::tellFlower(const FriendEntry& giver, const FriendEntry& receiver, int flowerId, int count) {
    const SC_FLOWER_NOTICE notice{.sender_id = giver.friend_id,
                                  .sender_name = giver.friend_name,
                                  .sender_level = giver.friend_lv,
                                  .sender_avatar = giver.avatar,
                                  .receiver_id = receiver.friend_id,
                                  .receiver_name = receiver.friend_name,
                                  .receiver_level = receiver.friend_lv,
                                  .receiver_avatar = receiver.avatar,
                                  .flower_id = flowerId,
                                  .count = count};
    if (const auto session = _server.playerOf(giver.friend_id)) session->send(notice);
    // Keeps one player from getting the same notice twice when giver and receiver are the same.
    if (receiver.friend_id == giver.friend_id) return;
    if (const auto session = _server.playerOf(receiver.friend_id)) session->send(notice);
}

}  // namespace dev
