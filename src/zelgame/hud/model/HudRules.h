// The sums behind the HUD's bars, texts and marks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace HudRules {

/// From 0 to 100; 0 without a maximum.
double percentOf(std::int64_t value, std::int64_t maximum);
/// In tens of thousands from there on. Nothing for large health above a small maximum.
std::optional<std::string> hpText(std::int64_t hp, std::int64_t maxHp);

/// A boss's health as a stack of bars.
struct HpLayers {
    /// Those that hold any health.
    int count = 0;
    /// The bar that shows the top one, from 1; the last layer alone takes bar 1.
    int bar = 1;
    double percent = 0;

    /// The top layer is full: the health is a whole number of layers.
    bool isWhole() const { return count > 0 && percent >= 100; }
    bool operator==(const HpLayers&) const = default;
};
constexpr int HP_BAR_COUNT = 8;
HpLayers hpLayers(std::int64_t hp, std::int64_t maxHp, int layerCount);

constexpr float ROUTE_DOT_GAP = 6;
/// Evenly spread along a path of radar points.
std::vector<engine::Vec2> routeDots(const std::vector<engine::Vec2>& path);

/// The buttons that a second line of this many open buttons folds into the merge folder.
std::span<const int> secondLineMergeList(int count);
/// Takes the mergeable buttons out of a line that is too long, puts the merge button in their place and gives them.
std::vector<int> mergeSecondLine(std::vector<int>& line);

}  // namespace HudRules
