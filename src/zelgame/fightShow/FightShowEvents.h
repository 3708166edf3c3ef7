// The kinds of combat power, and what its popup hears and reports.
#pragma once

#include <cstdint>

#include "platform/engine/math/Geometry.h"

namespace FightShowConst {

/// The `type` of a FightChange.
enum FightType : int { Player = 1, Pet = 2 };

}  // namespace FightShowConst

namespace Event {

/// A rise that is shown whatever windows are open.
struct UpdateTalentFight {
    std::int64_t oldValue = 0;
    std::int64_t newValue = 0;
    int type = FightShowConst::Pet;
};

/// No popup shows this change, so the HUD brings its figure up to date by itself.
struct UpdateHudFight {};
/// The player's popup has closed.
struct FightShowEnd {
    /// Where its number stood, as a derived position.
    engine::Vec2 position{};
};

}  // namespace Event
