// What the world boss's windows draw alike: a boss's head, name and level, and its life as a percentage.
#pragma once

#include <string>

struct SC_WORLD_BOSS_INFO;

namespace WorldBossLooks {

/// The whole percentages of a bar.
inline constexpr int FULL_LIFE = 100;

/// Empty for a boss without a row or a head.
std::string headOf(int bossTid);
std::string nameOf(int bossTid);
/// "40级"; empty for a boss without a row.
std::string levelOf(int bossTid);
/// Rounded up, so that a boss with a point of life left is not shown at 0; full while its life is not known.
int lifePercent(const SC_WORLD_BOSS_INFO& info);

}  // namespace WorldBossLooks
