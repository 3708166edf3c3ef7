/*
 * Listens to a list's scroll events and calls back when little is left below, subject to the page
 * check and the throttle.
 */
#include "zelgame/common/NextPageTrigger.h"

#include "core/GameMode.h"
#include "core/Timer.h"

void NextPageTrigger::bind(zel::ScrollView& list, Callback<> next, Options options) {
    for (Connection& connection : _connections) connection.disconnect();
    _connections.clear();
    _next = std::move(next);
    _options = std::move(options);
    // Also drops the pending release, which could otherwise lift a block set after this binding.
    unblock();
    for (const auto event : _options.nearEnd) {
        _connections.push_back(
            list.subscribeEvent(event, {*this, [this, &list](const zel::WidgetEvent&) { onScrolled(list, false); }}));
    }
    if (_options.onBottom) {
        _connections.push_back(list.subscribeEvent(
            zel::ScrollToBottom, {*this, [this, &list](const zel::WidgetEvent&) { onScrolled(list, true); }}));
    }
}

void NextPageTrigger::unblock() {
    _blocking.dropCallbacks();
    _isBlocked = false;
}

void NextPageTrigger::onScrolled(zel::ScrollView& list, bool atBottom) {
    // With a view of 600, a remainder of 599 fires and one of 600 does not.
    if (atBottom || list.getRemainingLength() < list.getViewLength()) fire();
}

void NextPageTrigger::fire() {
    // Asked before the throttle, so a refusal does not start the two-second wait.
    if (_options.hasNextPage && !_options.hasNextPage()) return;
    if (_options.throttled) {
        if (_isBlocked) return;
        _isBlocked = true;
        game().timer().delayCallback(REQUEST_INTERVAL, {_blocking, [this] { _isBlocked = false; }});
    }
    _next();
}
