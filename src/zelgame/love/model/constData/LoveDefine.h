// The constants of the love track: its pages, its activities' looks and where each leads.
#pragma once

#include <string>

#include "zelgame/common/frames/TabListEntry.h"

namespace LoveDefine {

constexpr int General = 0;
constexpr int GirlMatch = 1;
constexpr int GirlDup = 2;
constexpr int GirlGuildWar = 3;
constexpr int GirlExplore = 4;
constexpr int TYPE_COUNT = 4;

constexpr int CanNotGet = 0;
constexpr int CanGet = 1;
constexpr int AlreadyGot = 2;

constexpr int ProgressType1 = 1;
constexpr int ProgressType2 = 2;
constexpr int TaskItemAwardNum = 2;
/// How far a stage's show slides while the player browses, over how long.
constexpr float ModelEffectOffset = 100;
constexpr double ModelEffectTime = 0.25;
/// The drag that counts as a swipe.
constexpr float ModelDoActionOffset = 25;
constexpr double GeneralStageEffectFadeT = 0.5;

/// The five pages, in their order.
TabList tabList();

struct TypeLook {
    std::string icon;
    std::string titleIcon;
    int desc = 0;
};
/// Empty for a type outside 1 to 4.
const TypeLook* lookOf(int type);
int tabNameOf(int type);
/// Opens the activity of that type; another type does nothing.
void TurnToFuncView(int type);

}  // namespace LoveDefine
