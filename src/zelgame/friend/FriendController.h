// The controller of the friend lists and the player menu.
#pragma once

#include "core/mvc/BaseController.h"

class FriendModel;

class FriendController : public Controller<FriendController, FriendModel> {
public:
};
