// The constants of the dice board.
#pragma once

namespace DiceTreasureHuntDefine {

/// The board has the grids 0 (the start) to this one; 1 to 25 hold boxes.
constexpr int GRID_MAX_INDEX = 25;
/// Seconds that the result window counts down before it closes itself.
constexpr int RESULT_VIEW_TIME = 20;
/// The item that pays for a throw once the free ones are used.
constexpr int EXCHANGE_ITEM_TID = 2500003;
/// The shop goods that sell one exchange item.
constexpr int EXCHANGE_GOODS_ID = 1039;

namespace MoveAction {
constexpr int Walk = 1;
constexpr int Jump = 2;
}  // namespace MoveAction

/// The panels of the reset window.
namespace ResetPanel {
constexpr int Offer = 1;
constexpr int NoneLeft = 2;
}  // namespace ResetPanel

}  // namespace DiceTreasureHuntDefine
