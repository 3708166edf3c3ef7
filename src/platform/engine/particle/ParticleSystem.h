// A small emitter of glowing specks. They stay where they were born, so a moving emitter draws a trail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/texture/SpriteFrame.h"

namespace engine {

/// Lengths are in the emitter's units, angles in degrees anticlockwise from the right.
struct ParticleSettings {
    /// Specks a second.
    float rate = 60;
    /// Seconds that one lives, fading as it goes.
    float life = 0.6F;
    float speed = 60;
    float angle = 90;
    /// The whole width of the fan round the angle.
    float spread = 360;
    /// They are born up to this far from the emitter.
    float scatter = 4;
    /// Upward acceleration.
    float lift = 0;
    float startSize = 24;
    float endSize = 6;
    /// Above 0, they add light.
    float additive = 1;
};

/// Emits for as long as it is in the scene.
class ParticleSystem : public Node {
public:
    /// A ".plist" file of settings, whose picture is the ".png" beside it. A broken one is logged and emits nothing.
    explicit ParticleSystem(const std::string& path);

    /// The specks in flight live on.
    void stopSystem() { _isEmitting = false; }
    /// Removes all specks and emits again.
    void resetSystem();
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void onVisibleChanged() override;

private:
    struct Particle {
        /// Where the emitter stood in the window at its birth.
        Vec2 origin;
        Vec2 offset;
        Vec2 velocity;
        float life;
        float age;
    };

    void emit(Vec2 origin);

    ParticleSettings _settings;
    SpriteFrame _picture;
    std::vector<Particle> _particles;
    Random _random{1};
    std::optional<Vec2> _lastOrigin;
    double _due = 0;
    bool _isEmitting = true;
};

}  // namespace engine
