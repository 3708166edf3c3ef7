#include "zelgame/login/view/UserInfoView.h"

#include "core/Config.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"

void UserInfoView::bindAllEvents() {
    bindEvent(_ui.btn_sure, &UserInfoView::onSure);
}

void UserInfoView::active(Callback<void(const std::string& account)> onAccount) {
    _onAccount = std::move(onAccount);
    GameData::get().serverId = 0;
    _ui.account->setText(game().config().DefaultUserName.value_or(GameData::get().account));
}

void UserInfoView::onSure() {
    GameData& session = GameData::get();
    const std::string account = _ui.account->getText();
    if (!account.empty()) {
        close();
        if (account != session.account) {
            session.forgetServerListTime();
            // They are the last account's, until the lists are asked for again.
            session.serverPlayerInfo.clear();
        }
        session.account = account;
        game().preferences().setString(LoginDefine::ACCOUNT_KEY, account);
    }
    if (!_onAccount) return LoginController::get().requstDefaultServerInfo();
    // The platform logs in with the account; its web login then asks for the servers.
    if (!account.empty()) _onAccount.take()(account);
}
