// The constants of the activities of a server's first days.
#pragma once

namespace OpenActivityDefine {

constexpr int AccPayRebate = 2;

namespace RankType {
constexpr int wx = 8;
}  // namespace RankType

}  // namespace OpenActivityDefine
