// The constants of the activities after a server merge.
#pragma once

namespace MergeActivityDefine {

constexpr int MergeBuying = 1;
constexpr int MergeDoulePay = 2;
constexpr int MergeLogin = 3;
constexpr int MergeConsumeRank = 6;
constexpr int MergePay = 7;

}  // namespace MergeActivityDefine
