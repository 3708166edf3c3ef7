// The rules of the awakening windows that the pet core does not hold: what one level adds, which effect text the page
// shows, how the account's achievement stages read, and what a pet's awakening is worth.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/pet/model/vo/PetAttrs.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct AttrEntry;

namespace AwakenRules {

/// Awaken levels make a stage every this many.
constexpr int LEVELS_PER_STAGE = 10;

int stageOf(int awakenLv);
int levelInStage(int awakenLv);

struct AttrGain {
    int type = 0;
    std::int64_t gain = 0;
};
/// What the awakening to that level adds: each entry less the one at its place on the level below, or all of it
/// on the first level.
std::vector<AttrGain> levelGains(int level);
/// The effect text of the first level above this one that brings a special effect.
std::optional<int> nextSpecialText(int awakenLv);
/// Of the base table's rows; a stage's effect text stands on its last level.
int stageCount();

/// The name of an awaken stage in its colour. A stage past the end of the names or colours takes the last.
std::string colouredStageName(int stage);
/// How many achievement stages the table holds.
int achievementStageCount();
/// The fighting, holding-on and fitted pets at or beyond the awaken level that the achievement stage needs.
int countReaching(const PetList& pets, int achievementStage);

/// A pet's progress out of ten towards the next achievement stage.
struct StageProgress {
    int bar = 0;
    int label = 0;
};
StageProgress cellProgress(int awakenLv, int achievedStage);

enum class LineTag { None, New, Up };
/// Whether a line of the next stage is new, or raises that of the current one.
LineTag compareWithCurrent(const AttrEntry& next, const std::vector<AttrEntry>& current);
/// "角色" or "美人", the name, "+" and the value, as a percent where the attribute counts hundredths of one.
std::string attrLine(bool forPets, const AttrEntry& entry);

/// The power of awaken attributes by the fight formula, unrounded. A type without a coefficient counts 0.
double awakenPower(const PetAttrs::Values& attributes);

}  // namespace AwakenRules
