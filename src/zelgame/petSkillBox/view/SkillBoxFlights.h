// The pictures that fly out of a xinfa box: the won skill to the depot, the chips to their counter.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

class SkillBoxFlights {
public:
    /// The flights are drawn over `layer`.
    explicit SkillBoxFlights(Ptr<zel::Widget> layer) : _layer(layer) {}

    /// Rises from the box while it fades in, waits, and flies to the depot; `onArrival` runs as it lands.
    void flySkill(int itemTid, Ptr<zel::Widget> from, Ptr<zel::Widget> depot, std::function<void()> onArrival);
    void flyChips(Ptr<zel::Widget> from, Ptr<zel::Widget> counter, std::function<void()> onArrival);
    /// Removes every picture still in flight; their arrivals never run.
    void clear();
    int inFlight() const { return static_cast<int>(_skills.size() + _chips.size()); }

private:
    Ptr<zel::Widget> launch(const std::string& picture, Ptr<zel::Widget> from, std::vector<Weak<zel::Widget>>& list);

    Ptr<zel::Widget> _layer;
    std::vector<Weak<zel::Widget>> _skills;
    std::vector<Weak<zel::Widget>> _chips;
    Owner _arrivals;
};
