// The controller of the friend lists and the player menu.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FriendModel;
struct PlayerMenuRequest;

class FriendController : public Controller<FriendController, FriendModel> {
public:
    void ShowFriendOperationView(const PlayerMenuRequest& /*request*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openFriendApplyView() { notYetBuilt(); }
    void openFriendAddView() { notYetBuilt(); }
};
