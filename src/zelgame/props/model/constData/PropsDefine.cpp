/*
 * Turns a quality into an opening font tag and a currency's template id into its name.
 */
#include "zelgame/props/model/constData/PropsDefine.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/items.h"

std::string PropsDefine::RichFontColor(int quality) {
    static constexpr std::string_view COLORS[] = {"#37ff9f", "#37f8ff", "#d36aff", "#ff8b45", "#ff5656"};
    // findNth counts from 1, so quality 1 gives #37ff9f and 5 gives #ff5656. Others fall back to
    // PropNameColor, where the clamp keeps the index within the table: -3 reads entry 0.
    const auto own = findNth(COLORS, quality);
    return fmt::format("<font color = '{}'>", own ? *own : PropNameColor.at(std::clamp(quality, 0, MaxTypeNumber)));
}

std::string PropsDefine::PropCurrencyTid(int tid) {
    constexpr std::pair<int, int> NAMES[] = {
        {10001, text::CurrencyGold}, {10002, text::WordBindGold}, {10003, text::WordFame},
        {10004, text::WordHonor},    {10006, text::WordExp},      {10007, text::WordGuildDonate},
        {10010, text::WordNimbus},   {10011, text::WordLove},     {10012, text::WordCopper},
    };
    for (const auto& [currency, name] : NAMES) {
        if (currency == tid) return lang(name);
    }
    return {};
}
