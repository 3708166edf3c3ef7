/*
 * Drives start-up as a chain of callbacks. begin() waits for the logos, checkHotUpdate() starts
 * the few modules needed early, and onHotUpdateFinish() queues the configs, the controllers and
 * the game's own steps before the login view opens. Later the GAME_START event begins a second
 * round of loading, which ends in finishGameStart(). Both rounds go through load(), which uses the
 * game's loading screen if there is one.
 */
#include "core/startup/Startup.h"

#include "core/Audio.h"
#include "core/Config.h"
#include "core/CoreEvents.h"
#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/ResourceLoader.h"
#include "core/mvc/ModuleManager.h"
#include "core/startup/LoadingSteps.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Guard.h"
#include "platform/ui/WidgetManager.h"

namespace {

/// A table may lack the early modules, as that of a test does.
void startEarlyModule(std::string_view name) {
    if (game().modules().hasModule(name)) game().initController(name);
}

}  // namespace

void Startup::begin() {
    constexpr double DELAY_WITHOUT_LOGO = 0.01;
    EventBus::get().addEventListener<Event::GAME_START>(this, &Startup::onGameStart);

    const auto root = game().scene().getNode();
    const bool showsLogo = game().config().ShowLogo;
    const auto handOver = [this] {
        WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_OPEN);
        _splash.hideLogo();
        checkHotUpdate();
    };
    // The hand-over is delayed even without a logo, so begin() returns before the hot update check
    // starts.
    performWithDelay(root, {this, handOver}, showsLogo ? Splash::getLogoTime() : DELAY_WITHOUT_LOGO);
    if (showsLogo) _splash.showLogo(*root);
}

void Startup::checkHotUpdate() {
    for (const auto* name : {"Tip", "HotUpdate", "Setting"}) startEarlyModule(name);
    zel::WidgetManager::get().setDefaultFontName("fonts/default.TTF");
    zel::WidgetManager::get().setUseDefaultFontOnly(true);
    // With a hook, start-up goes on only when the hook calls back; without one it continues at
    // once.
    if (!game().hooks().checkHotUpdate) return onHotUpdateFinish();
    game().hooks().checkHotUpdate({this, &Startup::onHotUpdateFinish});
}

void Startup::onHotUpdateFinish() {
    startEarlyModule("Loading");
    LoadingSteps steps;
    // Order matters here: configs load before any controller of this list is initialised, the
    // game's own steps follow, and finishInit comes last so that login opens on a finished set-up.
    steps.emplace_back(this, [] { ConfigManager::preloadConfigs(); });
    for (const std::string_view name : game().modules().getModuleNames()) {
        steps.emplace_back(this, [name] { game().initController(name); });
    }
    // If the hook throws, the steps it has added so far stay in the list and loading still goes
    // ahead.
    guarded([&] { game().hooks().addPerloadFuncsForGameInit(steps); });
    steps.emplace_back(this, &Startup::finishInit);
    ResourceLoader::enableFastMode(true);
    load(std::move(steps), {});
}

void Startup::finishInit() {
    game().hooks().openLoginView();
    // Set after the view has opened, so an exception from openLoginView leaves it false.
    _initCompleted = true;
}

void Startup::onGameStart() {
    const GameHooks& hooks = game().hooks();
    LoadingSteps steps;
    guarded([&] { hooks.addPerloadFuncsForGameStart(steps); });
    for (const auto controller : game().modules().getStarted()) {
        // Each started controller gets a step of its own, so their callbacks are spread over
        // frames and one that throws does not stop the next.
        steps.emplace_back(controller.get(), &BaseController::gameStartCallback);
    }
    // The bar is full for a frame before the screen goes.
    steps.emplace_back();

    const bool showsStory = hooks.isCreatePlayerDramaTriggered() && hooks.isShowCreatePlayerDrama();
    // Hidden for the length of the loading; finishGameStart shows it again.
    hooks.setSkipVisible(false);
    load(std::move(steps), {this, &Startup::finishGameStart}, showsStory, hooks.isExamineCreateView());
}

void Startup::finishGameStart() {
    // Guarded so that a failing listener cannot keep the skip control hidden or the map silent.
    guarded([] { fireGlobalEvent(Event::LoadGameSceneComplete{}); });
    game().hooks().setSkipVisible(true);
    if (game().hooks().getMainPlayerMapId) game().audio().playMapMusic(game().hooks().getMainPlayerMapId());
}

void Startup::load(LoadingSteps steps, Callback<> onDone, bool isSimple, bool hasNoView) {
    // The hook takes over both the steps and the final callback. The two flags matter only to it:
    // the plain run below shows no view and ignores them.
    if (game().hooks().startLoading) {
        return game().hooks().startLoading(std::move(steps), std::move(onDone), isSimple, hasNoView);
    }
    // The lambda owns the steps and the callback, because load() returns while the coroutine is
    // still waiting between frames.
    game().async().run({this, [steps = std::move(steps), onDone = std::move(onDone)]() -> Coroutine {
                            co_await runLoadingSteps(steps);
                            onDone();
                        }});
}
