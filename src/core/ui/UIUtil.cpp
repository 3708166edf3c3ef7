/*
 * Passes text to the shared word filter, works out fight power and shown levels from the config
 * tables, and raises the recharge prompt. It keeps no state between calls.
 */
#include "core/ui/UIUtil.h"

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/WordFilters.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "schema/fight_formula.h"
#include "schema/flyup_data.h"
#include "texts/common.h"

zel::FilterResult UIUtil::checkWords(std::string_view text) {
    return WordFilters::get().wordFilterUtil.filter(text);
}

std::int64_t UIUtil::transformAttrToFight(const std::map<int, double>& attributes) {
    constexpr int PET_APTITUDE_TYPE = 422;
    std::int64_t fight = 0;
    for (const auto& [type, value] : attributes) {
        const auto row = conf(table::fight_formula).find(type);
        // A type without a row adds nothing. Each product is rounded before it is summed: two
        // values of 1 at a coef of 0.4 add 0, not 1.
        if (row && type != PET_APTITUDE_TYPE) fight += Common::Rounding(value * row->coef);
    }
    return fight;
}

FlyupLevel UIUtil::transformPlayerLevelWithFlyup(int level, int flyupStep, std::optional<int> flyupLevel) {
    const auto row = flyupStep > 0 ? ConfigManager::getFlyupLevelCfg(flyupStep) : nullptr;
    const std::string prefix = row ? row->name : "";
    // With level 120 and flyupLevel 5, step 0 shows 120 and step 2 shows 5; step 2 without a
    // flyupLevel falls back to 120.
    const int shown = flyupStep > 0 ? flyupLevel.value_or(level) : level;
    return {prefix + std::to_string(shown), prefix, shown, flyupStep};
}

void UIUtil::openGoldNotEnoughTipsView() {
    // The charge hook is passed on here, not called.
    game().hooks().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk), game().hooks().openCharge);
}
