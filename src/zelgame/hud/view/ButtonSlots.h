// The places of a group of function buttons, which the open ones fill without gaps.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/Widget.h"

class ButtonSlots {
public:
    /// The slots are where the layout has these buttons, which are hidden.
    ButtonSlots(Ptr<zel::Widget> holder, std::span<const int> order);

    /// Empty when the holder has none, and logged too for a number that is no button's.
    static Ptr<zel::Widget> findButton(Ptr<zel::Widget> holder, int btnId);
    /// Whether a button that is switched on carries a red dot.
    static bool hasRedDot(Ptr<zel::Widget> holder);
    /// The first step of the guide that a function's unlock starts; 0 for none.
    static int guideOf(int funcId);

    std::span<const int> getOrder() const { return _order; }
    /// Shows these alone. One that showed already slides to its slot.
    void show(const std::vector<int>& btnIds);

private:
    Ptr<zel::Widget> _holder;
    std::span<const int> _order;
    std::vector<engine::Vec2> _slots;
    std::vector<int> _shown;
};
