// Effects placed on the fight area by its own coordinates, from its lower left corner.
#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/SpriteWidget.h"

namespace FightAreaEffects {

struct Placing {
    float scale = 1;
    bool mirrored = false;
    bool loops = false;
    /// After its one play, when it is destroyed.
    Callback<> onDone{};
    /// Tells apart the effects of one id that are on the area at once.
    std::string name{};
};

/// Empty when the area has gone or the effect has no row; then `onDone` is not called.
Ptr<zel::SpriteWidget> place(Ptr<zel::Widget> area, int effectId, engine::Vec2 point, Placing placing = {});

}  // namespace FightAreaEffects
