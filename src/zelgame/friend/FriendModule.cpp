/*
 * Registers the friend feature in its module row: the controller with its protocol, and each
 * window with the style, order and closing behaviour it opens with.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/FriendProtocol.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/AddFriendView.h"
#include "zelgame/friend/view/ApplyFriendView.h"
#include "zelgame/friend/view/FriendChatLookView.h"
#include "zelgame/friend/view/FriendContentView.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/friend/view/ReceiveGift.h"
#include "zelgame/friend/view/SendGift.h"

void defineFriendModule(ModuleRow& row) {
    row.controller<FriendController>().protocol<FriendProtocol>();
    row.view<FriendView>({.style = UIDefine::MODAL, .hideHud = true});
    // Registered without options, so it takes the defaults of the row.
    row.view<FriendContentView>();
    row.view<AddFriendView>({.style = UIDefine::MODAL});
    row.view<ApplyFriendView>({.style = UIDefine::MODAL});
    // This view and the operation menu share the tip order and close on a touch.
    row.view<FriendChatLookView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<FriendOperationView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<SendGift>({.style = UIDefine::MODAL});
    // Opened by a flower notice from the server, whatever the player is doing then, and registered
    // with the tip order, unlike SendGift.
    row.view<ReceiveGift>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
