// The weapon guide: a weapon spins down into the main player's hand, which gleams as it takes it.
#pragma once

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}
namespace engine {
class Node;
}

class GuideWeaponAnimation : public Owner {
public:
    void onGetArmGuide();
    /// The node of the main player's weapon, while it is drawn.
    Ptr<engine::Node> getArm() const;
    engine::Vec2 getArmLightPos() const;
    void addLightToArm();
    /// The game it plays in ends (a lost connection, a return to login): the weapon shows again, and nothing of the
    /// show ends a later guide.
    void stop();

private:
    /// Ends the step once: by the gleam, or by the show's clock when what it waits for never comes (a story that
    /// begins as the weapon arrives stills the player, and the catch's animation then never completes).
    void finish();

    bool _isShowing = false;
};
