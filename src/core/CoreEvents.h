// The events of the game's life cycle and of its windows.
#pragma once

#include "platform/base/Ptr.h"

class BaseView;

namespace Event {

/// The server has sent the player's data.
struct GAME_START {
    bool isRelogin = false;
};
/// The loading that follows GAME_START has ended.
struct LoadGameSceneComplete {};

/// Any widget was clicked.
struct ClickWidget {};

struct UIOpen {
    Ptr<BaseView> view;
};
struct UIClose {
    Ptr<BaseView> view;
};
struct UIShow {
    Ptr<BaseView> view;
};
struct UIHide {
    Ptr<BaseView> view;
};

}  // namespace Event
