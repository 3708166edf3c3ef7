// The controller of the list of the player's buffs.
#pragma once

#include "core/mvc/BaseController.h"

class BuffListModel;

class BuffListController : public Controller<BuffListController, BuffListModel> {
public:
};
