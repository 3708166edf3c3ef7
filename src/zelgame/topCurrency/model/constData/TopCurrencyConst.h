// The extra currencies of the bar, the windows that it shows over, and the ways to earn each currency.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "zelgame/tip/topics/TipRewards.h"

namespace TopCurrencyConst {

/// Each value is the attribute under which the server reports the currency.
enum class ExtraType {
    None = 0,
    GuildDonate = 55,
    Copper = 61,
    Fame = 63,
    Honor = 64,
    SkillExp = 65,
    Essence = 69,
    SkillChip = 76,
    NewYearPoints = 79,
    LanternFestival = 82,
    Feats = 83,
    Soul = 85,
    QingYuanCard = 86,
    LianXiangJade = 87,
    ForceFeats = 88,
    XianLing = 89,
};

struct Currency {
    ExtraType kind;
    const char* icon;
    std::int64_t (*amount)();
    /// Empty when it has no list of ways.
    std::optional<TipDefine::GoldType> ways;
};

/// A kind that the bar does not know is nothing in copper coins.
const Currency& getCurrency(ExtraType kind);

/// Empty for a window that never brings the bar up; None for one that closes it.
std::optional<ExtraType> ViewData(std::string_view view);

/// In the order in which they are listed.
std::vector<CurrencyWay> GetWay(TipDefine::GoldType currency);

}  // namespace TopCurrencyConst
