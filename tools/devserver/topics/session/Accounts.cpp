/*
 * Takes a connection from login through choosing or creating a character to its entry, and brings
 * it back after a lost link. An account has at most one character, and a character is held by one
 * session at a time: entering or resuming closes an earlier one. Each entry issues a ticket whose
 * key the client must show to resume. The ticket also remembers when the session left and whether
 * the client finished entering, which decide between a plain resume and sending all data again.
 */
#include "devserver/topics/session/Accounts.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/GameConsts.h"
#include "core/utils/Time.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/session/Players.h"
#include "devserver/web/WebApi.h"
#include "platform/base/Utf8.h"
#include "platform/net/Md5.h"
#include "protocol/SysProtocol.h"

namespace dev {
namespace {

constexpr int LOGIN_FAILED = 1;
constexpr int WRONG_SERVER = 6;
constexpr int ENTRY_REFUSED = 1;
constexpr int RESUMED = 101;
constexpr int RESUMED_WITH_DATA = 102;
constexpr int KICK_UNKNOWN_SESSION = 0;
constexpr int KICK_LOGGED_IN_ELSEWHERE = 1;
constexpr std::size_t LONGEST_NAME = 6;
/// After a longer gap the player's data is sent again.
constexpr double SHORT_GAP_SECONDS = 3;

// These go to the client as numbers, from 0 for `CREATED` to 5 for `REFUSED`, so reordering them
// changes what it is told.
enum CreateResult { CREATED, NAME_TAKEN, WRONG_LENGTH, HAS_A_PLAYER, FORBIDDEN_NAME, REFUSED };

bool isSex(int sex) {
    return sex == GameConsts::SEX_MAN || sex == GameConsts::SEX_WOMAN;
}

// Four random 32-bit numbers, each padded to eight hex digits, give a key of 32 characters in
// every case.
std::string newSessionKey() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

Accounts::Accounts(Server& server) : Topic(server) {
    if (!_words.loadKeywordsFromFile(server.files(), "filterWord.txt", "\n")) log_warn("cannot read filterWord.txt");
    constexpr auto ANYONE = Server::Access::Anyone;
    server.on(this, &Accounts::onPing, ANYONE);
    server.on(this, &Accounts::onLogin, ANYONE);
    server.on(this, &Accounts::onPlayerList, ANYONE);
    server.on(this, &Accounts::onSelect, ANYONE);
    server.on(this, &Accounts::onCreatePlayer, ANYONE);
    server.on(this, &Accounts::onCreateInnerPlayer, ANYONE);
    server.on(this, &Accounts::onRelogin, ANYONE);
    // The one handler not opened to `ANYONE`: it uses `session.character` without testing it.
    server.on(this, &Accounts::onEntered);
}

void Accounts::onPing(Session& session, const CS_SYS_PING&) {
    session.send(SC_SYS_PING{.server_time = _server.wholeNow()});
}

void Accounts::onLogin(Session& session, const CS_ACCOUNT_LOGIN& request) {
    if (request.account.empty() || session.character) return session.send(SC_ACCOUNT_LOGIN{.result = LOGIN_FAILED});
    // This server is the only one that the lists name.
    if (request.server_id != SERVER_ID) return session.send(SC_ACCOUNT_LOGIN{.result = WRONG_SERVER});
    session.account = request.account;
    session.send(SC_ACCOUNT_LOGIN{.account_id = request.account});
}

void Accounts::onPlayerList(Session& session, const CS_ACCOUNT_PLAYERLIST&) {
    SC_ACCOUNT_PLAYERLIST list;
    if (const auto character = _server.characters().findByAccount(session.account)) {
        const PlayerBaseData& data = baseData(*character);
        list.players.push_back({data.id, data.name, data.job, data.sex, data.level});
    }
    session.send(list);
}

// The character is looked up by the session's account, so the requested id can only confirm the
// account's own character, not pick another's.
void Accounts::onSelect(Session& session, const CS_ACCOUNT_SELECTPLAYER& request) {
    const auto character = _server.characters().findByAccount(session.account);
    if (!character || character->id() != request.player_id || session.character) {
        return session.send(SC_ENTER_GAME{.result = ENTRY_REFUSED});
    }
    enter(session, *character);
}

bool Accounts::hasControl(const std::string& text) {
    constexpr unsigned char FIRST_PRINTED = 0x20;
    constexpr unsigned char DELETE = 0x7f;
    return std::ranges::any_of(text, [](char character) {
        // Where `char` is signed, the bytes of Chinese text are negative and would all pass for
        // control characters: 0xE4 would read as -28, below 0x20.
        const auto byte = static_cast<unsigned char>(character);
        return byte < FIRST_PRINTED || byte == DELETE;
    });
}

// Length is judged first, so a name that is both too long and forbidden is reported as too long.
// Six characters still pass, seven do not.
Accounts::NameFault Accounts::findNameFault(const std::string& name) const {
    // Blanks alone show as no name at all.
    if (Utf8::isBlankText(name) || Utf8::length(name) > LONGEST_NAME) return NameFault::WRONG_LENGTH;
    return isForbidden(name) || hasControl(name) || Utf8::hasBlankEdge(name) ? NameFault::FORBIDDEN_WORD
                                                                             : NameFault::NONE;
}

bool Accounts::isNameTaken(const std::string& name) const {
    return std::ranges::any_of(_server.characters().byAccount(),
                               [&](auto& entry) { return baseData(entry.second).name == name; });
}

void Accounts::onCreatePlayer(Session& session, const CS_CREATE_PLAYER& request) {
    // A session that has not logged in gets no answer. All checks come before `create`, so a
    // refused request leaves no character behind.
    if (session.account.empty()) return;
    if (_server.characters().findByAccount(session.account)) return session.send(SC_CREATE_PLAYER{HAS_A_PLAYER});
    // Only a hostile client asks for another sex.
    if (!isSex(request.sex)) return session.send(SC_CREATE_PLAYER{REFUSED});
    switch (findNameFault(request.name)) {
        case NameFault::NONE: break;
        case NameFault::WRONG_LENGTH: return session.send(SC_CREATE_PLAYER{WRONG_LENGTH});
        case NameFault::FORBIDDEN_WORD: return session.send(SC_CREATE_PLAYER{FORBIDDEN_NAME});
    }
    if (isNameTaken(request.name)) return session.send(SC_CREATE_PLAYER{NAME_TAKEN});

    Character& character = _server.characters().create(session.account);
    // Assigns the whole record, so a field not named here takes its default; the id has to be
    // copied in again for that reason.
    baseData(character) = {
        .sex = request.sex, .id = character.id(), .name = request.name, .create_time = _server.wholeNow()};
    _server.equipNewCharacter(character);
    session.send(SC_CREATE_PLAYER{CREATED, character.id(), _server.wholeNow()});
    enter(session, character);
}

void Accounts::onCreateInnerPlayer(Session& session, const CS_CREATE_INNER_PLAYER& request) {
    onCreatePlayer(session, {request.name, request.sex});
}

Ptr<Session> Accounts::findSessionOf(const Character& character) const {
    for (const auto session : _server.players()) {
        // Compares the object itself, so this works only while sessions point at the same
        // `Character` that the character store hands out.
        if (session->character.get() == &character) return session;
    }
    return nullptr;
}

// The earlier session must be kicked first: `kick` erases the character's ticket and would take
// the new one with it. Assigning a new ticket also resets its flags, so nothing of the previous
// entry carries over.
void Accounts::enter(Session& session, Character& character) {
    if (const auto earlier = findSessionOf(character)) kick(*earlier, KICK_LOGGED_IN_ELSEWHERE);
    const Ticket& ticket = _tickets[character.id()] = {.key = newSessionKey()};
    session.character = &character;
    session.send(SC_ENTER_GAME{.session = ticket.key});
    // Listeners run when the session already has its character and before any of its data is sent.
    entered.emit(session);
    sendAllData(session);
}

void Accounts::sendDate(Session& session) {
    const auto& days = _server.topic<ServerDays>();
    session.send(SC_SYS_DATE{.server_time = _server.wholeNow(),
                             .open_time = days.openTime(*session.character),
                             .merge_time = days.mergeTime()});
}

// The closing packet marks the end of the data, so anything added to the full set belongs before
// it.
void Accounts::sendAllData(Session& session) {
    sendDate(session);
    _server.sendPlayerData(session);
    session.send(SC_PLAYER_ENDDATA{});
}

// The connection is a new one without an account or character; both are set only after the id, the
// ticket and the key have matched.
void Accounts::onRelogin(Session& session, const CS_ACCOUNT_RELOGIN& request) {
    const auto character = _server.characters().findByAccount(request.account_id);
    const auto ticket = findIn(_tickets, request.player_id);
    if (!character || character->id() != request.player_id || !ticket || session.character) {
        return kick(session, KICK_UNKNOWN_SESSION);
    }
    // Another key: the character has been entered anew since, by a login elsewhere, and that session holds it now.
    // The comparison must not tell how much of a guessed key was right.
    if (!ZV::isSameDigest(request.session, ticket->key)) return kick(session, KICK_LOGGED_IN_ELSEWHERE);
    // The server may not have noticed yet that the old connection is gone, and whatever it wrote there since the
    // link died is lost: how long ago that was, it cannot tell.
    const auto earlier = findSessionOf(*character);
    // Closed without `kick`, which would erase the ticket that the rest of this method goes on
    // using.
    if (earlier) _server.close(*earlier);
    session.account = request.account_id;
    session.character = character;

    // The flag is taken first so that it is cleared whichever condition decides. An earlier
    // session counts by itself, since closing it can set `leftAt` to now and make the gap look
    // short. Otherwise 2.5 seconds away gives a plain resume and 4 seconds all data again.
    const bool needsData = std::exchange(ticket->needsData, false) || !ticket->hasEntered || earlier ||
                           _server.now() - ticket->leftAt > SHORT_GAP_SECONDS;
    session.send(SC_ACCOUNT_RELOGIN{needsData ? RESUMED_WITH_DATA : RESUMED});
    // After full data the resume waits for `onEntered`; a plain one happens at once, so it must
    // not be repeated there.
    ticket->resumesAtEntry = needsData;
    needsData ? sendAllData(session) : _server.resume(session);
}

// After all data again, the client tells its features of the resume only at the end of its entry, and they empty
// what the data had filled (the pets' order, for one): a plain resume's packets fill it once more.
void Accounts::onEntered(Session& session, const CS_PLAYER_ENTER_SCENE_SUCC&) {
    const auto ticket = findIn(_tickets, session.character->id());
    if (!ticket) return;
    ticket->hasEntered = true;
    // Cleared as it is read, so that later scene entries do not resume again.
    if (std::exchange(ticket->resumesAtEntry, false)) _server.resume(session);
}

// Starts the gap that `onRelogin` measures.
void Accounts::onLeave(Session& session) {
    if (const auto ticket = findIn(_tickets, session.character->id())) ticket->leftAt = _server.now();
}

// Holds until the next successful relogin, which uses it up; a character without a ticket gets all
// data at entry anyway.
void Accounts::requireFullResume(const Character& character) {
    if (const auto ticket = findIn(_tickets, character.id())) ticket->needsData = true;
}

void Accounts::kick(Session& session, int reason) {
    // Kept in a local so that its id is still at hand after the close. A session refused before it
    // received a character erases no ticket, so a failed relogin leaves the holder's own ticket
    // valid.
    const Ptr<Character> character = session.character;
    session.send(SC_SYS_KICK{reason});
    // The topics settle what the session leaves open while its ticket still stands.
    _server.close(session);
    if (character) _tickets.erase(character->id());
}

}  // namespace dev
