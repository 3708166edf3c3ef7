// One run of the game. It owns every service, controller and window; a restart, like each test, makes a new one.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Owner.h"

// Nearly every file includes this one, so it only names the services: include the header of the one you use.
class Async;
class Audio;
class Clock;
class EventBus;
class FileSystem;
class ModuleManager;
class Network;
class Preferences;
class Profiler;
class Random;
class RunObjects;
class Sqlite;
class Timer;
class TimerManager;
struct Config;
struct GameHooks;
struct Host;

class GameMode : public Owner {
public:
    /// There is one at a time. The host outlives it.
    explicit GameMode(const Host& host);
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;
    ~GameMode();

    const Host& host() const { return _host; }
    const Clock& clock() const;
    const FileSystem& files() const;
    Preferences& preferences();
    Random& random();
    /// The build settings.
    Config& config();
    GameHooks& hooks();

    Timer& timer();
    TimerManager& timerManager();
    Async& async();
    Audio& audio();
    Profiler& profiler();
    Sqlite& sqlite();
    Network& network();
    EventBus& eventBus();
    RunObjects& runObjects();
    ModuleManager& modules();

    /// Starts a module's controller unless it runs already.
    void initController(std::string_view moduleName);

    // These reach every started controller, in start order.
    void disconnect();
    void reconnect();
    /// Also closes all windows and silences the game.
    void doBackLogin();
    void reStartGame();
    void sysytemReset();

    void update(double delta);

private:
    struct Services;

    /// Makes `game()` answer from before the first service is made until the last has gone.
    struct Running {
        explicit Running(GameMode& mode);
        ~Running();
    };

    const Host& _host;
    Running _running{*this};
    std::unique_ptr<Services> _services;
};

/// Throws when no game runs.
GameMode& game();
