// The game side of the development server, without sockets: sessions in, packets to topics, packets out.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/server/CannedReplies.h"
#include "devserver/server/CharacterStore.h"
#include "devserver/server/Interval.h"
#include "devserver/server/Session.h"
#include "devserver/web/AccountRoll.h"
#include "devserver/web/PayDesk.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Random.h"
#include "platform/base/Signal.h"

class FileSystem;
class TableStore;

namespace dev {

class Server;

/// One subject that the server plays out, such as the bag. Its constructor says what it answers; topics/Topics.cpp
/// lists them all.
class Topic : public Owner {
public:
    explicit Topic(Server& server) : _server(server) {}
    virtual ~Topic() = default;

    /// A character is new: give it what it starts with.
    virtual void onCreate(Character&) {}
    /// Send this topic's share of the player's data, at an entry or a full resume.
    virtual void onEntry(Session&) {}
    /// The player is back after a short gap, with its client as it was.
    virtual void onResume(Session&) {}
    /// The player's connection has ended; nothing can be sent any more.
    virtual void onLeave(Session&) {}
    virtual void update(double /*dt*/) {}

protected:
    Server& _server;
};

struct ServerOptions {
    /// Where characters are saved; nowhere when empty.
    std::string dataFolder;
    /// Where the web port keeps the voices that players upload; no voice line is taken, nor a bot's sent, when empty.
    std::string voiceFolder;
    int bots = 0;
    std::uint64_t seed = 1;
    /// A new character is offered the main tasks, and sets out on them by itself.
    bool story = false;
    /// Generated listings of generated sellers that the market starts with.
    int marketListings = 0;
};

class Server {
public:
    /// Tables are read from the TableStore that is current now, also later while a client in the same process has
    /// a newer one.
    Server(const Clock& clock, const FileSystem& files, ServerOptions options);
    ~Server();

    Weak<Session> open(Session::Wire wire);
    void receive(Session& session, std::string_view bytes);
    /// For either side's end of the connection.
    void close(Session& session);
    void update(double dt);

    const ServerOptions& options() const { return _options; }
    const FileSystem& files() const { return _files; }
    /// The server time, in seconds since 1970: the machine's clock, and the jumps a game master made.
    double now() const { return _clock.unixSeconds() + static_cast<double>(_clockShift); }
    std::int64_t wholeNow() const { return static_cast<std::int64_t>(now()); }
    /// Seconds of the machine's steady clock, for spans that a game master's jump of the server time leaves alone,
    /// such as how long a question waits for its answer.
    double steadyNow() const { return _clock.steadySeconds(); }
    /// Only forward; ServerClock tells the players. Saved in the data folder: the characters keep the days that a
    /// jump brought them, so a restart on their data goes on from the moved time.
    void jumpClock(std::int64_t seconds);
    Random& random() { return _random; }
    CharacterStore& characters() { return _characters; }
    /// Shared with the web port, whose threads place the pay orders.
    const std::shared_ptr<PayDesk>& payDesk() const { return _payDesk; }
    /// Shared with the web port, whose threads list each account's character.
    const std::shared_ptr<AccountRoll>& accountRoll() const { return _accountRoll; }
    /// The sessions that have entered the game.
    std::vector<Ptr<Session>> players() const;
    /// The session of a character who plays now; none while he is away.
    Ptr<Session> playerOf(const std::string& characterId) const;

    enum class Access { Player, Anyone };

    /// Has a topic's method answer a request, in place of any canned reply. Several topics may hear one request.
    template <class TopicType, ZV::ClientPacket Request>
    void on(TopicType* topic, void (TopicType::*method)(Session&, const Request&), Access access = Access::Player) {
        const auto handle = [topic, method](Session& session, std::string_view body) {
            Request request;
            ensure(ZV::decode(body, request), std::string(Request::NAME) + " is malformed");
            (topic->*method)(session, request);
        };
        _handlers[Request::ID].push_back({access, handle});
    }

    /// Answers a request as if the session had sent it, for what the client asks on hearing of a change that the
    /// server has told it in another way.
    template <ZV::ClientPacket Request>
    void answerAsAsked(Session& session, const Request& request) {
        dispatch(session, {Request::ID, ZV::encode(request)});
    }

    void after(double seconds, Callback<> callback);

    template <class TopicType>
    void addTopic() {
        _topics.push_back(std::make_unique<TopicType>(*this));
    }
    /// In a topic's constructor, only those listed before it can be had.
    template <class TopicType>
    TopicType& topic() const {
        for (const auto& topic : _topics) {
            if (auto* found = dynamic_cast<TopicType*>(topic.get())) return *found;
        }
        fail("the topic is not listed, or is listed too late");
    }

    /// Has every topic give a new character what it starts with.
    void equipNewCharacter(Character& character);
    /// The session goes on without its data being sent again.
    void resume(Session& session);
    /// Has every topic send its data, followed by the canned entry packets.
    void sendPlayerData(Session& session);

private:
    struct Handler {
        Access access;
        std::function<void(Session&, std::string_view body)> handle;
    };

    void dispatch(Session& session, const ZV::Frame& request);
    void runDueCallbacks();
    void loadClockShift();

    const Clock& _clock;
    std::int64_t _clockShift = 0;
    const FileSystem& _files;
    TableStore& _tables;
    ServerOptions _options;
    Random _random;
    CharacterStore _characters;
    CannedReplies _canned;
    std::map<int, std::vector<Handler>> _handlers;
    std::multimap<double, Callback<>> _dueCallbacks;
    std::vector<std::unique_ptr<Session>> _sessions;
    std::vector<std::unique_ptr<Topic>> _topics;
    Interval _saveInterval;
    std::shared_ptr<PayDesk> _payDesk = std::make_shared<PayDesk>(_options.dataFolder);
    std::shared_ptr<AccountRoll> _accountRoll = std::make_shared<AccountRoll>();
};

/// Defined in topics/Topics.cpp.
void addAllTopics(Server& server);

}  // namespace dev
