/*
 * Computes where cells, groups and panels stand from counts and fixed sizes, and decides the small
 * claim and text rules beside them. Row counts feed the content height, which feeds the slot
 * height, and the cell offset is measured from that slot before it goes into the scroll target.
 * Positions count from 1 throughout, so they are lowered by one before being split into row and
 * column.
 */
#include "zelgame/pet/model/manual/SkillGridRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"

namespace SkillGridRules {
namespace {

struct Geometry {
    float margins;  // all the margins around and between the rows' content
    float rowGap;
    float rowHeight;
    float firstX;
    float columnPitch;
    float topToCentre;
    float rowPitch;
};

// The values fill Geometry by position, so a reordered field would silently change both grids. The
// manual's row pitch of 153 is its row height of 148 plus the gap of 5.
constexpr Geometry MANUAL{21, 5, 148, 68, 125, 82, 153};
constexpr Geometry SIMULATOR{14, 5, 164, 63, 126, 90, 164};

constexpr int FIRST_STEP = 4;
constexpr int LATER_STEP = 3;
constexpr int REWARDLESS_COLOR = 6;

constexpr int MOST_WAYS_SHOWN = 4;
constexpr float WAY_HEIGHT = 52;
constexpr float WAY_GAP = 6;
constexpr float WAY_PADDING = 20;
// Half of WAY_HEIGHT, as WAY_HALF_GAP is half of WAY_GAP; change them together or the list is no
// longer centred.
constexpr float WAY_HALF = 26;
constexpr float WAY_HALF_GAP = 3;
constexpr float MANUAL_WAY_BASE = 120;

const Geometry& geometryOf(GridKind kind) {
    return kind == GridKind::Manual ? MANUAL : SIMULATOR;
}

}  // namespace

int rowsOf(int skills) {
    return (std::max(skills, 0) + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
}

float getItemContentHeight(int skills, GridKind kind) {
    const Geometry& grid = geometryOf(kind);
    const int rows = rowsOf(skills);
    // Ten skills in the manual take two rows: 21 + 5 + 2 * 148 = 322. Without skills the margins
    // alone remain.
    return grid.margins + grid.rowGap * static_cast<float>(std::max(rows - 1, 0)) +
           grid.rowHeight * static_cast<float>(rows);
}

float slotHeight(int skills, GridKind kind) {
    return getItemContentHeight(skills, kind) + GROUP_HEADER + GROUP_GAP;
}

engine::Vec2 cellCentre(int position, float areaHeight, GridKind kind) {
    const Geometry& grid = geometryOf(kind);
    const int row = (position - 1) / CELLS_PER_ROW;
    const int column = (position - 1) % CELLS_PER_ROW;
    // Position 9 is row 1, column 1: in a manual area 322 high it stands at x = 68 + 125 = 193 and
    // y = 322 - 82 - 153 = 87.
    return {grid.firstX + grid.columnPitch * static_cast<float>(column),
            areaHeight - grid.topToCentre - grid.rowPitch * static_cast<float>(row)};
}

engine::Vec2 cellOffset(int position, int skills) {
    // The first row comes with the whole top of its slot, the group's header above it; a later row with as much of
    // the row above it, so that the cell never stands right at the list's edge.
    const int row = (position - 1) / CELLS_PER_ROW;
    const int column = (position - 1) % CELLS_PER_ROW;
    return {MANUAL.firstX + MANUAL.columnPitch * static_cast<float>(column),
            slotHeight(skills, GridKind::Manual) - MANUAL.rowPitch * static_cast<float>(row)};
}

float scrollTarget(float innerHeight, float groupPosition, float cellY, float visibleHeight) {
    const float target = innerHeight - groupPosition - cellY;
    // The lower bound is applied last, so a list shorter than its view yields 0 and not a negative
    // offset. With an inner height of 1000, a group at 600 and a cell at 213, the target is 187,
    // cut to 100 in a view 900 high.
    return std::max(0.0F, std::min(target, innerHeight - visibleHeight));
}

std::vector<int> creationStep(int created, int skills) {
    std::vector<int> positions;
    // An empty result tells the caller that nothing is left to create. For 9 skills the steps are
    // 1 to 4, 5 to 7, then 8 and 9.
    if (created >= skills) return positions;
    const int from = created == 0 ? 1 : created + 1;
    const int count = created == 0 ? FIRST_STEP : LATER_STEP;
    for (int position = from; position < from + count && position <= skills; ++position) positions.push_back(position);
    return positions;
}

int trialLevel(int level, int maxLevel) {
    // The inner maximum keeps the clamp's bounds in order when the top level is below 1.
    return std::clamp(level, 1, std::max(maxLevel, 1));
}

SkillClaim skillClaim(int collected, int needed, bool isClaimed, int color) {
    // From this colour on the state is Claimed whatever was collected, so such a skill never shows
    // as claimable.
    if (isClaimed || color >= REWARDLESS_COLOR) return SkillClaim::Claimed;
    return collected >= needed ? SkillClaim::Claimable : SkillClaim::Collecting;
}

bool isTierClaimable(std::int64_t sum, std::int64_t serverTotal, int tierValue, int topValue) {
    // The sum must exceed the last tier's need; when equal to it, the server's count still
    // decides.
    return sum > topValue || tierValue <= serverTotal;
}

std::string des4Fragment(double value) {
    if (value == 0) return {};
    std::string fragment = "(<img src=\"img_up02.png\" color=\"#ffffff\"/>";
    for (const char digit : numberText(value)) {
        fragment += fmt::format("<img src=\"img_textAttributeNum_{}.png\" color=\"#ffffff\"/>", digit);
    }
    return fragment + "<img src=\"img_textAttributeNum_11.png\" color=\"#ffffff\"/>)";
}

std::string insertDes4(const std::string& text, double value) {
    if (value == 0) return text;
    const std::string fragment = des4Fragment(value);
    std::string result = text;
    // The search resumes behind the inserted fragment, so inserted text isn't scanned again.
    for (std::size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at + fragment.size()))
        result.replace(at, 3, fragment);
    return result;
}

WayPanel wayPanel(int ways, float backgroundY) {
    const auto shown = static_cast<float>(std::clamp(ways, 1, MOST_WAYS_SHOWN));
    WayPanel panel;
    panel.listHeight = WAY_HEIGHT * shown + WAY_GAP * (shown - 1);
    panel.backgroundHeight = panel.listHeight + WAY_PADDING;
    panel.backgroundY = backgroundY;
    // The list's offset is half its height: three ways are 3 * 52 + 2 * 6 = 168 high, and the list
    // stands 78 + 6 = 84 below backgroundY.
    panel.listY = backgroundY - WAY_HALF * shown - WAY_HALF_GAP * (shown - 1);
    return panel;
}

float manualWayBackgroundY(int ways) {
    // Only the height is read, so the 0 passed as position has no effect. Three ways give 120 +
    // 188 / 2 = 214.
    return MANUAL_WAY_BASE + wayPanel(ways, 0).backgroundHeight / 2;
}

}  // namespace SkillGridRules
