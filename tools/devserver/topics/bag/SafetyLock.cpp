/*
 * Answers the client's safety lock requests and tells other topics, through stops(), whether a
 * request has to wait for the password. Two records kept with the character hold everything
 * lasting: the state, which is sent to the client as it is, and the digests of the secrets. Each
 * handler that checks a secret goes through the same order: mayTry(), the comparison, then
 * countTry() with its result. Handlers that change the password or the lock answer with a result
 * first and, where the visible state changed, send the whole state after it.
 */
#include "devserver/topics/bag/SafetyLock.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Utf8.h"
#include "platform/net/Md5.h"
#include "schema/safe_lock.h"
#include "texts/forging.h"

namespace dev {
namespace {

constexpr int SUCCESS = 1;
constexpr int REFUSED = 0;
constexpr int ON = 1;
/// A password is six to eight digits, as the client's number pad takes it.
constexpr std::size_t SHORTEST_PASSWORD = 6;
constexpr std::size_t LONGEST_PASSWORD = 8;
/// In characters, as the answer boxes take it.
constexpr std::size_t LONGEST_ANSWER = 12;
/// Wrong passwords or answers in a row before the lock takes no guess for a while.
constexpr int WRONG_TRIES_ALLOWED = 5;
constexpr double TRIES_WAIT = 60;

// A reference into the character's own record, so writing to it changes what is kept. The digests
// live in a separate record, and sending this one does not carry them.
SC_SAFE_LOCK_DATA& stateOf(Character& character) {
    return character.kept<SC_SAFE_LOCK_DATA>();
}

/// The secrets as they were set, each kept as its digest.
CS_SET_SAFE_PASSWORD& secretsOf(Character& character) {
    return character.kept<CS_SET_SAFE_PASSWORD>();
}

// The character's id is the salt: two characters with the same password keep different digests,
// and a digest can only be compared for the character it was made for.
std::string digestOf(const Character& character, const std::string& secret) {
    return ZV::MD5(character.id() + ":" + secret);
}

bool isPassword(const std::string& text) {
    return text.size() >= SHORTEST_PASSWORD && text.size() <= LONGEST_PASSWORD &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Without a password set, no answer counts as right. The given answer is digested the same way as
// in onSet(), so it must match exactly, including case and spaces.
bool isAnswerOf(Character& character, const std::string& answer) {
    return stateOf(character).has_password == ON && !answer.empty() &&
           ZV::isSameDigest(digestOf(character, answer), secretsOf(character).answer);
}

}  // namespace

SafetyLock::SafetyLock(Server& server) : Topic(server) {
    server.on(this, &SafetyLock::onData);
    server.on(this, &SafetyLock::onSet);
    server.on(this, &SafetyLock::onModify);
    server.on(this, &SafetyLock::onClear);
    server.on(this, &SafetyLock::onUnlock);
    server.on(this, &SafetyLock::onLock);
    server.on(this, &SafetyLock::onModifyFunc);
}

void SafetyLock::onEntry(Session& session) {
    sendState(session);
}

void SafetyLock::sendState(Session& session) {
    session.send(stateOf(*session.character));
}

// Both conditions are needed: the lock is engaged and this kind is ticked. A kind that was
// unticked stays in the list with status 0, which is why the status is compared too. A caller that
// gets true has to drop its request, as the client has already been told to unlock.
bool SafetyLock::stops(Session& session, int lockType) {
    const SC_SAFE_LOCK_DATA& state = stateOf(*session.character);
    const bool guards = std::ranges::any_of(
        state.funcs, [lockType](const SafetyLockFuncEntry& func) { return func.id == lockType && func.status == ON; });
    if (state.is_locked != ON || !guards) return false;
    session.send(SC_NEED_UNLOCK{});
    return true;
}

void SafetyLock::onData(Session& session, const CS_SAFE_LOCK_DATA&) {
    sendState(session);
}

void SafetyLock::onSet(Session& session, const CS_SET_SAFE_PASSWORD& request) {
    Character& character = *session.character;
    SC_SAFE_LOCK_DATA& state = stateOf(character);
    const bool isQuestion = conf(table::safe_lock_question_cfg).find(request.question_id) != nullptr;
    const bool isAnswer = !request.answer.empty() && Utf8::length(request.answer) <= LONGEST_ANSWER;
    // An existing password cannot be replaced here; that takes onModify() and the right answer, or
    // onClear() first.
    if (state.has_password == ON || !isPassword(request.password) || !isQuestion || !isAnswer)
        return session.send(SC_SET_SAFE_PASSWORD{REFUSED});
    secretsOf(character) = {.password = digestOf(character, request.password),
                            .question_id = request.question_id,
                            .answer = digestOf(character, request.answer)};
    // Setting a password does not engage the lock. It stays open until the client sends CS_LOCK.
    state.has_password = ON;
    state.question_id = request.question_id;
    session.send(SC_SET_SAFE_PASSWORD{SUCCESS});
    sendState(session);
}

// Comes before any comparison, so that during the wait even a right secret is turned away and
// nothing is counted. A character without an entry has no wrong tries behind him.
bool SafetyLock::mayTry(Session& session, int requestId) {
    const auto tries = _tries.find(session.character->id());
    if (tries == _tries.end() || _server.now() >= tries->second.waitUntil) return true;
    session.refuse(requestId, text::GemTooQuick);
    return false;
}

// Passwords and answers share one count, kept by character id, so it outlives the session. One
// right secret of either kind erases it.
void SafetyLock::countTry(Session& session, bool isRight) {
    const std::string& id = session.character->id();
    if (isRight) {
        _tries.erase(id);
        return;
    }
    Tries& tries = _tries[id];
    if (++tries.wrong < WRONG_TRIES_ALLOWED) return;
    // Replacing the whole entry also sets the count back to 0, so five new tries begin after the
    // wait. A fifth wrong guess at time 1000 closes the lock to guesses until 1060.
    tries = {.waitUntil = _server.now() + TRIES_WAIT};
}

void SafetyLock::onModify(Session& session, const CS_MODIFY_SAFE_PASSWORD& request) {
    Character& character = *session.character;
    if (!mayTry(session, CS_MODIFY_SAFE_PASSWORD::ID)) return;
    const bool isAnswer = isAnswerOf(character, request.answer);
    countTry(session, isAnswer);
    // The answer has been counted by now, so a right answer with a malformed new password is
    // refused without costing a try.
    if (!isAnswer || !isPassword(request.password)) return session.send(SC_MODIFY_SAFE_PASSWORD{REFUSED});
    secretsOf(character).password = digestOf(character, request.password);
    session.send(SC_MODIFY_SAFE_PASSWORD{SUCCESS});
}

void SafetyLock::onClear(Session& session, const CS_CLEAR_SAFE_PASSWORD& request) {
    Character& character = *session.character;
    if (!mayTry(session, CS_CLEAR_SAFE_PASSWORD::ID)) return;
    const bool isAnswer = isAnswerOf(character, request.answer);
    countTry(session, isAnswer);
    if (!isAnswer) return session.send(SC_CLEAR_SAFE_PASSWORD{REFUSED});
    secretsOf(character) = {};
    SC_SAFE_LOCK_DATA& state = stateOf(character);
    // The ticked kinds survive the clearing, while the password flag, the question and the engaged
    // lock return to their defaults. The new value is built in full before it is assigned, so
    // taking the list out of the old one is sound.
    state = {.funcs = std::move(state.funcs)};
    session.send(SC_CLEAR_SAFE_PASSWORD{SUCCESS});
    sendState(session);
}

void SafetyLock::onUnlock(Session& session, const CS_UNLOCK& request) {
    Character& character = *session.character;
    SC_SAFE_LOCK_DATA& state = stateOf(character);
    if (!mayTry(session, CS_UNLOCK::ID)) return;
    // The flag is tested first, so without a password there is nothing to compare and the request
    // counts as a wrong try.
    const bool isRight = state.has_password == ON &&
                         ZV::isSameDigest(digestOf(character, request.password), secretsOf(character).password);
    countTry(session, isRight);
    if (!isRight) return session.send(SC_UNLOCK{REFUSED});
    state.is_locked = 0;
    session.send(SC_UNLOCK{SUCCESS});
    sendState(session);
}

void SafetyLock::onLock(Session& session, const CS_LOCK&) {
    SC_SAFE_LOCK_DATA& state = stateOf(*session.character);
    // Without a password the lock could be engaged but not opened again by onUnlock().
    if (state.has_password != ON) return session.send(SC_LOCK{REFUSED});
    state.is_locked = ON;
    session.send(SC_LOCK{SUCCESS});
    sendState(session);
}

// The kinds guarded are chosen while the lock is open.
void SafetyLock::onModifyFunc(Session& session, const CS_MODIFY_SAFE_FUNC& request) {
    SC_SAFE_LOCK_DATA& state = stateOf(*session.character);
    const SafetyLockFuncEntry& asked = request.func;
    const bool isKind = conf(table::safe_lock_func_cfg).find(asked.id) != nullptr;
    // An engaged lock refuses changes, or a player could untick a kind instead of giving the
    // password. A refusal echoes the entry asked for.
    if (state.is_locked == ON || !isKind || (asked.status != ON && asked.status != 0))
        return session.send(SC_MODIFY_SAFE_FUNC{.result = REFUSED, .func = asked});
    // One entry per kind: a known kind is overwritten, also when it is unticked, and only a new
    // one is appended.
    const auto found = std::ranges::find(state.funcs, asked.id, &SafetyLockFuncEntry::id);
    if (found == state.funcs.end()) {
        state.funcs.push_back(asked);
    } else {
        *found = asked;
    }
    session.send(SC_MODIFY_SAFE_FUNC{.result = SUCCESS, .func = asked});
}

}  // namespace dev
