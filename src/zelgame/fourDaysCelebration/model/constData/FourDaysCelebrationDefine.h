// What the four-day celebration shows by ring (the loop number of the activity cycle, 1 to 3).
#pragma once

#include <array>
#include <optional>

#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace FourDaysCelebrationDefine {

constexpr int RING_COUNT = 3;
constexpr std::array<const char*, RING_COUNT> TITLE_URL{"img_4dayCelebrateName01.png", "img_4dayCelebrateName03.png",
                                                        "img_4dayCelebrateName02.png"};
constexpr std::array<int, RING_COUNT> RULE_DESC{29201, 29202, 29203};
constexpr std::array<int, RING_COUNT> FUNC_OPEN_ID{FuncId::FourDaysCelebrateRing1, FuncId::FourDaysCelebrateRing2,
                                                   FuncId::FourDaysCelebrateRing3};

/// Nothing for a ring outside 1 to 3.
template <class Value>
std::optional<Value> byRing(const std::array<Value, RING_COUNT>& values, int ring) {
    if (ring < 1 || ring > RING_COUNT) return std::nullopt;
    return values.at(ring - 1);
}

}  // namespace FourDaysCelebrationDefine
