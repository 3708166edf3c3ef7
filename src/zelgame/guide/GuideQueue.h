// The guides that start while another one runs. They wait for their turn in the order in which they came, so that the
// player follows one guide at a time and only one mask ever lies on the screen.
#pragma once

#include <deque>
#include <optional>

#include "platform/base/Owner.h"

namespace zel {
class Widget;
}

/// A start of a guide as it was asked for, to be made when its turn comes.
struct HeldGuide {
    Weak<zel::Widget> node;
    /// Whether it points at a widget: one that has gone by its turn takes the guide with it.
    bool hasNode = false;
    int guideId = 0;
    int step = 1;
    /// Its place in the order of the game's offers: guides wait in it, whenever each was asked to start.
    int turn = 0;
    /// Whether an opening announced it: it waits for the openings announced before it.
    bool isAnnounced = false;
    /// Whether what it leads to is still there by its turn, as a companion to fit; none: always.
    bool (*isStillDue)() = nullptr;
};

class GuideQueue {
public:
    /// Takes its place by its turn. A guide that already waits keeps its place; a second start of it is dropped.
    void hold(HeldGuide start);
    /// The first that can still start, leaving out those whose widget or subject has gone.
    std::optional<HeldGuide> takeNext();
    /// The same, left in its place.
    std::optional<HeldGuide> peekNext();
    /// Whether the first that can still start points at a widget.
    bool isNextAtWidget();
    bool isEmpty() const { return _waiting.empty(); }
    void clear() { _waiting.clear(); }

private:
    /// Those at the front whose widget, or what they lead to, has gone by their turn.
    void dropGone();

    std::deque<HeldGuide> _waiting;
};
