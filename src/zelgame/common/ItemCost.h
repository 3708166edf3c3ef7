// The items that a step of some growth costs, and the ways in which windows show them.
#pragma once

#include <cstdint>
#include <string>

namespace layout {
struct ItemCostPanel;
}

struct ItemCost {
    /// How many the bag holds.
    std::int64_t held() const;
    bool isHeld() const { return held() >= count; }

    /// Fills an include of "item_cost_panel": the item's cell, its name and "held/needed".
    void show(const layout::ItemCostPanel& panel) const;
    /// The item's name in the colour of its quality, as rich text.
    std::string coloredName() const;
    void showTip() const;

    bool operator==(const ItemCost&) const = default;

    int tid = 0;
    std::int64_t count = 0;
};
