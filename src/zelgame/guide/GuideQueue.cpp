/*
 * Keeps held guide starts sorted by turn and discards stale ones only when they reach the front,
 * so `isEmpty` may still count some that can no longer start.
 */
#include "zelgame/guide/GuideQueue.h"

#include <algorithm>
#include <utility>

void GuideQueue::hold(HeldGuide start) {
    if (std::ranges::any_of(_waiting, [&start](const HeldGuide& held) { return held.guideId == start.guideId; }))
        return;
    // Equal turns keep their order of arrival: with 1, 3, 3 waiting, a new 3 goes last and a new 2
    // goes right after the 1.
    const auto place = std::ranges::upper_bound(_waiting, start.turn, {}, &HeldGuide::turn);
    _waiting.insert(place, std::move(start));
}

std::optional<HeldGuide> GuideQueue::peekNext() {
    dropGone();
    if (_waiting.empty()) return std::nullopt;
    return _waiting.front();
}

std::optional<HeldGuide> GuideQueue::takeNext() {
    dropGone();
    if (_waiting.empty()) return std::nullopt;
    HeldGuide next = std::move(_waiting.front());
    _waiting.pop_front();
    return next;
}

bool GuideQueue::isNextAtWidget() {
    dropGone();
    return !_waiting.empty() && _waiting.front().hasNode;
}

void GuideQueue::dropGone() {
    const auto isGone = [](const HeldGuide& held) {
        return (held.hasNode && !held.node.get()) || (held.isStillDue && !held.isStillDue());
    };
    while (!_waiting.empty() && isGone(_waiting.front())) _waiting.pop_front();
}
