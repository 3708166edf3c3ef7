// The constants of the rush ranks after a server merge.
#pragma once

namespace MergeRankActivityDefine {

constexpr int MergeRankFetterTab = 7;
constexpr int MergeRankConsumeTab = 8;
constexpr int MergeRankFetterAddTab = 9;
constexpr int MergeRankConsumeTab2 = 10;

}  // namespace MergeRankActivityDefine
