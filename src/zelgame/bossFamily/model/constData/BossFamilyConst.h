// Constants of the boss family maps and of the boss window's tabs.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Ptr.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace BossFamilyConst {

enum BossAliveType : int { Dead = 0, Alive = 1 };

/// Boss rows of a floor; also the rows of the trace panel that it refreshes.
constexpr int BossNumPerLayer = 9;
/// The most bosses a player follows.
constexpr int FOLLOW_NUM_MAX = 3;

namespace FollowType {
constexpr int Cancel = 0;
constexpr int Follow = 1;
}  // namespace FollowType

namespace SysID {
constexpr int TimesDefault = 67;
constexpr int TimesBuyLimit = 68;
constexpr int CostFirst = 69;
constexpr int CostSecond = 70;
}  // namespace SysID

namespace ViewIndex {
constexpr int StressDup = 1;
constexpr int BossFamily = 2;
constexpr int DupMultiPlayer = 3;
constexpr int WorldBoss = 4;
}  // namespace ViewIndex

/// The game functions of the boss family and of the world boss page.
constexpr int FunOpenID = 64;
constexpr int WorldBossOpenId = 74;

/// A tab of the boss window: its page, its name and the function that unlocks it.
struct BossTab {
    int index = 0;
    std::string_view pageName;
    int tabName = 0;
    int funcId = 0;
};

/// In tab order; a tab's place is its `ViewIndex`.
inline constexpr std::array<BossTab, 4> TAB_LIST{{
    {ViewIndex::StressDup, "StressDupView", text::StressDungeonName, FuncOpenDefine::FuncId::Dup_Stress},
    {ViewIndex::BossFamily, "BossFamilyView", text::BossFamilyName, FunOpenID},
    {ViewIndex::DupMultiPlayer, "DupMultiPlayerView", text::MultiDungeonName, FuncOpenDefine::FuncId::MultiDup},
    {ViewIndex::WorldBoss, "WorldBossView", text::BossFamilyWayName, WorldBossOpenId},
}};

/// Empty for a number that names no tab.
inline Ptr<const BossTab> tabOf(int index) {
    const bool isTab = index >= 1 && index <= static_cast<int>(TAB_LIST.size());
    return Ptr(isTab ? &TAB_LIST.at(static_cast<std::size_t>(index - 1)) : nullptr);
}

}  // namespace BossFamilyConst
