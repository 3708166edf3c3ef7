// The constants of the welfare feature.
#pragma once

namespace WelfareDefine {

constexpr int LoopOne = 1;
constexpr int LoopTwo = 2;
constexpr int LoopThree = 3;

constexpr int Sign = 1;
constexpr int Exchange = 2;

}  // namespace WelfareDefine
