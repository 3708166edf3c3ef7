// One run of the game. It owns every service, controller and window; a restart, like each test, makes a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

// Nearly every file includes this one, so it only names the services: include the header of the one you use.
class Async;
class Audio;
class Clock;
class EventBus;
class FileSystem;
class GameScene;
class ModuleManager;
class Network;
class Preferences;
class Profiler;
class Random;
class RunObjects;
class Sqlite;
class Stage;
class Timer;
class TimerManager;
class UI;
struct Config;
struct GameHooks;
struct Host;

namespace engine {
class Director;
}

class GameMode : public Owner {
public:
    static constexpr auto UI_RESOURCE_FILE = "ui/UIResource.config";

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

    UI& ui();
    GameScene& scene();
    Stage& stage();
    engine::Director& director();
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

    engine::Size getWinSize() const;
    engine::Size getFrameSize() const { return getWinSize(); }
    /// When a touch last began on a widget, in whole seconds of the calendar clock.
    std::int64_t preUIClickTime() const;

    /// Shows the logos. The director's frames then lead through the hot update and the loading to the login screen.
    void launch();
    bool isInitCompleted() const;
    /// Ends the run after this frame, and has the program begin a new one.
    void restartGame();
    bool isRestartRequested() const { return _isRestartRequested; }
    /// Runs the game at the speed of the setting `timeScale`.
    void applyTimeScale();

    /// Starts a module's controller unless it runs already.
    void initController(std::string_view moduleName);

    // These reach every started controller, in start order.
    void disconnect();
    /// Frees every guarded latch first, as does a return to login.
    void reconnect();
    /// Also closes all windows and silences the game.
    void doBackLogin();
    /// The server refused the request `packetId`: the latches that guard it are freed, then the controller that
    /// registered it hears of it in its `onSCError`.
    void refuseRequest(int packetId, const std::vector<std::string>& args);
    void reStartGame();
    void sysytemReset();

private:
    struct Services;

    /// Makes `game()` answer from before the first service is made until the last has gone.
    struct Running {
        explicit Running(GameMode& mode);
        ~Running();
    };

    void update(double delta);
    void reportError(const std::string& message);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    const Host& _host;
    bool _isRestartRequested = false;
    Running _running{*this};
    std::unique_ptr<Services> _services;
};

/// Throws when no game runs.
GameMode& game();
