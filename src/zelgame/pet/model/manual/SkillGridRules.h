// The geometry and sums of the skill manual's grid and panels that need no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace SkillGridRules {

/// The skill manual's cells have gaps and margins; the simulator's are larger and packed.
enum class GridKind { Manual, Simulator };

inline constexpr int CELLS_PER_ROW = 7;
/// A group's header, and the space between two groups.
inline constexpr float GROUP_HEADER = 34;
inline constexpr float GROUP_GAP = 10;
inline constexpr float GROUP_WIDTH = 900;

int rowsOf(int skills);
float getItemContentHeight(int skills, GridKind kind);
/// A group's slot in the list: its content, its header and the gap below it.
float slotHeight(int skills, GridKind kind);
/// The centre of the cell at a position from 1, in a cell area of that height, y up.
engine::Vec2 cellCentre(int position, float areaHeight, GridKind kind);
/// Where the list's top stands, from the bottom of the group's slot, when it shows the cell at a position from 1.
engine::Vec2 cellOffset(int position, int skills);
/// The list's offset from its top that shows the selected cell, within the list's end.
float scrollTarget(float innerHeight, float groupPosition, float cellY, float visibleHeight);

/// The positions, from 1, that one step of the gradual creation makes, given the cells a group has: the first four,
/// then three more each step.
std::vector<int> creationStep(int created, int skills);

/// A trial level of the simulator, within 1 and the skill's top level; a top level of 0 counts as 1.
int trialLevel(int level, int maxLevel);

/// The single reward of a skill: claimed (or none to claim), claimable, or still being collected.
enum class SkillClaim : int { Claimable = 0, Collecting = 1, Claimed = 2 };
SkillClaim skillClaim(int collected, int needed, bool isClaimed, int color);

/// Whether the chest's current tier can be claimed. `sum` counts every copy collected, `serverTotal` is what the
/// server counts, `topValue` the last tier's need.
bool isTierClaimable(std::int64_t sum, std::int64_t serverTotal, int tierValue, int topValue);

/// The rich-text fragment of a des4 value: an arrow and the value's digits as pictures, in brackets. Empty for 0.
std::string des4Fragment(double value);
/// Every "{0}" of the text with the fragment; the text as it is for a value of 0.
std::string insertDes4(const std::string& text, double value);

/// The get-way panel with several ways: the list's and the background's sizes, and where they stand.
struct WayPanel {
    float listHeight = 0;
    float backgroundHeight = 0;
    float backgroundY = 0;
    float listY = 0;
};
WayPanel wayPanel(int ways, float backgroundY);
/// Where the background stands in the skill manual with that many ways.
float manualWayBackgroundY(int ways);

}  // namespace SkillGridRules
