// The events of unlocking functions, and of the icon that flies from the unlock show to the HUD.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace FuncOpenDefine {
struct FuncBtnRow;
}

namespace Event {

/// The server's list has replaced the set of open functions.
struct FuncOpenOpenedListInit {};

struct NewFuncOpen {
    int funcId = 0;
};

/// A function with a button has opened without a show.
struct FuncOpenWithOutFlyIcon {
    int funcId = 0;
    int btnId = 0;
};

// The HUD flies the icon from `pos`, a derived position, and calls `cb` when it has landed.
struct FuncOpenFlyIcon {
    Ptr<const FuncOpenDefine::FuncBtnRow> btnInfo{};
    engine::Vec2 pos{};
    Callback<> cb{};
    int funcId = 0;
};

struct ReinTaskFuncOpenFlyIcon {
    engine::Vec2 pos{};
    Callback<> cb{};
};

struct PetGodTaskOpen {
    engine::Vec2 pos{};
    Callback<> cb{};
};

struct FuncOpenFlyIconEnd {
    int funcId = 0;
    /// 0 for the two task functions.
    int btnId = 0;
};

}  // namespace Event
