// The constants of the activity hall: activity ids, hall tabs, daily kinds and live states.
#pragma once

#include <array>
#include <utility>

#include "zelgame/common/frames/TabListEntry.h"

namespace PlayHallDefine {

/// The activities that the game names, keys of `activity_all`.
namespace ActivityIdList {
constexpr int JiangHuBang = 101;
constexpr int XuanShangRenWu = 102;
constexpr int MeiRiRenWu = 103;
constexpr int LingShouZhiLuan = 105;
constexpr int TowerPVP = 106;
constexpr int GuildBoss = 107;
constexpr int PetGuildWar = 108;
constexpr int Exam = 109;
constexpr int WorldBoss1 = 110;
constexpr int WorldBoss2 = 111;
constexpr int WorldBoss3 = 112;
constexpr int Convoy1 = 113;
constexpr int Convoy2 = 114;
constexpr int BossFamily = 116;
constexpr int PeakCompetition = 117;
constexpr int AreaWar = 118;
constexpr int PetDreamland = 119;
}  // namespace ActivityIdList

/// The hall's tabs, which are also the `type` column.
constexpr int RiChang = 1;
constexpr int TimeTable = 2;
constexpr int BattleField = 3;

/// The `daily_small_type` column.
namespace RiChangActivityType {
constexpr int JiangHuBang = 1;
constexpr int MeiRiRenWu = 3;
constexpr int HuSongMeiRen = 4;
constexpr int GuildBoss = 5;
constexpr int LingShouZhiLuan = 6;
constexpr int TowerPVP = 7;
constexpr int PetGuildWar = 8;
constexpr int Exam = 9;
constexpr int WorldBoss = 10;
constexpr int XuanShangRenWu = 11;
constexpr int PeakCompetition = 12;
constexpr int AreaWar = 13;
}  // namespace RiChangActivityType

/// The live states that the server reports; the order matters: a state below `Start` has not begun.
namespace ActivityNoticeState {
constexpr int NoStart = -1;
constexpr int Ready = 0;
constexpr int Start = 1;
constexpr int End = 2;
}  // namespace ActivityNoticeState

/// The `open_time` of an activity that is open the whole day.
constexpr const char* OpenAllDayStr = "00:00#24:00";
/// Seconds of each slide of the HUD's activity notice bar.
constexpr double ActivityNoticeTime = 0.5;
/// The battlefield page shows an empty card while it has fewer activities than this.
constexpr int BattleFieldActivityMaxNum = 4;

/// The state of a battlefield card's name picture, by activity; any other id shows state 0.
constexpr std::array<std::pair<int, int>, 5> IdToNameIconState{{{ActivityIdList::PetGuildWar, 0},
                                                                {ActivityIdList::TowerPVP, 1},
                                                                {ActivityIdList::AreaWar, 2},
                                                                {ActivityIdList::PeakCompetition, 4},
                                                                {ActivityIdList::PetDreamland, 5}}};

/// The hall window's pages in their order, with their open and red-dot tests.
TabList getTabList();

/// The go button of a daily row, by its daily kind.
void TurnToFunc(int type, int id);
/// Goes to an activity as its start notice and the HUD's notice bar do; false for an id that leads nowhere.
bool goToActivity(int id);

}  // namespace PlayHallDefine
