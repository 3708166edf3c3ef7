// The constants of the pet dungeons: states, table keys, the frame's tabs, and where each chapter map puts its
// missions and its showcase.
#pragma once

#include <array>
#include <utility>

#include "zelgame/common/frames/TabListEntry.h"

namespace PetDungeonConst {

/// The tabs of the pet dungeon frame.
namespace ViewIndex {
constexpr int PetDungeon = 1;
constexpr int Explore = 2;
constexpr int Awaken = 3;
}  // namespace ViewIndex

/// Whether a formation uses a position of the grid.
namespace StatusPos {
constexpr int Forbid = 0;
constexpr int Allow = 1;
}  // namespace StatusPos

/// The fight state: missions fought one by one, or a run of the server's.
namespace Status {
constexpr int Normal = 0;
constexpr int Auto = 1;
}  // namespace Status

namespace FightResult {
constexpr int Win = 1;
constexpr int Lose = 2;
}  // namespace FightResult

/// A run's stop reason when it lost a stage.
constexpr int StopReasonLost = 2;
constexpr int MissionNumPerChapter = 10;
constexpr int ChapterNumPerPage = 3;
constexpr int ChapterAwardShowBase = 192000;
constexpr int MaxMapResNum = 12;
constexpr int MissionsOnMap = 9;
/// The start stage of a run that began without a cleared stage.
constexpr int NoStartStage = 999999;

using Point = std::pair<int, int>;
/// Kept for the chapter list.
inline constexpr std::array<Point, 4> ChapterPos{{{100, 350}, {300, 350}, {500, 350}, {700, 350}}};
/// Where missions 1 to 9 stand on each of the twelve chapter maps.
extern const std::array<std::array<Point, MissionsOnMap>, MaxMapResNum> MissionPos;
/// Where each map's showcase, which stands for the tenth mission, stands.
extern const std::array<Point, MaxMapResNum> AwardPetPos;

/// The map picture of a chapter, 1 to 12.
int mapOfChapter(int chapter);

/// The frame's tabs in their order, before the locked ones are left out.
TabList TAB_LIST();

bool petDungeonRedDot();
bool ExploreUIRedDot();
bool petAwakenRedDot();

}  // namespace PetDungeonConst
