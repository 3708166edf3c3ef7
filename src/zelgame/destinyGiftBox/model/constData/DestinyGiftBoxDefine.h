// Fixed figures of the destiny gift box and the nine-day treasure, some of which other draw windows share.
#pragma once

#include <optional>

namespace DestinyGiftBoxDefine {

inline constexpr int DRAW_TYPE_ONE = 0;
inline constexpr int DRAW_TYPE_TEN = 1;
inline constexpr int SELF_LOG_TYPE = 1;
inline constexpr int ALL_SERVER_LOG_TYPE = 0;
/// The highest board position that is one prize cell; an entry above it carries the super award's list.
inline constexpr int JustOneItemGirdNum = 13;
/// The ring's cells.
inline constexpr int RING_CELLS = 12;
/// The board position shown in the second super-award cell.
inline constexpr int SUPERAWARD_ORDER_INDEX_2 = 1;
/// The board position whose presence lets the first super-award cell show `SUPERAWARD_CONST_ID`.
inline constexpr int SUPERAWARD_ORDER_INDEX_1 = 2;
inline constexpr int SUPERAWARD_CONST_ID = 10037;
/// Seconds a destiny cell takes to fly to the centre when a draw starts.
inline constexpr double DELAY_EFFECT_MOVE_TO_CENTER = 0.2;
/// Seconds a draw's result window stays open by itself.
inline constexpr int SUCCESS_VIEW_CLOSE_COUNT_DOWN = 30;
/// The compose recipes that exchange the destiny and the nine-day fragments.
inline constexpr int SUIPIAN_EXCHAGE_CONST_ID = 11000102;
inline constexpr int NINE_DAY_SUIPIAN_EXCHANGE_ID = 11000105;
inline constexpr int NineDayTreasureSuipianID = 2181005;
/// The destiny fragment when the parameter is missing.
inline constexpr int DEFAULT_SUIPIAN_ID = 2180002;
/// The super award's preview shows this many cells.
inline constexpr int PREVIEW_CELLS = 8;

/// The board position that ring cell `cell` (1 to 12) shows: cell 1 position 13 ... cell 12 position 2.
inline std::optional<int> getOrderIndex(int cell) {
    if (cell < 1 || cell > RING_CELLS) return std::nullopt;
    return JustOneItemGirdNum + 1 - cell;
}

/// The destiny fragment's template.
int getSuiPianId();

}  // namespace DestinyGiftBoxDefine
