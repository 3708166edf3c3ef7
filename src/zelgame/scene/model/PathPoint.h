// A point of an actor's path, with the kind of move that leads to it.
#pragma once

#include "zelgame/scene/utils/FindPathUtil.h"

using PathPoint = FindPathUtil::PathStep;
