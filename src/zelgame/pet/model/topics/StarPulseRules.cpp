/*
 * Derives what the star pulse windows show from a PetStarVo, which it only reads. getStarLook
 * settles a star's state from its own level, its unlock row and the level of the star before it.
 * buildOverview collects the attributes of the unlocked stars as raw entries, and petLines or
 * sumOf add them up afterwards. The amount of material held comes from a callback, so these rules
 * need no access to the bag.
 */
#include "zelgame/pet/model/topics/StarPulseRules.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "protocol/ProtocolType.h"
#include "texts/pet_star.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/vo/PetStarVo.h"

namespace StarPulseRules {
namespace {

constexpr double FULL_BAR = 100;

// A star without an entry has level 0, which the callers treat as locked.
int levelOf(const PetStarVo& stars, int starId) {
    const auto entry = stars.getStarInfoById(starId);
    return entry ? entry->value : 0;
}

StarLook costLook(const StarPulseUnlockRow& row, const HeldCount& held, bool mayHideCost) {
    StarLook look;
    // A material id of 0 means there is nothing to look up, so the callback is not called. If the
    // needed amount is 0 too, 0 >= 0 makes the star ready to unlock.
    look.have = row.unlock_material_tid == 0 ? 0 : held(row.unlock_material_tid);
    look.need = row.unlock_material_num;
    look.showsCost = !mayHideCost || row.unlock_material_num != 0;
    look.state = look.have >= look.need ? StarState::CanUnlock : StarState::MaterialShort;
    return look;
}

}  // namespace

StarLook getStarLook(const PetStarVo& stars, int starId, const HeldCount& held) {
    const int level = levelOf(stars, starId);
    if (level > 0) return {.state = StarState::Unlocked, .level = level};
    const auto row = stars.getStarLockCfg(starId);
    if (!row) return {};
    constexpr int FIRST_STAR = 1;
    // The first star has no predecessor, so only its material counts, and only its cost is hidden
    // when the amount is 0.
    if (starId == FIRST_STAR) return costLook(*row, held, true);
    // The predecessor is found by id, so the ids must run without gaps.
    const int before = levelOf(stars, starId - 1);
    if (before >= row->unlock_lv) return costLook(*row, held, false);
    if (before == 0) return {.state = StarState::PredecessorLocked, .bar = FULL_BAR};
    // A level of at least 1 that is still below unlock_lv keeps the divisor above 0. Predecessor
    // level 3 with unlock_lv 5 fills the bar to 60.
    return {.state = StarState::PredecessorLow,
            .have = before,
            .need = row->unlock_lv,
            .showsCost = true,
            .bar = before * FULL_BAR / row->unlock_lv};
}

bool isBelowLimit(const PetStarVo& stars, int starId) {
    const int level = levelOf(stars, starId);
    const auto row = stars.getStarLockCfg(starId);
    return level > 0 && row && level < row->star_limit;
}

std::optional<int> getUpgradeRedDotStar(const PetStarVo& stars) {
    for (const auto& [starId, entry] : stars.getStarInfo()) {
        if (isBelowLimit(stars, starId)) return starId;
    }
    return std::nullopt;
}

std::string slotName(int combiPos) {
    return combiPos == EVERY_SLOT ? lang(text::StarStepAllSlots) : lang(text::StarStepSlot, combiPos);
}

std::string attrText(int type, std::int64_t value) {
    const std::string name = AttributeConsts::getAttrDes(type);
    // Aptitude is written as a plain number even if it counts as a percent type. The others lose
    // their decimals: 520 reads +5%.
    if (AttributeConsts::PercentShowAttr(type) && type != AttributeConsts::PET_APTITUDE) {
        constexpr double PERCENT = 100;
        return fmt::format("{} +{:.0f}%", name, static_cast<double>(value) / PERCENT);
    }
    return fmt::format("{} +{}", name, value);
}

namespace {

constexpr int STEP_LEVELS = 10;
constexpr int STEPS = 6;
// The first of the six steps sits at the start of the bar, which leaves five stretches of ten
// levels.
constexpr int LEVELS_ON_BAR = 50;
constexpr std::size_t MOST_PET_LINES = 10;

void addSpread(std::vector<AttrEntry>& list, int type, std::int64_t value) {
    if (type != AttributeConsts::ADD_PET_ALL_ATTR) return list.push_back({type, value});
    // Relies on the rate types being consecutive numbers; a type placed between these two would
    // receive the bonus as well.
    for (int rate = AttributeConsts::ATTACK_RATE; rate <= AttributeConsts::TENACITY_RATE; ++rate)
        list.push_back({rate, value});
}

}  // namespace

Overview buildOverview(const PetStarVo& stars) {
    Overview overview;
    for (const auto& [starId, entry] : stars.getStarInfo()) {
        const auto row = entry.value > 0 ? stars.getStarCfg(starId, entry.value) : nullptr;
        if (!row) continue;
        for (const AttrEntry& attr : row->battle_attr) addSpread(overview.battle, attr.type, attr.value);
        for (const StarPulseFitAttr& attr : row->combi_attr) {
            if (attr.combi_pos == EVERY_SLOT) {
                // A bonus for every slot is copied into each slot's list, so a slot can later be
                // summed by itself.
                for (auto& slot : overview.slots) addSpread(slot, attr.attr_type, attr.attr_value);
            } else if (attr.combi_pos >= 1 && attr.combi_pos <= STEPS) {
                // Positions count from 1 and the array from 0; the range test before it drops
                // positions outside the six slots.
                addSpread(overview.slots.at(attr.combi_pos - 1), attr.attr_type, attr.attr_value);
            }
        }
    }
    return overview;
}

std::vector<std::string> petLines(const std::vector<AttrEntry>& entries, bool isFighting) {
    std::map<int, std::int64_t> sums;
    for (const AttrEntry& entry : entries) {
        const bool onTop =
            entry.type == AttributeConsts::DAMAGE_APPORTIONMENT || entry.type == AttributeConsts::DAMAGE_DEFENSE;
        if (!(isFighting && onTop)) sums[entry.type] += entry.value;
    }
    std::vector<std::string> lines;
    for (const auto& [type, value] : sums) {
        // The limit applies to types after adding up, so entries of one type share a line and the
        // highest type numbers are the ones cut.
        if (lines.size() == MOST_PET_LINES) break;
        lines.push_back(attrText(type, value));
    }
    return lines;
}

std::int64_t sumOf(const std::vector<AttrEntry>& entries, int type) {
    std::int64_t sum = 0;
    for (const AttrEntry& entry : entries) {
        if (entry.type == type) sum += entry.value;
    }
    return sum;
}

double combinationBar(int level, float barLength, float markerHeight) {
    if (level < STEP_LEVELS || barLength <= 0) return 0;
    const int reached = level / STEP_LEVELS;
    // Exactly on a step the bar stops in front of that step's marker, hence one marker fewer.
    const int markers = level % STEP_LEVELS == 0 ? reached - 1 : reached;
    // With a bar of 560 and markers of 10, a level takes (560 - 60) / 50 = 10. Level 25 gives 15 *
    // 10 + 2 * 10 = 170, about 30 percent; level 20 gives 10 * 10 + 1 * 10 = 110, about 20
    // percent.
    const double interval = (barLength - STEPS * markerHeight) / LEVELS_ON_BAR;
    const double length = (level - STEP_LEVELS) * interval + markers * markerHeight;
    return std::clamp(length / barLength * FULL_BAR, 0.0, FULL_BAR);
}

}  // namespace StarPulseRules
