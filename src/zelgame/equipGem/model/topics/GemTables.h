// What the gem rules read of the tables: gem rows, the holes that an equipment level opens, and fight weights.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct GemstoneRow;

namespace GemTables {

/// Empty for a template that is no gem.
Ptr<const GemstoneRow> gemRow(int tid);
int gemType(int tid);
int gemLevel(int tid);
/// The templates of a type, level 1 first.
std::vector<int> gemsOfType(int type);
/// From this level on every hole is open; below it only the level's own row opens any.
constexpr int ALL_HOLES_LEVEL = 130;
bool holeOpensAt(int equipLevel, int hole);
/// 0 for an attribute without a weight.
double coefOf(int attribute);
/// Each entry's value times its weight, rounded down, summed.
std::int64_t fightOf(const std::vector<AttrEntry>& attributes);

}  // namespace GemTables
