/*
 * Installs the game's loading hooks and runs lists of steps as coroutines owned by one member,
 * with or without the loading screen. With the screen, its maximum is the number of steps and each
 * finished step moves the bar. The preload lists themselves are built by PreLoadUtil.
 */
#include "zelgame/loading/LoadingController.h"

#include "core/startup/LoadingSteps.h"
#include "platform/base/Numbers.h"
#include "zelgame/loading/PreLoadUtil.h"
#include "zelgame/loading/view/LoadingView.h"

namespace {

void openLoadingScreen(int stepCount, bool isSimple) {
    const auto view = game().ui().open<LoadingView>();
    view->setMaximumValue(stepCount);
    view->setValue(0);
    view->setSimpleMode(isSimple);
}

}  // namespace

void LoadingController::init() {
    BaseController::init();
    GameHooks& hooks = game().hooks();
    hooks.startLoading = {this, &LoadingController::startLoading};
    hooks.addPerloadFuncsForGameInit = {this, &LoadingController::addPerloadFuncsForGameInit};
    hooks.addPerloadFuncsForGameStart = {this, &LoadingController::addPerloadFuncsForGameStart};
}

void LoadingController::backLogin() {
    // Both ways of loading run under this owner, so one call covers them.
    _tasks.dropCallbacks();
}

void LoadingController::startLoading(LoadingSteps steps, Callback<> onDone, bool isSimple, bool hasNoView) {
    Callback<void(int)> showProgress;
    if (!hasNoView) {
        // The steps are counted here because the lambda below moves them away.
        openLoadingScreen(countOf(steps), isSimple);
        showProgress = {this, [this](int doneCount) { setLoadingPercent(doneCount); }};
    }
    game().async().run({_tasks, [steps = std::move(steps), onDone = std::move(onDone), showProgress]() -> Coroutine {
                            co_await runLoadingSteps(steps, showProgress);
                            // Closed before onDone, so a loading screen that onDone opens stays
                            // up.
                            game().ui().close<LoadingView>();
                            onDone();
                        }});
}

// Leaves any open loading screen alone and returns the task to the caller.
AsyncTask LoadingController::startLoadingWithoutView(LoadingSteps steps, Callback<> onDone) {
    return game().async().run({_tasks, [steps = std::move(steps), onDone = std::move(onDone)]() -> Coroutine {
                                   co_await runLoadingSteps(steps);
                                   onDone();
                               }});
}

void LoadingController::setLoadingPercent(std::optional<double> value, std::optional<double> maximum,
                                          std::optional<bool> isAnimated, std::optional<double> animationSeconds) {
    const auto view = game().ui().findView<LoadingView>();
    if (!view) return;
    // The value comes last, so that it is applied under the new maximum and animation settings.
    // Arguments left empty keep what the view has.
    if (animationSeconds) view->setAnimSecond(*animationSeconds);
    if (isAnimated) view->setAnimEnabled(*isAnimated);
    if (maximum) view->setMaximumValue(*maximum);
    if (value) view->setValue(*value);
}

void LoadingController::addPerloadFuncsForGameInit(LoadingSteps& steps) {
    PreLoadUtil::addPerloadFuncsForGameInit(steps);
}

void LoadingController::addPerloadFuncsForGameStart(LoadingSteps& steps) {
    PreLoadUtil::addPerloadFuncsForGameStart(steps);
}
