// The controller of the friend lists and the player menu.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class FriendModel;
struct PlayerMenuRequest;

class FriendController : public Controller<FriendController, FriendModel> {
public:
    void ShowFriendOperationView(const PlayerMenuRequest& /*request*/) { notYetBuilt(); }
};
