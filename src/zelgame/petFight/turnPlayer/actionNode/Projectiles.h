// The projectiles of an attack that are in flight, so that clearing the attack can take them away.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/SpriteWidget.h"

class Projectiles {
public:
    struct Flight {
        engine::Vec2 from;
        engine::Vec2 to;
        /// The line it is turned along, from the striker's feet to its target's, whatever heights it flies at.
        engine::Vec2 facing;
        /// Hidden until then.
        double waitSeconds = 0;
        double flightSeconds = 0;
        std::string name;
    };

    Projectiles() = default;
    Projectiles(const Projectiles&) = delete;
    Projectiles& operator=(const Projectiles&) = delete;
    ~Projectiles() { clear(); }

    /// Loops the effect along the way, turned towards its end, and destroys it on arrival.
    void launch(Ptr<zel::Widget> area, int effectId, const Flight& flight);
    void clear();
    int inFlight() const;

private:
    std::vector<Weak<zel::SpriteWidget>> _flying;
};
