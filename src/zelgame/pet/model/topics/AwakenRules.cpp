/*
 * Reads the awakening tables to tell stages, gains, achievement progress and power. An awaken
 * level is one running number, split into a stage and a level within it by LEVELS_PER_STAGE, and
 * the achievement functions turn stages back into levels the same way. Levels or attributes
 * without a table row give empty or zero results instead of failing.
 */
#include "zelgame/pet/model/topics/AwakenRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/ProtocolType.h"
#include "schema/fight_formula.h"
#include "schema/pet_growth.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace AwakenRules {
namespace {

/// A stage's name takes the colour of quality stage + 1.
constexpr int STAGE_COLOUR_SHIFT = 1;

Ptr<const PetAwakenBaseRow> baseRow(int level) {
    return conf(table::pet_awaken_base_cfg).find(level);
}

std::int64_t valueAt(const std::vector<AttrEntry>& list, std::size_t place) {
    // A list that is too short counts as 0 at that place, so an attribute new at a level shows its
    // whole value as gain.
    return place < list.size() ? list.at(place).value : 0;
}

}  // namespace

int stageOf(int awakenLv) {
    return floorDiv(awakenLv, LEVELS_PER_STAGE);
}

int levelInStage(int awakenLv) {
    return floorMod(awakenLv, LEVELS_PER_STAGE);
}

std::vector<AttrGain> levelGains(int level) {
    const auto row = baseRow(level);
    if (!row) return {};
    // Entries are matched with the level below by place, not by type, so the lists of neighbouring
    // rows must keep the same order. Without a row below, the full values are the gains. An
    // unchanged attribute stays in the result with gain 0.
    const auto below = baseRow(level - 1);
    std::vector<AttrGain> gains;
    for (std::size_t place = 0; place < row->attr_list.size(); ++place) {
        const AttrEntry& entry = row->attr_list.at(place);
        gains.push_back({entry.type, entry.value - (below ? valueAt(below->attr_list, place) : 0)});
    }
    return gains;
}

std::optional<int> nextSpecialText(int awakenLv) {
    // Takes the first match in table order, which is the nearest special level only while the rows
    // ascend by level.
    for (const PetAwakenBaseRow& row : conf(table::pet_awaken_base_cfg)) {
        if (row.level > awakenLv && row.or_not == 1) return row.ui;
    }
    return std::nullopt;
}

int stageCount() {
    // Whole division: levels that do not fill a last stage are not counted.
    return countOf(conf(table::pet_awaken_base_cfg)) / LEVELS_PER_STAGE;
}

std::string colouredStageName(int stage) {
    const auto& names = PetConst::PetAwakenPrefix;
    const auto& colours = Quality::PropNameColor;
    // Places count from 1, so stage 0 takes the first name and the second colour. The clamps keep
    // a stage outside the tables on their first or last entry.
    const int name = nth(names, std::clamp(stage + 1, 1, countOf(names)));
    const auto colour = nth(colours, std::clamp(stage + 1 + STAGE_COLOUR_SHIFT, 1, countOf(colours)));
    return fmt::format("<font color={}>{}</font>", colour, lang(name));
}

int achievementStageCount() {
    return countOf(conf(table::pet_awaken_target_cfg));
}

int countReaching(const PetList& pets, int achievementStage) {
    // An achievement stage is reached at its first level, so a pet standing exactly there counts.
    const int needed = achievementStage * LEVELS_PER_STAGE;
    return static_cast<int>(std::ranges::count_if(pets, [needed](const Pet& pet) { return pet->awakenLv >= needed; }));
}

StageProgress cellProgress(int awakenLv, int achievedStage) {
    // Once the stage after the achieved one is reached, the bar is full while the second number
    // keeps counting from the achieved stage and may pass LEVELS_PER_STAGE. Before that, both are
    // the level within the pet's own stage.
    if (awakenLv >= (achievedStage + 1) * LEVELS_PER_STAGE)
        return {LEVELS_PER_STAGE, awakenLv - achievedStage * LEVELS_PER_STAGE};
    return {levelInStage(awakenLv), levelInStage(awakenLv)};
}

LineTag compareWithCurrent(const AttrEntry& next, const std::vector<AttrEntry>& current) {
    const auto same = std::ranges::find(current, next.type, &AttrEntry::type);
    // Matched by type, so the order of the lists does not matter here. An equal or lower value
    // gets no tag.
    if (same == current.end()) return LineTag::New;
    return same->value < next.value ? LineTag::Up : LineTag::None;
}

std::string attrLine(bool forPets, const AttrEntry& entry) {
    return fmt::format("{}{}+{}", forPets ? "美人" : "角色", AttributeConsts::getAttrDes(entry.type),
                       AttributeLines::valueText(entry.type, entry.value));
}

double awakenPower(const PetAttrs::Values& attributes) {
    double power = 0;
    for (const auto& [type, value] : attributes) {
        const auto formula = conf(table::fight_formula).find(type);
        if (!formula) {
            // Logged once, since the same attribute can come up again at each call; the others
            // still add up.
            Logger::logOnce(LL_WARN, fmt::format("attribute {} has no fight formula; it adds no power", type));
            continue;
        }
        // Coefficients 2 and 0.5 with values 100 and 40 give 200 + 20 = 220.
        power += formula->coef * static_cast<double>(value);
    }
    return power;
}

}  // namespace AwakenRules
