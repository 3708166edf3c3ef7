/*
 * Keeps the records of the active shields by id, where a missing entry means a shield that is not
 * active, and works out attributes, power and costs from the tables anew on each call. The update
 * methods change the map first and fire Event::UpdataShieldInfo after, so a listener that reads
 * the model back sees the new state. The costs, the break check and the searches for a payable
 * step all start from the same records.
 */
#include "zelgame/holyShield/model/HolyShieldModel.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/aegis.h"
#include "schema/fight_formula.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/holyShield/HolyShieldEvents.h"
#include "zelgame/holyShield/model/ShieldSteps.h"

namespace {

constexpr int SHIELD_FIGHT_FACTOR = 7;

using ShieldSteps::breakRow;
using ShieldSteps::levelRow;
using ShieldSteps::starRow;

// Serves any row with item_id and num, as the activation, level, break and star rows have. A
// missing row gives no cost, and a step without a cost never counts as payable.
template <class Row>
std::optional<ItemCost> costOf(Ptr<const Row> row) {
    if (!row) return std::nullopt;
    return ItemCost{row->item_id, row->num};
}

bool isKnownShield(int id) {
    if (conf(table::aegis_data).find(id)) return true;
    log_warn("unknown holy shield {}", id);
    return false;
}

}  // namespace

void HolyShieldModel::initPanelInfo(const std::vector<HolyShieldRecord>& shields) {
    // Shields that are absent from the new list must not stay active from an earlier one.
    resetInfo();
    for (const HolyShieldRecord& shield : shields) {
        if (isKnownShield(shield.id)) holyShieldInfo[shield.id] = shield;
    }
    fireGlobalEvent(Event::UpdataShieldInfo{});
}

bool HolyShieldModel::updateShieldLevel(int id, int level) {
    if (!isKnownShield(id)) return false;
    // try_emplace inserts only when the id is missing, so a level gained keeps the breaks and
    // stars, while a first level creates the record that makes the shield active.
    holyShieldInfo.try_emplace(id, HolyShieldRecord{.id = id}).first->second.level = level;
    fireGlobalEvent(Event::UpdataShieldInfo{HolyShieldDefine::Level, id});
    return true;
}

bool HolyShieldModel::updateShieldBreakLevel(int id, int breaks) {
    if (!holyShieldInfo.contains(id)) return false;
    holyShieldInfo.at(id).break_times = breaks;
    fireGlobalEvent(Event::UpdataShieldInfo{HolyShieldDefine::Break, id});
    return true;
}

bool HolyShieldModel::updateShieldStarLevel(int id, int star) {
    if (!holyShieldInfo.contains(id)) return false;
    holyShieldInfo.at(id).star = star;
    fireGlobalEvent(Event::UpdataShieldInfo{HolyShieldDefine::Star, id});
    return true;
}

int HolyShieldModel::getShieldCount() {
    return countOf(conf(table::aegis_data));
}

Ptr<const HolyShieldRecord> HolyShieldModel::getShieldInfoById(int id) const {
    const auto found = holyShieldInfo.find(id);
    // Points into the map: adding other shields leaves it valid, but resetInfo and initPanelInfo
    // do not, so it should not be kept between events.
    return found == holyShieldInfo.end() ? nullptr : &found->second;
}

std::vector<AttrEntry> HolyShieldModel::getTotalAddAttr(int id, const ShieldStage& stage) const {
    const auto shield = getShieldInfoById(id);
    const int level = shield ? stage.level.value_or(shield->level) : 1;
    const int breaks = shield ? stage.breaks.value_or(shield->break_times) : 0;
    const int star = shield ? stage.star.value_or(shield->star) : 0;
    return ShieldSteps::attributesAt(id, level, breaks, star);
}

std::int64_t HolyShieldModel::getTotalAddFight(int id, const ShieldStage& stage) const {
    double sum = 0;
    for (const AttrEntry& entry : getTotalAddAttr(id, stage)) {
        const auto weight = conf(table::fight_formula).find(entry.type);
        // A type without a weight adds nothing to the power.
        if (weight) sum += weight->coef * static_cast<double>(entry.value);
    }
    // Rounded once, at the end: weighted values of 10.5 and 0.3 give 10.8 * 7 = 75.6, so 75.
    return floorToInt<std::int64_t>(sum * SHIELD_FIGHT_FACTOR);
}

std::vector<AttrEntry> HolyShieldModel::getFirstAttr(int id) {
    const auto row = levelRow(id, 1);
    return row ? row->attrs : std::vector<AttrEntry>();
}

int HolyShieldModel::getStarBonus(int id, int star) {
    return ShieldSteps::starBonus(id, star);
}

// The shield must be active, as its record is read without a check. Only the level goes back by
// one, so breaks and stars cancel out. The lists are paired by position, which relies on both
// levels having the same types: 500 now and 480 before leave a gain of 20.
std::vector<AttrEntry> HolyShieldModel::getLastLevelGains(int id) const {
    std::vector<AttrEntry> gains = getTotalAddAttr(id);
    const auto before = getTotalAddAttr(id, {.level = getShieldInfoById(id)->level - 1});
    for (std::size_t i = 0; i < std::min(gains.size(), before.size()); ++i) gains[i].value -= before[i].value;
    std::erase_if(gains, [](const AttrEntry& gain) { return gain.value <= 0; });
    return gains;
}

bool HolyShieldModel::isBreakDue(int id) const {
    using HolyShieldDefine::BreakInterval;
    const auto shield = getShieldInfoById(id);
    if (!shield || shield->level < BreakInterval || shield->level >= HolyShieldDefine::MaxLevel) return false;
    // At level 40 with one break, 1 < 40 / 20 and a break is due; with the second it no longer is,
    // and level 41 can follow. Levels between the multiples never need one.
    return shield->level % BreakInterval == 0 && shield->break_times < shield->level / BreakInterval;
}

std::optional<ItemCost> HolyShieldModel::getActiveCost(int id) const {
    return getShieldInfoById(id) ? std::nullopt : costOf(conf(table::aegis_data).find(id));
}

std::optional<ItemCost> HolyShieldModel::getLevelCost(int id) const {
    const auto shield = getShieldInfoById(id);
    if (!shield || shield->level >= HolyShieldDefine::MaxLevel) return std::nullopt;
    // The rows are keyed by the step to be reached: level 40 with one break pays the row of break
    // 2, and with two breaks that of level 41.
    return isBreakDue(id) ? costOf(breakRow(id, shield->break_times + 1)) : costOf(levelRow(id, shield->level + 1));
}

std::optional<ItemCost> HolyShieldModel::getStarCost(int id) const {
    const auto shield = getShieldInfoById(id);
    if (!shield || shield->star >= HolyShieldDefine::MaxStar) return std::nullopt;
    return costOf(starRow(id, shield->star + 1));
}

std::optional<int> HolyShieldModel::findFirst(bool (HolyShieldModel::*test)(int) const) const {
    // Ids are taken to run from 1 to the count without gaps; the lowest one that passes wins.
    for (int id = 1; id <= getShieldCount(); ++id) {
        if ((this->*test)(id)) return id;
    }
    return std::nullopt;
}

bool HolyShieldModel::touchesMaterial(const BagRefreshInfo& change) {
    const auto isMaterial = [](const auto& record) {
        using namespace BagDefine::MateriaSubType;
        const auto row = conf(table::item_data).find(record.tid);
        return row && row->type == BagDefine::ItemType::MATERIA &&
               (row->subtype == HolyShieldActive || row->subtype == HolyShieldUpgrade);
    };
    // Deletions count too, since using up the last of a material can make a step unpayable. A
    // change without a packet touches nothing.
    return change.packet && (std::ranges::any_of(change.packet->updates, isMaterial) ||
                             std::ranges::any_of(change.packet->deletions, isMaterial));
}
