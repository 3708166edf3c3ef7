/*
 * Maps skill positions, counted from 1, to pages from 0 and cells from 1 and back, and words and
 * prices experience.
 */
#include "zelgame/pet/model/nature/TalentPages.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Numbers.h"

namespace TalentPages {
namespace {

constexpr std::int64_t TEN_THOUSAND = 10000;
constexpr std::int64_t EXPERIENCE_PER_PURCHASE = 1000;
constexpr std::int64_t GOLD_PER_PURCHASE = 20;

}  // namespace

int pageCount(int skills) {
    // Rounds up, then adds one: 0 or 12 skills give 2 pages, 13 give 3.
    return std::max(1, (skills + CELLS - 1) / CELLS) + 1;
}

int pageOf(int position) {
    return (position - 1) / CELLS;
}

int cellOf(int position) {
    // Position 12 is cell 12 of page 0; 13 is cell 1 of page 1.
    return static_cast<int>(floorMod(position - 1, CELLS)) + 1;
}

int positionOf(int page, int cell) {
    return page * CELLS + cell;
}

std::string ownedText(std::int64_t experience) {
    // Exactly 10000 is still written in full.
    if (experience <= TEN_THOUSAND) return fmt::format("(拥有{})", experience);
    return fmt::format("(拥有{:.1f}万)", static_cast<double>(experience) / TEN_THOUSAND);
}

std::int64_t autoBuyGold(std::int64_t cost, std::int64_t experience) {
    const std::int64_t missing = std::max<std::int64_t>(0, cost - experience);
    // Purchases are whole: 1001 missing takes two, so 40 gold.
    return (missing + EXPERIENCE_PER_PURCHASE - 1) / EXPERIENCE_PER_PURCHASE * GOLD_PER_PURCHASE;
}

}  // namespace TalentPages
