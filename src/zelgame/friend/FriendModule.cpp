#include "core/mvc/ModuleRow.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"

void defineFriendModule(ModuleRow& row) {
    row.controller<FriendController>();
}
