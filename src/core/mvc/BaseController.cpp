/*
 * Keeps a list of guards, each pairing request ids with a function that frees something, and runs
 * those that a refusal concerns.
 */
#include "core/mvc/BaseController.h"

#include <algorithm>

#include "core/mvc/RequestLatch.h"
#include "platform/base/Guard.h"

void BaseController::gameStartCallback() {
    // Guarded one by one, so an error in one does not keep the call from the rest.
    for (const auto subController : _subControllers) guarded([&] { subController->gameStartCallback(); });
}

void BaseController::guardRequests(RequestLatch& latch, std::vector<int> requests, Callback<> onFreed) {
    auto free = [&latch, onFreed = std::move(onFreed)] {
        // A latch that is not held is left alone, and `onFreed` stays silent.
        if (!latch.isHeld()) return;
        latch.release();
        onFreed();
    };
    _guards.push_back({std::move(requests), std::move(free)});
}

void BaseController::guardRequests(RequestLatches& latches, std::vector<int> requests) {
    _guards.push_back({std::move(requests), [&latches] { latches.releaseAll(); }});
}

void BaseController::whenRequestsFreed(std::vector<int> requests, Callback<> free) {
    _guards.push_back({std::move(requests), [free = std::move(free)] { free(); }});
}

void BaseController::freeLatches(std::optional<int> refused) {
    for (const Guard& guard : _guards) {
        // Refusing 7 runs a guard of {5, 7} but skips one of {5}.
        if (refused && std::ranges::find(guard.requests, *refused) == guard.requests.end()) continue;
        guard.free();
    }
}
