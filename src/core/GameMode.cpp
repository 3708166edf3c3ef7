/*
 * Builds, drives and tears down one run of the game. The constructor registers the run for
 * `game()`, makes the services in the order of their declaration, and then ties them to the
 * director's signals and scheduler. From there the director's loop calls `update`, which moves the
 * network, HTTP, timers and async work along. Events that concern the modules go out as broadcasts
 * to the controllers. The destructor first takes down what features own, and only then lets the
 * services go in reverse order.
 */
#include "core/GameMode.h"

#include "core/Async.h"
#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameScene.h"
#include "core/Host.h"
#include "core/Profiler.h"
#include "core/Sqlite.h"
#include "core/Timer.h"
#include "core/WordFilters.h"
#include "core/base/EventBus.h"
#include "core/base/RunObjects.h"
#include "core/base/Stage.h"
#include "core/debug/ErrorOverlay.h"
#include "core/managers/ResourceLoader.h"
#include "core/managers/TableStore.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/ModuleManager.h"
#include "core/net/Network.h"
#include "core/sdk/Sdk.h"
#include "core/startup/Startup.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetFeedback.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "platform/base/Random.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/ui/WidgetManager.h"

namespace {

// Set and cleared by `Running` alone, so it is null between two runs.
Ptr<GameMode> runningGame;

}  // namespace

/// A service may use those above it, and is destroyed before them. Its constructor cannot use `game()` yet.
struct GameMode::Services {
    explicit Services(const Host& given) : host(given) {}

    // Stands first because the initializers below read it, and members are initialized in the
    // order they are declared.
    const Host& host;
    Config config = host.config;
    Random random{host.randomSeed};
    GameHooks hooks;
    // Takes the address of a member of `hooks`, so `hooks` has to stay above it.
    TableStore tables{host.files, &hooks.getMainPlayerName};
    Profiler profiler{config, host.clock, hooks};
    EventBus eventBus;
    RunObjects runObjects;
    TimerManager timerManager;
    Async async;
    Sqlite sqlite;
    Network network{host.transport, host.clock};
    ModuleManager modules{host.modules, runObjects};
    // The window size comes from a static function of `Stage`, because the stage itself is built
    // from this director and does not exist yet.
    engine::Director director{
        host.files,
        host.clock,
        {.window = host.window, .size = Stage::windowSizeFor(config), .loaderThreads = host.loaderThreads}};
    Timer timer{director.scheduler()};
    Stage stage{config, director};
    GameScene scene{stage, director};
    UI ui{modules.getViewList()};
    WidgetFeedback feedback{zel::WidgetManager::get().GlobalEventSet(), toInt<std::int64_t>(host.clock.unixSeconds())};
    Startup startup;
    // Made last and destroyed first, so a message it passes on finds the other services alive. It
    // looks the run up through `game()` at the time of the message.
    ErrorListener errors{[](const std::string& message) { game().reportError(message); }};
};

GameMode& game() {
    return *runningGame;
}

GameMode::Running::Running(GameMode& mode) {
    // If this throws, the destructor of `Running` does not run, so the first game stays
    // registered.
    ensure(!runningGame, "a game is running already");
    runningGame = &mode;
}

GameMode::Running::~Running() {
    runningGame = nullptr;
}

// `_running` is not in this list, yet it is initialized between the two, since it is declared
// between them. `_services` is still unset while the services are being made, so the accessors
// that go through it work only from the constructor's body on.
GameMode::GameMode(const Host& host) : _host(host), _services(std::make_unique<Services>(host)) {
    Logger::setVerbose(config().Debug);
    director().setFrameRate(config().FPS);
    ResourceLoader::initParams();
    director().scheduler().schedule({this, &GameMode::update});
    director().onAfterUpdate.connect({&ui(), &UI::freeDestroyed});
    director().onEnterBackground.connect({this, &GameMode::applicationDidEnterBackground});
    director().onEnterForeground.connect({this, &GameMode::applicationWillEnterForeground});
    director().onResize.connect({this, [this] { stage().setDirty("orientation"); }});

    network().init();
    Sdk::get().init();
    // iOS ends programs that hold much memory, so no animation is kept there once it is out of use.
    if (Sdk::get().isIos) engine::CSpriteManager::get().setMemoryBudgetForMB(0);
    // A word list that cannot be read is logged and does not stop the run.
    if (!WordFilters::get().wordFilterUtil.loadKeywordsFromFile(files(), "filterWord.txt", "\n")) {
        log_warn("cannot read filterWord.txt");
    }
    zel::WidgetManager::get().loadUIResourceConfig(UI_RESOURCE_FILE);
    // Comes last: the scene's `start` reaches the settings, hooks and timers through `game()`,
    // which needs `_services` to be set and the steps above to be done.
    scene().start();
}

GameMode::~GameMode() {
    // What features own goes first, while every service still answers.
    retire();
    ui().destroyAll();
    modules().stopAll();
    // Assigning an empty object drops the pending work now. Left to the destructor of `Services`,
    // its callbacks would outlive the services declared below it, such as the network and the UI.
    async() = Async();
    timerManager() = TimerManager();
    scene().getNode()->destroy();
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
UI& GameMode::ui() { return _services->ui; }
GameScene& GameMode::scene() { return _services->scene; }
Stage& GameMode::stage() { return _services->stage; }
engine::Director& GameMode::director() { return _services->director; }
engine::Size GameMode::getWinSize() const { return _services->director.getWinSize(); }
std::int64_t GameMode::preUIClickTime() const { return _services->feedback.getLastTouchTime(); }
bool GameMode::isInitCompleted() const { return _services->startup.isInitCompleted(); }
// clang-format on

void GameMode::launch() {
    _services->startup.begin();
}

// Only asks for the restart. The run stays whole until its owner destroys it, so this can be
// called from code that itself belongs to the run.
void GameMode::restartGame() {
    // The preferences belong to the host and outlive this run, so the mark is still there for the
    // next one.
    preferences().setBool("isRestart", true);
    preferences().flush();
    stage().closeTimer();
    _isRestartRequested = true;
    director().end();
}

void GameMode::applyTimeScale() {
    // Hands the value over once: after another change to `config().timeScale` this has to be
    // called again.
    director().scheduler().setTimeScale(config().timeScale);
}

void GameMode::initController(std::string_view moduleName) {
    modules().initController(moduleName);
}

void GameMode::disconnect() {
    modules().broadcast(&BaseController::disconnect);
}

void GameMode::reconnect() {
    // Goes before the broadcast, so that a controller which repeats a request in its `reconnect`
    // does not meet the latch of the lost one.
    modules().freeLatches();
    modules().broadcast(&BaseController::reconnect);
}

void GameMode::doBackLogin() {
    modules().freeLatches();
    // The controllers hear of it while their windows are still open; `clearAllUI` follows.
    modules().broadcast(&BaseController::backLogin);
    ui().clearAllUI();
    audio().stopAllEffects();
    audio().stopMusic();
}

void GameMode::refuseRequest(int packetId, const std::vector<std::string>& args) {
    modules().freeLatches(packetId);
    const auto owner = findIn(network().getCtrlDic(), packetId);
    // Two tests, as the packet may have no entry and an entry may hold no controller. In both
    // cases the refusal ends with the latches freed.
    if (owner && *owner) guarded([&] { (*owner)->onSCError(packetId, args); });
}

void GameMode::reStartGame() {
    modules().broadcast(&BaseController::reStartGame);
}

void GameMode::sysytemReset() {
    modules().broadcast(&BaseController::onSysytemReset);
}

void GameMode::update(double delta) {
    // What has arrived is taken in before timers and async work run, so their callbacks see this
    // frame's data. Neither network call takes `delta`; `Network` was given the host's clock
    // instead.
    network().update();
    _host.http.update();
    timerManager().update(delta);
    async().update(delta);
}

void GameMode::reportError(const std::string& message) {
    // Once the destructor has retired the run, errors are neither shown nor uploaded, since both
    // need parts that are being taken down.
    if (isRetired()) return;
    const std::string report = "\n\t" + message;
    // Only the overlay depends on the debug setting; the upload below happens either way.
    if (config().Debug) ErrorOverlay::showOn(director().getRunningScene(), getWinSize(), report);
    WebUtil::get().uploadError(report);
}

void GameMode::applicationDidEnterBackground() {
    audio().pauseAllEffects();
    audio().pauseMusic();
    // A phone may end the program without another word.
    preferences().flush();
}

void GameMode::applicationWillEnterForeground() {
    // Until startup has completed, nothing is resumed here.
    if (!isInitCompleted()) return;
    if (hooks().isAudioOn()) audio().resumeAllEffects();
    // Music has one condition more than effects. With both switched on but `isEnterGame` false,
    // the effects resume and this leaves the music paused.
    if (hooks().isMusicOn() && hooks().isEnterGame()) audio().resumeMusic();
}
