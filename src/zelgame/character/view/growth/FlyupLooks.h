// What the fly-up page and its result windows draw alike.
#pragma once

#include <string>

#include "layout/FlyBall.h"
#include "zelgame/character/model/vo/FlyupVo.h"

namespace FlyupLooks {

void addEffect(Ptr<zel::Widget> widget, const FlyupDefine::Effect& effect);
/// Fills the ball from the bottom, and lays its light line across the surface.
void fillBall(const layout::FlyBall& ball, const FlyupVo::PointExp& progress, float lineOffset = 0);
/// "+20%" for the bonus of that fly-up level.
std::string bonusText(int flyupLevel);

}  // namespace FlyupLooks
