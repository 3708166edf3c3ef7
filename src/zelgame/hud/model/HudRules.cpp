/*
 * Turns health, route points and button lists into what the HUD draws. The functions keep no state
 * between calls. Health is shown as a percentage, a text or a stack of layers; a route becomes
 * spaced dots; and a button line that is too long has some of its buttons moved into a folder,
 * chosen by a table that is keyed by the line's length.
 */
#include "zelgame/hud/model/HudRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/core.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/hud.h"
#include "zelgame/hud/HudButtonOrder.h"

namespace HudRules {

double percentOf(std::int64_t value, std::int64_t maximum) {
    if (maximum <= 0) return 0;
    return std::clamp(static_cast<double>(value) * 100 / static_cast<double>(maximum), 0.0, 100.0);
}

namespace {

constexpr std::int64_t LARGE_HP = 10000;

/// In tens of thousands, cut to hundredths, in whole figures: a double would take an exponent from 15 digits on.
std::string inTensOfThousands(std::int64_t value) {
    // 1234567 gives 123 whole and 4567 / 100 = 45 hundredths, so "123.45"; 15000 gives "1.5",
    // 10500 gives "1.05" and 120000 plain "12".
    constexpr std::int64_t HUNDREDTHS = LARGE_HP / 100;
    const std::int64_t whole = value / LARGE_HP;
    const std::int64_t hundredths = value % LARGE_HP / HUNDREDTHS;
    if (hundredths == 0) return std::to_string(whole);
    if (hundredths % 10 == 0) return fmt::format("{}.{}", whole, hundredths / 10);
    return fmt::format("{}.{:02}", whole, hundredths);
}

}  // namespace

std::optional<std::string> hpText(std::int64_t hp, std::int64_t maxHp) {
    if (hp < LARGE_HP && maxHp < LARGE_HP) return lang(text::HpOfMax, hp, maxHp);
    if (hp < LARGE_HP) return lang(text::HpOfLargeMax, hp, inTensOfThousands(maxHp));
    if (maxHp >= LARGE_HP) return lang(text::LargeHpOfLargeMax, inTensOfThousands(hp), inTensOfThousands(maxHp));
    return std::nullopt;
}

HpLayers hpLayers(std::int64_t hp, std::int64_t maxHp, int layerCount) {
    if (hp <= 0 || maxHp <= 0 || layerCount <= 0) return {};
    // With 250 of 1000 health in 10 layers this is 2.5: three layers hold health, and the top one
    // is half full, so percent is 50. Exactly 3.0 also counts three, with percent 100 rather than
    // 0.
    const double layers = static_cast<double>(std::min(hp, maxHp)) * layerCount / static_cast<double>(maxHp);
    const int count = ceilToInt(layers);
    // Bar 1 is kept for the last layer, and the others cycle through bars 2 to 8: count 8 takes
    // bar 8, count 9 bar 2 again.
    const int bar = count == 1 ? 1 : 2 + (count - 2) % (HP_BAR_COUNT - 1);
    return {count, bar, (layers - (count - 1)) * 100};
}

std::vector<engine::Vec2> routeDots(const std::vector<engine::Vec2>& path) {
    // More than cross the radar: the server can put the player far outside the map.
    constexpr int MOST_DOTS_A_LEG = 200;
    std::vector<engine::Vec2> dots;
    for (const engine::Vec2 point : path) {
        if (!dots.empty()) {
            // A copy, because the push_back calls below can move the vector's storage.
            const engine::Vec2 anchor = dots.back();
            const float distance = anchor.distance(point);
            // A point too near the last dot is left out, even the end of the path, and the next
            // one is measured from that same dot.
            if (distance < ROUTE_DOT_GAP) continue;
            // Rounding down keeps the dots at least about a gap apart: a leg of 20 gives 3 steps,
            // so two dots between and the point itself.
            const int steps = floorToInt(std::min<double>(std::ceil(distance) / ROUTE_DOT_GAP, MOST_DOTS_A_LEG));
            for (int step = 1; step < steps; ++step) {
                dots.push_back(anchor + (point - anchor) * static_cast<float>(step) / static_cast<float>(steps));
            }
        }
        dots.push_back(point);
    }
    return dots;
}

std::span<const int> secondLineMergeList(int count) {
    using Entry = decltype(HudDefine::SecondLineMergeBtn)::value_type;
    const auto& table = HudDefine::SecondLineMergeBtn;
    auto found = std::ranges::find(table, count, &Entry::first);
    // The table must have a row for the fallback count, since the result is dereferenced without
    // another check.
    if (found == table.end()) found = std::ranges::find(table, HudDefine::SECOND_LINE_FALLBACK_COUNT, &Entry::first);
    return found->second;
}

std::vector<int> mergeSecondLine(std::vector<int>& line) {
    if (countOf(line) <= HudDefine::SECOND_LINE_LIMIT) return {};
    std::vector<int> merged;
    std::size_t insertion = 0;
    // The list is chosen once, by the length before anything is taken out, and its order becomes
    // the order in the folder.
    for (const int btnId : secondLineMergeList(countOf(line))) {
        const auto found = std::ranges::find(line, btnId);
        if (found == line.end()) continue;
        if (merged.empty()) insertion = static_cast<std::size_t>(found - line.begin());
        line.erase(found);
        merged.push_back(btnId);
    }
    // A single one goes back to its place, folded into nothing.
    if (merged.size() < 2) {
        if (!merged.empty()) line.insert(line.begin() + static_cast<std::ptrdiff_t>(insertion), merged.front());
        return {};
    }
    // The place is that of the first button found in the table's order, not the leftmost. Later
    // removals can leave the line shorter than that index, hence the limit.
    line.insert(line.begin() + static_cast<std::ptrdiff_t>(std::min(insertion, line.size())), FuncBtn::Classify_Merge);
    return merged;
}

}  // namespace HudRules
