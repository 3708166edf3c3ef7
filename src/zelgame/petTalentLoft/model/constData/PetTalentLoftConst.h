// The constants of the talent loft: its classes, which are its tabs.
#pragma once

#include "zelgame/common/frames/FullScreenMasterRosterView.h"

namespace PetTalentLoftConst {

enum LoftClass { FourBeauty = 1, AngelLove = 2, Dancer = 3, Shadow = 4 };

RosterTabList TAB_LIST();

// Each tab's red dot: the controller's answer for its class.
bool isShowFourBeautyRedDot();
bool isShowAngelLoveRedDot();
bool isShowDancerRedDot();
bool isShowShadowRedDot();

}  // namespace PetTalentLoftConst
