#include "core/mvc/ModuleRow.h"
#include "protocol/FriendProtocol.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/FriendOperationView.h"

void defineFriendModule(ModuleRow& row) {
    row.controller<FriendController>().protocol<FriendProtocol>();
    row.view<FriendOperationView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
}
