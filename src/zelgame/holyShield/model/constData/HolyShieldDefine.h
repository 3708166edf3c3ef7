// The constants of the holy shields.
#pragma once

#include <array>

namespace HolyShieldDefine {

constexpr int MaxLevel = 120;
constexpr int MaxStar = 5;
/// A shield must break through at each multiple of this level.
constexpr int BreakInterval = 20;
/// The attributes that the lists set off: holy attack, and those of skill hits and of blocking.
inline constexpr std::array SpecialStr{249, 260, 261, 262, 263, 264, 265, 266, 448};

enum Page : int { LevelPage = 1, StarPage };
/// What has happened to a shield. Level also stands for its activation.
enum Change : int { All, Level, Break, Star };

}  // namespace HolyShieldDefine
