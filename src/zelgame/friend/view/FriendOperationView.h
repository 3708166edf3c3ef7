// The player menu: another player's portrait, name, level and guild, and the actions that its caller offers.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/FriendsOperation.h"
#include "zelgame/friend/model/constData/FriendDefine.h"

class FriendOperationView : public View<layout::FriendsOperation> {
public:
    /// The panel's width, and its height without buttons and for each row of two.
    static constexpr float PANEL_WIDTH = 314;
    static constexpr float PANEL_BASE_HEIGHT = 130;
    static constexpr float ROW_HEIGHT = 65;

    using View::View;

    void active() {}
    /// Shows the buttons in the order of their values, whatever order the caller gave.
    void showFriendInfo(PlayerMenuRequest request);

private:
    void bindAllEvents() override;
    void fillButtons();
    void carryOut(PlayerBtnFunction action);

    PlayerMenuRequest _request;
};
