// The constants of the bond box.
#pragma once

namespace LotteryBoxDefine {

namespace BoxState {
constexpr int UNUSE = 1;
constexpr int FREE = 2;
constexpr int EMPTY = 3;
}  // namespace BoxState

inline constexpr int QINGYUAN_BOX_TID = 29010001;
inline constexpr int QINGYUAN_MATERIAL_TID = 2170001;
/// The slot that holds the bond material: the board marks it as the lucky one.
inline constexpr int QINGYUAN_MATERIAL_POS = 1;
/// Slots 1 to 6 make the upper row, 7 to 12 the lower.
inline constexpr int ROW_LENGTH = 6;

/// Wish points needed to claim the wish award.
int wishLimit();
/// Bond materials one pet exchange takes.
int exchangeMaterialCount();
/// Draws one box allows.
int drawsPerBox();

}  // namespace LotteryBoxDefine
