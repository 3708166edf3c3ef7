// The account entry: the login of builds that do not log in through a phone platform, and the account dialog of a
// platform that asks the player for one.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Login.h"

class UserInfoView : public View<layout::Login> {
public:
    using View::View;

    /// With `onAccount`, the typed account goes to it; without, the login asks for its servers.
    void active(Callback<void(const std::string& account)> onAccount = {});

private:
    void bindAllEvents() override;
    void onSure();

    Callback<void(const std::string& account)> _onAccount;
};
