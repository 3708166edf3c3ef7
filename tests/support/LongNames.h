// Names as long as the game lets a player or a guild take them, to fill a list's rows as far as they can be filled.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace LongNames {

/// Six characters, the most a player's name may have; the next ones in turn, as many as asked.
inline std::string player(std::size_t index) {
    static constexpr std::array NAMES{"江湖夜雨十年", "欧阳踏雪寻梅", "上官长风破浪", "司马听风望月",
                                      "慕容飞雪流云", "东方剑影孤城", "独孤青锋问道", "南宫月下听箫",
                                      "令狐醉卧沙场", "诸葛星河万里", "皇甫烟雨江南", "西门吹雪无痕"};
    return NAMES.at(index % NAMES.size());
}

/// Nine characters, the most a guild's name may have.
inline std::string guild(std::size_t index) {
    static constexpr std::array NAMES{"青岚山下听雨轩众人", "天涯海角共明月之盟", "九霄云外凌风阁弟子",
                                      "碧落黄泉不归堂中人", "长安城外醉花阴旧部", "万里江山一局棋之会"};
    return NAMES.at(index % NAMES.size());
}

}  // namespace LongNames
