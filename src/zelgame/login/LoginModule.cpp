/*
 * Registers the login controller with its account protocol, and each login view with the way it is
 * shown. The login and creation screens fill the screen, while the others are modal.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/AccountProtocol.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/LoginModel.h"
#include "zelgame/login/view/BusyViews.h"
#include "zelgame/login/view/ChooseServerView.h"
#include "zelgame/login/view/LoginNoticeView.h"
#include "zelgame/login/view/LoginView.h"
#include "zelgame/login/view/RegisterView.h"
#include "zelgame/login/view/UserInfoView.h"

void defineLoginModule(ModuleRow& row) {
    using namespace UIDefine;
    row.controller<LoginController>().protocol<AccountProtocol>();
    row.view<LoginView>({.style = FULLSCREEN, .disableMasterUI = true});
    row.view<RegisterView>({.style = FULLSCREEN, .disableMasterUI = true});
    row.view<UserInfoView>({.style = MODAL});
    row.view<ChooseServerView>({.style = MODAL});
    row.view<LoginNoticeView>({.style = MODAL});
    row.view<ReqServerListView>({.style = MODAL});
    // Unlike the other modals, this one has the system order and the flag `allwayAlive`; the
    // controller closes it explicitly when a login or resume ends.
    row.view<DisconnectView>({.style = MODAL, .order = UI_ORDER_SYSTEM, .allwayAlive = true});
}
