#include "zelgame/guide/GuideQueue.h"

#include <algorithm>
#include <utility>

void GuideQueue::hold(HeldGuide start) {
    if (std::ranges::any_of(_waiting, [&start](const HeldGuide& held) { return held.guideId == start.guideId; }))
        return;
    _waiting.push_back(std::move(start));
}

std::optional<HeldGuide> GuideQueue::takeNext() {
    while (!_waiting.empty()) {
        HeldGuide next = std::move(_waiting.front());
        _waiting.pop_front();
        if (!next.hasNode || next.node.get()) return next;
    }
    return std::nullopt;
}
