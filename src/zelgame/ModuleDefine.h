// The module table: every feature of the game.
#pragma once

#include "core/mvc/ModuleTable.h"

ModuleTable getModuleData();
