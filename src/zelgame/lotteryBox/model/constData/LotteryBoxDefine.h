// The constants of the bond box.
#pragma once

namespace LotteryBoxDefine {

namespace BoxState {
constexpr int UNUSE = 1;
constexpr int FREE = 2;
constexpr int EMPTY = 3;
}  // namespace BoxState

}  // namespace LotteryBoxDefine
