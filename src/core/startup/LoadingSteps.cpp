/*
 * Runs each step under a guard, reports the new count, then yields for a frame.
 */
#include "core/startup/LoadingSteps.h"

#include "platform/base/Guard.h"

Coroutine runLoadingSteps(LoadingSteps steps, Callback<void(int)> onProgress) {
    int doneCount = 0;
    for (const Callback<>& step : steps) {
        guarded(step);
        onProgress(++doneCount);
        co_await Async::pause();
    }
}
