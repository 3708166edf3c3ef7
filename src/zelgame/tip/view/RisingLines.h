// Lines that rise one after another, stay a moment and fade. Each pushes up the one before it and removes the one
// before that.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"

class RisingLines : public Owner {
public:
    /// Fills a fresh copy of the pattern.
    using Filler = std::function<void(Ptr<zel::Widget>)>;

    /// The pattern is hidden; its copies start where it lies.
    RisingLines(Ptr<zel::Widget> pattern, float riseDistance, float pushDistance);

    /// Dropped when too many are waiting. A line with a key can be withdrawn by it.
    void enqueue(Filler fill, std::string key = {});
    /// At once, whatever is waiting.
    void start(const Filler& fill);
    void clear();
    /// The lines of this key, waiting or shown, go at once: what they said no longer holds.
    void withdraw(const std::string& key);
    /// Nothing waits and every line has faded.
    bool isIdle() const;

private:
    enum class State { Rising, Risen, BeingPushed, Pushed };

    struct Line {
        Weak<zel::Widget> widget;
        State state = State::Rising;
        std::string key;
    };
    struct Waiting {
        Filler fill;
        std::string key;
    };

    void startNext();
    void start(const Filler& fill, std::string key);
    void thinOut();
    engine::Action changeState(Ptr<zel::Widget> widget, State state);

    Weak<zel::Widget> _pattern;
    float _riseDistance;
    float _pushDistance;
    std::deque<Waiting> _waiting;
    std::vector<Line> _lines;
    bool _isStartTaken = false;
};
