// The controller of the gem sockets of equipment.
#pragma once

#include "core/mvc/BaseController.h"

class EquipGemModel;

class EquipGemController : public Controller<EquipGemController, EquipGemModel> {
public:
};
