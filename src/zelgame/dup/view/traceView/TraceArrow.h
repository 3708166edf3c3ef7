// The arrow that points the player of a passed dungeon at a leave button. It waits, looking every 1.5 s, until no
// other window stands in front, and follows the leave button that shows when a panel slides out and back.
#pragma once

#include <optional>
#include <string_view>

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

class TraceArrow : public Owner {
public:
    /// The anchors.
    static constexpr int BOTTOM = 1;
    static constexpr int SIDE = 2;

    /// When the arrow may be placed.
    enum class Gate {
        Idle,          // no counted window is open, or only the exit count-down
        ExitTipsOnly,  // the exit count-down is the one counted window open
    };
    /// The dungeons' exit count-down.
    static constexpr std::string_view ExitTips = "DupExitTipsView";
    /// How it looks.
    struct Look {
        int textId = 0;
        /// 0 for the guide's own size.
        float height = 0;
        float width = 0;
    };

    /// `exitTips` names the count-down window that may stay open while the arrow is placed.
    explicit TraceArrow(Look look, Gate gate = Gate::Idle, std::string_view exitTips = ExitTips)
        : _look(look), _gate(gate), _exitTips(exitTips) {}
    /// A panel whose arrow looks or waits otherwise says so once it is made.
    void configure(Look look, Gate gate) {
        _look = look;
        _gate = gate;
    }

    void setAnchors(Ptr<zel::Widget> bottom, Ptr<zel::Widget> side);
    /// Starts waiting to place the arrow at that anchor, or at the other when that one has gone out of view by then; a
    /// call while it waits only changes the anchors.
    void add(Ptr<zel::Widget> bottom, Ptr<zel::Widget> side, int anchor);
    /// Moves a placed arrow to that anchor; nothing before it is placed.
    void update(int anchor);
    /// Stops waiting and takes a placed arrow away.
    void remove();
    bool isPlaced() const { return _placed.has_value(); }

private:
    bool mayPlace() const;
    void tick(int anchor);
    Ptr<zel::Widget> anchorOf(int anchor) const;
    void place(int anchor);

    Look _look;
    Gate _gate;
    std::string_view _exitTips;
    Ptr<zel::Widget> _bottom;
    Ptr<zel::Widget> _side;
    TimerId _timer = 0;
    std::optional<int> _placed;
};
