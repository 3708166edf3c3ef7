#include "core/GameMode.h"

#include "core/Async.h"
#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/Host.h"
#include "core/Profiler.h"
#include "core/Sqlite.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/base/RunObjects.h"
#include "core/managers/TableStore.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/ModuleManager.h"
#include "core/net/Network.h"
#include "core/sdk/Sdk.h"
#include "platform/base/Guard.h"
#include "platform/base/Random.h"
#include "platform/net/Http.h"

namespace {

Ptr<GameMode> runningGame;

}  // namespace

/// A service may use those above it, and is destroyed before them. Its constructor cannot use `game()` yet.
struct GameMode::Services {
    explicit Services(const Host& given) : host(given) {}

    const Host& host;
    Config config = host.config;
    Random random{host.randomSeed};
    GameHooks hooks;
    TableStore tables{host.files, &hooks.getMainPlayerName};
    Profiler profiler{config, host.clock, hooks};
    EventBus eventBus;
    RunObjects runObjects;
    TimerManager timerManager;
    Timer timer;
    Async async;
    Sqlite sqlite;
    Network network{host.transport, host.clock};
    ModuleManager modules{host.modules, runObjects};
};

GameMode& game() {
    return *runningGame;
}

GameMode::Running::Running(GameMode& mode) {
    ensure(!runningGame, "a game is running already");
    runningGame = &mode;
}

GameMode::Running::~Running() {
    runningGame = nullptr;
}

GameMode::GameMode(const Host& host) : _host(host), _services(std::make_unique<Services>(host)) {
    network().init();
    Sdk::get().init();
}

GameMode::~GameMode() {
    // What features own goes first, while every service still answers.
    retire();
    modules().stopAll();
    runObjects().destroyAdopted();
}

// clang-format off
const Clock& GameMode::clock() const { return _host.clock; }
const FileSystem& GameMode::files() const { return _host.files; }
Preferences& GameMode::preferences() { return _host.preferences; }
Random& GameMode::random() { return _services->random; }
Config& GameMode::config() { return _services->config; }
GameHooks& GameMode::hooks() { return _services->hooks; }
Timer& GameMode::timer() { return _services->timer; }
TimerManager& GameMode::timerManager() { return _services->timerManager; }
Async& GameMode::async() { return _services->async; }
Audio& GameMode::audio() { return Audio::get(); }
Profiler& GameMode::profiler() { return _services->profiler; }
Sqlite& GameMode::sqlite() { return _services->sqlite; }
Network& GameMode::network() { return _services->network; }
EventBus& GameMode::eventBus() { return _services->eventBus; }
RunObjects& GameMode::runObjects() { return _services->runObjects; }
ModuleManager& GameMode::modules() { return _services->modules; }
// clang-format on

void GameMode::initController(std::string_view moduleName) {
    modules().initController(moduleName);
}

void GameMode::disconnect() {
    modules().broadcast(&BaseController::disconnect);
}

void GameMode::reconnect() {
    modules().broadcast(&BaseController::reconnect);
}

void GameMode::doBackLogin() {
    modules().broadcast(&BaseController::backLogin);
}

void GameMode::reStartGame() {
    modules().broadcast(&BaseController::reStartGame);
}

void GameMode::sysytemReset() {
    modules().broadcast(&BaseController::onSysytemReset);
}

void GameMode::update(double delta) {
    network().update();
    _host.http.update();
    timerManager().update(delta);
    async().update(delta);
    timer().update(delta);
}
