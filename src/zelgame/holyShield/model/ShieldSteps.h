// The rows of a holy shield's steps and the attributes it gives at its level, breaks and stars: what the shield
// window shows, and what the development server adds to the player's.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct AegisBreakRow;
struct AegisStarRow;
struct AegisUpgradeRow;

namespace ShieldSteps {

Ptr<const AegisUpgradeRow> levelRow(int id, int level);
/// None for no breaks.
Ptr<const AegisBreakRow> breakRow(int id, int breaks);
/// None for no stars.
Ptr<const AegisStarRow> starRow(int id, int star);
/// In ten-thousandths.
int starBonus(int id, int star);
/// By ascending type: those of the level and the breaks, raised by the stars' bonus and rounded down.
std::vector<AttrEntry> attributesAt(int id, int level, int breaks, int star);

}  // namespace ShieldSteps
