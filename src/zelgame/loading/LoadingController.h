// Runs long work as steps, one a frame, behind the loading screen.
#pragma once

#include <optional>

#include "core/Async.h"
#include "core/GameHooks.h"
#include "core/mvc/BaseController.h"

class LoadingModel;

class LoadingController : public Controller<LoadingController, LoadingModel> {
public:
    void init() override;
    void backLogin() override;

    /// The first step runs at once. The screen closes at the end, whoever opened it. Simple: only a spinner shows.
    void startLoading(LoadingSteps steps, Callback<> onDone = {}, bool isSimple = false, bool hasNoView = false);
    AsyncTask startLoadingWithoutView(LoadingSteps steps, Callback<> onDone = {});

    /// Moves the bar of the loading screen, if that is open.
    void setLoadingPercent(std::optional<double> value, std::optional<double> maximum = {},
                           std::optional<bool> isAnimated = {}, std::optional<double> animationSeconds = {});

    void addPerloadFuncsForGameInit(LoadingSteps& steps);
    void addPerloadFuncsForGameStart(LoadingSteps& steps);

private:
    /// Owns the lists that are running.
    Owner _tasks;
};
