/*
 * Turns the configuration rows of a piece of companion equipment into display lines and fight
 * values. The equipment row gives the base attribute and the key of a pool of lucky attributes,
 * while the item row's destip lists the lucky attributes from which the lines and the fight range
 * are built. Rows are looked up on each call and nothing is kept between calls. A missing row
 * leads to empty text, a zero or a skipped entry.
 */
#include "zelgame/forging/model/topics/PetEquipTexts.h"

#include <map>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/fight_formula.h"
#include "schema/item_data.h"
#include "schema/player_combi_data.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

using namespace AttributeConsts;
// Rate attributes are stored in ten-thousandths: 500 becomes a factor of 0.05.
constexpr double RATE_UNIT = 10000;
// Percent attributes are stored in hundredths of a percent: 250 is shown as 2.5.
constexpr double PERCENT_UNIT = 100;

// The range patterns take the name, the low and the high value; percent and plain take the name
// and one value. They go through fmt::runtime, so a placeholder without an argument throws while
// formatting instead of failing to compile.
struct Patterns {
    std::string_view base, percentRange, percent, plainRange, plain;
};
constexpr Patterns MAKE_PATTERNS{"{}+{}", "{}+{}%~{}% ", "{}+{}% ", "{}+{}~{} ", "{}+{} "};
constexpr Patterns TIP_PATTERNS{"{} {}", "{} {}%~{}% ", "{} {}% ", "{} {}~{} ", "{} {} "};

const Patterns& patternsOf(int style) {
    return style == PetEquipTexts::MAKE_STYLE ? MAKE_PATTERNS : TIP_PATTERNS;
}

// A type without a row has the coefficient 0 and so adds nothing to the fight value.
double coefOf(int type) {
    const auto row = conf(table::fight_formula).find(type);
    return row ? row->coef : 0;
}

Ptr<const PetEquipDropRow> poolOf(int tid) {
    const auto base = ConfigManager::getPetEquipData(tid);
    return base ? conf(table::pet_equip_drop_config).find(base->lucky_attr_index) : nullptr;
}

// Takes the first and last entries of value as the ends of the range, so a row has to list its
// values in ascending order. For a percent type, 250 and 500 become 2.5 and 5.
std::string rangeText(const LuckyAttrRow& lucky, const Patterns& patterns) {
    const std::string name = getAttrDes(lucky.type);
    // front() and back() are undefined on an empty list, so such a row counts as 0 to 0.
    const std::int64_t lowest = lucky.value.empty() ? 0 : lucky.value.front();
    const std::int64_t highest = lucky.value.empty() ? 0 : lucky.value.back();
    const bool isPercent = PercentShowAttr(lucky.type);
    const std::string low = isPercent ? numberText(lowest / PERCENT_UNIT) : std::to_string(lowest);
    const std::string high = isPercent ? numberText(highest / PERCENT_UNIT) : std::to_string(highest);
    // Compares the finished texts, so a range whose ends print alike is written as one value.
    if (low == high) return fmt::format(fmt::runtime(isPercent ? patterns.percent : patterns.plain), name, low);
    return fmt::format(fmt::runtime(isPercent ? patterns.percentRange : patterns.plainRange), name, low, high);
}

// Picks the same end of each attribute's values. An attribute without values is left out here,
// whereas rangeText writes it as 0.
std::vector<LuckyValue> luckyValuesAt(const ItemDataRow& item, bool highest) {
    std::vector<LuckyValue> values;
    for (const int id : item.destip) {
        const auto lucky = ConfigManager::getPetEquipLuckyAttrData(id);
        if (!lucky || lucky->value.empty()) continue;
        values.push_back({lucky->type, highest ? lucky->value.back() : lucky->value.front()});
    }
    return values;
}

}  // namespace

std::string PetEquipTexts::getPetEquipAddBaseAttrStr(int tid) {
    const auto base = ConfigManager::getPetEquipData(tid);
    if (!base) {
        log_debug("getPetEquipAddBaseAttrStr: tid = {}", tid);
        return {};
    }
    return fmt::format("+{}", getAttrDes(base->base_attr_index));
}

MakeEquipTexts PetEquipTexts::getMakeEquipAttrDes(int tid, int style) {
    const Patterns& patterns = patternsOf(style);
    MakeEquipTexts texts;
    if (const auto base = ConfigManager::getPetEquipData(tid)) {
        texts.base = fmt::format(fmt::runtime(patterns.base), getAttrDes(base->base_attr_index), base->base_attr_val);
    }
    const auto item = ConfigManager::getItemData(tid);
    if (!item) return texts;
    for (const int id : item->destip) {
        const auto lucky = ConfigManager::getPetEquipLuckyAttrData(id);
        if (!lucky) continue;
        const std::string note = ForgingConst::LuckyValidStr(lucky->pet_color);
        // An empty note stays empty, so that no bare brackets are shown.
        texts.random.emplace_back(rangeText(*lucky, patterns), note.empty() ? note : fmt::format("({})", note));
    }
    return texts;
}

// Adds three parts: each plain attribute times its coefficient, the row's own combatnum, and what
// the rates make of the attack, defence and health totals. With an attack total of 1000, an attack
// rate of 500 adds 50 times the attack coefficient.
std::int64_t PetEquipTexts::getFightByLuckyAttrs(const std::vector<LuckyValue>& attributes, const EquipDataRow& base) {
    std::map<int, double> totals{{UPDATE_ATTACK, 0}, {UPDATE_DEFENSE, 0}, {UPDATE_MAX_HP, 0}};
    std::map<int, double> rates{{ATTACK_RATE, 0}, {DEFENSE_RATE, 0}, {HP_MAX_RATE, 0}};
    // The base attribute enters the totals, where the rates scale it, but not the sum.
    if (totals.contains(base.base_attr_index)) totals[base.base_attr_index] += static_cast<double>(base.base_attr_val);
    double sum = 0;
    for (const LuckyValue& attr : attributes) {
        if (rates.contains(attr.type)) {
            rates[attr.type] = static_cast<double>(attr.value) / RATE_UNIT;
            // A rate has no value of its own here; it counts through the totals, which are
            // complete only after the loop.
            continue;
        }
        // Rounded for each attribute, while the rated part keeps its fraction until the final
        // floor.
        sum += static_cast<double>(Common::Rounding(static_cast<double>(attr.value) * coefOf(attr.type)));
        if (totals.contains(attr.type)) totals[attr.type] += static_cast<double>(attr.value);
    }
    const double rated = rates[ATTACK_RATE] * totals[UPDATE_ATTACK] * coefOf(UPDATE_ATTACK) +
                         rates[DEFENSE_RATE] * totals[UPDATE_DEFENSE] * coefOf(UPDATE_DEFENSE) +
                         rates[HP_MAX_RATE] * totals[UPDATE_MAX_HP] * coefOf(UPDATE_MAX_HP);
    return floorToInt<std::int64_t>(sum + static_cast<double>(base.combatnum) + rated);
}

std::pair<std::int64_t, std::int64_t> PetEquipTexts::getMakeEquipCanAddFight(int tid) {
    const auto item = ConfigManager::getItemData(tid);
    const auto base = ConfigManager::getPetEquipData(tid);
    if (!item || !base || item->type != BagDefine::ItemType::PetRebornEquip) return {0, 0};
    return {getFightByLuckyAttrs(luckyValuesAt(*item, false), *base),
            getFightByLuckyAttrs(luckyValuesAt(*item, true), *base)};
}

int PetEquipTexts::getMakeEquipCanRandomAttrNum(int tid) {
    const auto pool = poolOf(tid);
    return pool ? pool->times : 0;
}

std::vector<std::pair<RandomAttr, std::optional<std::int64_t>>> PetEquipTexts::makeRandomAttrsMaxValueSame(
    const PropsVo& piece) {
    // Several rows of the pool can share a type. If their last values are 300 and 500, the type
    // keeps 500, whatever their order.
    std::map<int, std::int64_t> highest;
    if (const auto pool = poolOf(piece.getTid())) {
        for (const int id : pool->list1) {
            const auto lucky = ConfigManager::getPetEquipLuckyAttrData(id);
            if (!lucky || lucky->value.empty()) continue;
            const auto [entry, isNew] = highest.emplace(lucky->type, lucky->value.back());
            if (!isNew) entry->second = std::max(entry->second, lucky->value.back());
        }
    }
    std::vector<std::pair<RandomAttr, std::optional<std::int64_t>>> attributes;
    for (const RandomAttr& attr : piece.getRandomAttrList()) {
        const auto found = highest.find(attr.type);
        attributes.emplace_back(attr, found == highest.end() ? std::nullopt : std::optional(found->second));
    }
    return attributes;
}
