// The kinds of the cycle activities and their HUD pictures.
#pragma once

#include <string>

#include "platform/base/NotYetBuilt.h"

namespace LoopActivityDefine {

constexpr int TypeLimitDup = 2;
constexpr int TypeGirlDup = 4;
constexpr int TypeGuildDup = 6;

constexpr int ClassCele = 2;
constexpr int ClassRank = 3;

/// Empty when the class has no picture now.
inline std::string getCurNeedShowIcon(int /*iconClass*/) {
    return notYetBuilt(std::string());
}

constexpr int LoopOne = 1;
constexpr int LoopTwo = 2;
constexpr int LoopThree = 3;

inline std::string getCurMergedIcon() {
    return notYetBuilt(std::string());
}

}  // namespace LoopActivityDefine
