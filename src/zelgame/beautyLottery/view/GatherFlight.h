// The draw windows' animation round a result: the prize widgets gather at one point, shrinking, and a burst there
// opens the result window; when it closes they fly back to where they stood, and a draw again follows a moment later.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}  // namespace zel

class GatherFlight {
public:
    static constexpr double FLIGHT_SECONDS = 0.1;
    static constexpr float GATHERED_SCALE = 0.5F;
    /// The burst that opens the result window.
    static constexpr int BURST_EFFECT = 70117;
    /// After the last widget is back, before a draw again is sent.
    static constexpr double AGAIN_DELAY = 0.2;

    /// Puts each widget at its place, shown at full size; the first time, its place is remembered instead.
    void place(int number, Ptr<zel::Widget> widget);
    /// Every widget flies to `point` (in the parent's space) and hides; after the last, the burst plays once on
    /// `holder` at `offset`, and `onBurst` runs at its end.
    void gather(const std::vector<Ptr<zel::Widget>>& widgets, engine::Vec2 point, Ptr<zel::Widget> holder,
                engine::Vec2 offset, std::function<void()> onBurst);
    /// Every widget shows and flies back to its place; `onBack` runs a moment after the last has arrived.
    void flyBack(const std::vector<std::pair<int, Ptr<zel::Widget>>>& widgets, std::function<void()> onBack);
    bool isKnown(int number) const { return _places.contains(number); }
    void stop();

private:
    std::map<int, engine::Vec2> _places;
    Owner _steps;
};
