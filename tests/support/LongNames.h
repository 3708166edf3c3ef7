// Names as long as the game lets a player or a guild take them, to fill a list's rows as far as they can be filled.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace LongNames {

/// Six characters, the most a player's name may have: a family name of two and a given name of four, each index its own
/// name up to 144.
inline std::string player(std::size_t index) {
    static constexpr std::array FAMILIES{"欧阳", "上官", "司马", "慕容", "东方", "独孤",
                                         "南宫", "令狐", "诸葛", "皇甫", "西门", "端木"};
    static constexpr std::array GIVEN{"夜雨十年", "踏雪寻梅", "长风破浪", "听风望月", "飞雪流云", "剑影孤城",
                                      "青锋问道", "月下听箫", "醉卧沙场", "星河万里", "烟雨江南", "吹雪无痕"};
    const std::size_t family = index % FAMILIES.size();
    return std::string(FAMILIES.at(family)) + GIVEN.at((family + index / FAMILIES.size()) % GIVEN.size());
}

/// Nine characters, the most a guild's name may have.
inline std::string guild(std::size_t index) {
    static constexpr std::array NAMES{"青岚山下听雨轩众人", "天涯海角共明月之盟", "九霄云外凌风阁弟子",
                                      "碧落黄泉不归堂中人", "长安城外醉花阴旧部", "万里江山一局棋之会"};
    return NAMES.at(index % NAMES.size());
}

}  // namespace LongNames
