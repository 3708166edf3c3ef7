// The constants of the festival activities.
#pragma once

namespace NewYearActivityDefine {

constexpr int NewYearActivityBeast = 1;
constexpr int NewYearLottery = 2;
constexpr int NewYearActivityMall = 3;

}  // namespace NewYearActivityDefine
