/*
 * Runs sessions and topics on the caller's thread of control: `receive` cuts bytes into frames,
 * and `dispatch` hands each to the topics' handlers or, where none is registered, to the canned
 * replies. `update` drives time: it frees ended sessions, runs due callbacks, updates the topics
 * and saves the players at intervals. Ending a session only retires it, and its memory goes at the
 * next update.
 */
#include "devserver/server/Server.h"

#include "core/managers/TableStore.h"
#include "devserver/server/SavedFile.h"
#include "platform/base/Process.h"

namespace dev {
namespace {

constexpr double SAVE_INTERVAL = 10;
constexpr const char* CLOCK_FILE = "clock.store";

}  // namespace

Server::Server(const Clock& clock, const FileSystem& files, ServerOptions options)
    : _clock(clock),
      _files(files),
      _tables(TableStore::current()),
      _options(std::move(options)),
      _random(_options.seed),
      _characters(_options.dataFolder),
      _canned(programFolder() + "../devserver/protocol", programFolder() + "../devserver/replies") {
    // Before the topics, so that their constructors already read the moved time from `now()`.
    loadClockShift();
    addAllTopics(*this);
}

void Server::jumpClock(std::int64_t seconds) {
    // A negative jump counts as 0, which keeps the server time from going back.
    _clockShift += std::max<std::int64_t>(seconds, 0);
    SavedFile::save(_options.dataFolder, CLOCK_FILE, {{"shift", _clockShift}});
}

void Server::loadClockShift() {
    SavedFile::load(_options.dataFolder, CLOCK_FILE, [this](const nlohmann::json& saved) {
        _clockShift = std::max<std::int64_t>(saved.at("shift").get<std::int64_t>(), 0);
    });
}

Server::~Server() {
    // The topics still exist here, as members are destroyed after this body, so each can hear
    // `onLeave`. `close` does not erase from `_sessions`, which keeps this loop valid.
    for (const auto& session : _sessions) close(*session);
}

Weak<Session> Server::open(Session::Wire wire) {
    return _sessions.emplace_back(std::make_unique<Session>(std::move(wire))).get();
}

void Server::receive(Session& session, std::string_view bytes) {
    const TableStore::Reading reading(_tables);
    session._reader.append(bytes);
    // A handler may close the session, and the frames behind that request are then left unread.
    while (!session.isRetired()) {
        const auto request = session._reader.next();
        if (!request) break;
        guarded([&] { dispatch(session, *request); });
    }
    if (session._reader.isBroken()) close(session);
}

void Server::dispatch(Session& session, const ZV::Frame& request) {
    if (const auto handlers = findIn(_handlers, request.id)) {
        for (const Handler& handler : *handlers) {
            // Before the entry into the game only handlers for `Anyone` run. A request that has
            // handlers gets no canned reply, even when all of them are passed over.
            if (session.character || handler.access == Access::Anyone) handler.handle(session, request.body);
        }
    } else if (session.character) {
        for (const auto& reply : _canned.answer(request, wholeNow())) session.sendEncoded(reply.id, reply.body);
    }
}

void Server::close(Session& session) {
    if (session.isRetired()) return;
    const TableStore::Reading reading(_tables);
    session.retire();
    // The session is left with a wire that does nothing, so what a topic sends in `onLeave` goes
    // nowhere.
    std::exchange(session._wire, {[](std::string) {}, [] {}}).close();
    if (!session.character) return;
    for (const auto& topic : _topics) guarded([&] { topic->onLeave(session); });
    _characters.save(*session.character);
}

void Server::update(double dt) {
    const TableStore::Reading reading(_tables);
    // Sessions are freed here rather than in `close`, which can run inside a handler that still
    // uses the session.
    std::erase_if(_sessions, [](const auto& session) { return session->isRetired(); });
    runDueCallbacks();
    for (const auto& topic : _topics) guarded([&] { topic->update(dt); });
    if (!_saveInterval.passed(dt, SAVE_INTERVAL)) return;
    for (const auto session : players()) _characters.save(*session->character);
}

void Server::after(double seconds, Callback<> callback) {
    _dueCallbacks.emplace(_clock.steadySeconds() + seconds, std::move(callback));
}

void Server::runDueCallbacks() {
    const double now = _clock.steadySeconds();
    // A callback that calls `after(0, ...)` gets a time not below `now`, so it waits for the next
    // update instead of keeping this loop going.
    while (!_dueCallbacks.empty() && _dueCallbacks.begin()->first < now) {
        guarded(_dueCallbacks.extract(_dueCallbacks.begin()).mapped());
    }
}

std::vector<Ptr<Session>> Server::players() const {
    std::vector<Ptr<Session>> players;
    for (const auto& session : _sessions) {
        if (session->character && !session->isRetired()) players.emplace_back(session);
    }
    return players;
}

Ptr<Session> Server::playerOf(const std::string& characterId) const {
    for (const auto& session : _sessions) {
        if (session->character && !session->isRetired() && session->character->id() == characterId)
            return session.get();
    }
    return nullptr;
}

void Server::equipNewCharacter(Character& character) {
    // Not guarded, unlike the other rounds of the topics: if one throws, the character is not
    // saved half equipped.
    for (const auto& topic : _topics) topic->onCreate(character);
    _characters.save(character);
}

void Server::resume(Session& session) {
    for (const auto& topic : _topics) guarded([&] { topic->onResume(session); });
}

void Server::sendPlayerData(Session& session) {
    for (const auto& topic : _topics) guarded([&] { topic->onEntry(session); });
    for (const auto& packet : _canned.atEntry(wholeNow())) session.sendEncoded(packet.id, packet.body);
}

}  // namespace dev
