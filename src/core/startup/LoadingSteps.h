// Long work as a list of steps that run one a frame.
#pragma once

#include "core/Async.h"
#include "core/GameHooks.h"

/// Runs the first step at once and ends a frame after the last. A step that throws is counted like the others.
Coroutine runLoadingSteps(LoadingSteps steps, Callback<void(int doneCount)> onProgress = {});
