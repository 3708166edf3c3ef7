// Which part of a figure covers which, by what the figure does and where it faces.
#pragma once

#include "zelgame/scene/model/consts/StateConsts.h"

namespace DynamicZOrderConsts {

enum class Type { HorseBack = 1, HorseFront, WingLeft, WingRight, Body, Weapon, Hair };

/// From 20 to 70; 0 without an action or a direction.
int getZOrder(Actions action, Directions direction, Type kind);

}  // namespace DynamicZOrderConsts
