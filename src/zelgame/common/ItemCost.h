// The items that a step of some growth costs, and the ways in which windows show them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Color.h"

namespace layout {
struct ItemCostPanel;
}

/// The colours of "held/needed" when that is enough and when not.
struct CostCountColors {
    engine::Color enough;
    engine::Color lack;
};
/// The green and red of the pet trainings' cost counts.
inline constexpr CostCountColors TRAINING_COUNT_COLORS{engine::Color::rgb(0x00, 0xb0, 0x11),
                                                       engine::Color::rgb(0xfb, 0x1a, 0x1a)};

struct ItemCost {
    /// How many the bag holds.
    std::int64_t held() const;
    bool isHeld() const { return held() >= count; }

    /// Fills an include of "item_cost_panel": the item's cell, its name and "held/needed".
    void show(const layout::ItemCostPanel& panel) const;
    void show(const layout::ItemCostPanel& panel, const CostCountColors& colors) const;
    /// The item's name in the colour of its quality, as rich text.
    std::string coloredName() const;
    void showTip() const;

    bool operator==(const ItemCost&) const = default;

    int tid = 0;
    std::int64_t count = 0;
};
