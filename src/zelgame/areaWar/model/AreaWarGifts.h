// The territory gifts' rules: which gift may be claimed, and where today's donation stands on the gifts' bar.
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/AreaWarProtocol.h"

namespace AreaWarGifts {

enum class GiftState { Lock, NoDonate, IsGet, CanGet };
enum class MasterState { Lock, NotMaster, IsGet, CanGet };

/// The bar's maximum and the four gifts' marks on it.
constexpr double BAR_MAX = 1000;
inline constexpr double GIFT_MARKS[] = {100, 365, 630, 900};

/// The claim state of donation gift `index` (1 to 4) for the player's territory.
GiftState giftState(const std::optional<TerritoryRecord>& area, int index, std::int64_t donated);
MasterState masterState(const std::optional<TerritoryRecord>& area);
/// Today's donation on the bar: between the marks of the gifts it lies between, itself past the last, at most 1000.
double barValue(std::int64_t donated);

}  // namespace AreaWarGifts
