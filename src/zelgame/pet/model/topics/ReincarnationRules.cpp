/*
 * Computes what the reincarnation windows show from the rows of reincarnation_cfg, one row per
 * count. Most functions fetch a row through rowOf and read its attribute lists through valueIn,
 * where a missing attribute counts as 0. Differences are taken between two rows: target and base
 * for power, a count and the one below it for the grant lines. No state is kept between calls, and
 * a missing target row gives 0 or an empty list instead of an error.
 */
#include "zelgame/pet/model/topics/ReincarnationRules.h"

#include <algorithm>
#include <cmath>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/fight_formula.h"
#include "schema/pet_tables.h"
#include "texts/pet_reborn.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace ReincarnationRules {
namespace {

using AttributeConsts::FIGHT_PET_ATTR_RATE_2;
using AttributeConsts::PET_APTITUDE;

constexpr double HUNDRED = 100;

// Returns the first entry of the type; a second entry of the same type would be ignored, not
// added.
std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
    const auto entry = std::ranges::find(list, type, &AttrEntry::type);
    return entry == list.end() ? 0 : entry->value;
}

// An attribute without a formula weighs 0, so the power sums go on without it, and logOnce keeps
// repeated calculations from flooding the log.
double coefOf(int type) {
    const auto formula = conf(table::fight_formula).find(type);
    if (!formula) Logger::logOnce(LL_WARN, fmt::format("attribute {} has no fight formula; it adds no power", type));
    return formula ? formula->coef : 0;
}

std::string hundredths(std::int64_t value) {
    return numberText(static_cast<double>(value) / HUNDRED);
}

// The pointer to member lets one table read the same column from the count's row and from the row
// below it.
struct Column {
    int text;
    int ReincarnationRow::* value;
};
/// The lines that follow the first, in their order.
constexpr Column GRANT_COLUMNS[] = {
    {text::RebornSecondXinfaSlot, &ReincarnationRow::second_xinfa_pos},
    {text::RebornSkillLevelCap, &ReincarnationRow::add_skill_lv_limit},
    {text::RebornXinfaLevelCap, &ReincarnationRow::add_xinfa_lv_limit},
    {text::RebornPillLimit, &ReincarnationRow::dan_limit},
};

}  // namespace

Ptr<const ReincarnationRow> rowOf(int count) {
    return conf(table::reincarnation_cfg).find(count);
}

// A missing base row counts as 0: with 500 at the target and 300 at the base the gain is 200, and
// without a base row it is the full 500.
std::int64_t attrGain(int type, int baseCount, int targetCount) {
    const auto target = rowOf(targetCount);
    if (!target) return 0;
    const auto base = rowOf(baseCount);
    return valueIn(target->reincarnation_attr_list, type) - (base ? valueIn(base->reincarnation_attr_list, type) : 0);
}

// The power of one attempt times the number of attempts that fill the row. With 50 power per
// attempt, reincarnation_exp 1000 and material_exp 100 the result is 50 * 10 = 500. The division
// is done in doubles, so a part of an attempt counts too, and the test above it keeps out a
// division by zero.
double progressPower(const ReincarnationRow& row) {
    if (row.material_exp == 0) return 0;
    double power = 0;
    for (const AttrEntry& entry : row.add_attr_list) power += static_cast<double>(entry.value) * coefOf(entry.type);
    return power * (static_cast<double>(row.reincarnation_exp) / static_cast<double>(row.material_exp));
}

std::int64_t getPetUpFight(int baseCount, int targetCount, bool isFighting, std::int64_t playerRate) {
    const auto target = rowOf(targetCount);
    if (!target) return 0;
    double sum = 0;
    for (const AttrEntry& entry : target->reincarnation_attr_list) {
        // The rate multiplies the whole gain further down, so it must not be summed as an
        // attribute as well.
        if (entry.type == FIGHT_PET_ATTR_RATE_2) continue;
        sum += coefOf(entry.type) * static_cast<double>(attrGain(entry.type, baseCount, targetCount));
    }
    // The attempts made at the base count belong to the way up, so their power joins the sum
    // before any scaling.
    const auto base = rowOf(baseCount);
    const double progress = base ? progressPower(*base) : 0;
    // Tells a missing rate entry from one with the value 0: without an entry the rate is 0 and
    // playerRate is not counted either.
    const bool hasRate = std::ranges::any_of(
        target->reincarnation_attr_list, [](const AttrEntry& entry) { return entry.type == FIGHT_PET_ATTR_RATE_2; });
    const double rate =
        hasRate ? static_cast<double>(valueIn(target->reincarnation_attr_list, FIGHT_PET_ATTR_RATE_2) + playerRate) /
                      HUNDRED
                : 0;
    return Common::Rounding(isFighting ? (sum + progress) * rate : sum + progress);
}

bool canBuyMissing(std::int64_t owned, std::int64_t needed, const Money& money) {
    const std::int64_t missing = needed - owned;
    if (missing <= 0) return true;
    // Each purse is divided on its own and rounded down, so remainders are never pooled. If 3 are
    // missing, gold 250 at 100 buys 2 and bind gold 90 at 50 buys 1, which is just enough; the 50
    // and 40 left over buy nothing.
    const auto units = [](std::int64_t purse, std::int64_t price) { return price > 0 ? purse / price : 0; };
    return units(money.gold, money.bindGoldPrice) + units(money.bindGold, money.goldPrice) >= missing;
}

double barPercent(std::int64_t progress, const ReincarnationRow& row) {
    if (row.reincarnation_exp <= 0) return 0;
    // Progress of 250 out of 1000 gives 25; 1200 out of 1000 is held at 100.
    return std::clamp(HUNDRED * static_cast<double>(progress) / static_cast<double>(row.reincarnation_exp), 0.0,
                      HUNDRED);
}

std::vector<GrantLine> privilegeLines(int count, bool isFighting) {
    const auto row = rowOf(count);
    const auto below = rowOf(count - 1);
    if (!row || !below) return {};
    std::vector<GrantLine> lines;
    const auto& attrs = row->reincarnation_attr_list;
    if (isFighting) {
        lines.push_back({text::RebornFightRate, hundredths(valueIn(attrs, FIGHT_PET_ATTR_RATE_2))});
    } else {
        lines.push_back({text::RebornAptitude, hundredths(valueIn(attrs, PET_APTITUDE)) + "%"});
    }
    // A grant is listed whenever its value is above 0, even if it equals the one below. Its
    // increase is then 0 rather than empty, which is how showsArrow knows to leave the arrow out.
    for (const Column& column : GRANT_COLUMNS) {
        const int value = (*row).*column.value;
        if (value > 0)
            lines.push_back({column.text, std::to_string(value), static_cast<double>(value - (*below).*column.value)});
    }
    lines.push_back({text::RebornCountReached, std::to_string(count)});
    return lines;
}

std::vector<GrantLine> successLines(int count, int petState) {
    const auto row = rowOf(count);
    const auto below = rowOf(count - 1);
    if (!row || !below) return {};
    std::vector<GrantLine> lines;
    const auto rise = [&](int type) {
        return valueIn(row->reincarnation_attr_list, type) - valueIn(below->reincarnation_attr_list, type);
    };
    // A fighting pet gets its rate line even when the rate did not rise, a combined pet gets the
    // aptitude line only for a rise, and a pet in another state gets neither.
    if (petState == PetConst::PetState::Fight) {
        lines.push_back({text::RebornFightRate,
                         hundredths(valueIn(row->reincarnation_attr_list, FIGHT_PET_ATTR_RATE_2)),
                         static_cast<double>(rise(FIGHT_PET_ATTR_RATE_2)) / HUNDRED});
    } else if (petState == PetConst::PetState::Combine && rise(PET_APTITUDE) > 0) {
        lines.push_back({text::RebornAptitude, hundredths(valueIn(row->reincarnation_attr_list, PET_APTITUDE)) + "%",
                         static_cast<double>(rise(PET_APTITUDE)) / HUNDRED});
    }
    for (const Column& column : GRANT_COLUMNS) {
        const int value = (*row).*column.value;
        const int increase = value - (*below).*column.value;
        // Stricter than the privilege page: only grants that grew with this count are listed.
        if (value > 0 && increase > 0) lines.push_back({column.text, std::to_string(value), increase});
    }
    lines.push_back({text::RebornCountReached, std::to_string(count)});
    return lines;
}

// Counts the pet has already reached show no arrow. Above them, a line without an increase does
// show one, and an increase of 0 does not.
bool showsArrow(const GrantLine& line, int count, int petCount) {
    if (count <= petCount) return false;
    return !line.increase || *line.increase > 0;
}

// A filled privilege page has 2 to 6 lines: the first, up to four grants and the count. Two lines
// keep full size.
float privilegeScale(std::size_t lines) {
    switch (lines) {
        case 3: return 0.85F;
        case 4: return 0.7F;
        case 5: return 0.65F;
        case 6: return 0.55F;
        default: return 1;
    }
}

float successScale(std::size_t lines) {
    switch (lines) {
        case 4: return 0.9F;
        case 5: return 0.8F;
        default: return 1;
    }
}

void sortRebornEquips(std::vector<Shared<PropsVo>>& items, const PetInfoVo& pet) {
    struct Ranked {
        Shared<PropsVo> item;
        bool wearable;
        std::int64_t offset;
    };
    // The power offsets are worked out once per item before sorting, so the comparison reads
    // stored numbers only. An item counts as wearable when its minimum count is not above the
    // pet's.
    std::vector<Ranked> ranked;
    for (const auto& item : items) {
        const auto worn = pet.getEquipmentByType(item->getSubtype(), BagDefine::ItemType::PetRebornEquip);
        ranked.push_back(
            {item, item->getMinRebornLv() <= pet.getReincarnationCount(), item->getFightOffsetInPet(&pet, worn.get())});
    }
    // Stable, so items equal in both respects keep the order they came in. An unwearable item with
    // offset 900 still follows a wearable one with 10.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.wearable != b.wearable) return a.wearable;
        return a.offset > b.offset;
    });
    for (std::size_t i = 0; i < items.size(); ++i) items.at(i) = ranked.at(i).item;
}

}  // namespace ReincarnationRules
