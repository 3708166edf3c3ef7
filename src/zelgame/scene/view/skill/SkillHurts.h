// Applies a skill's hit records to their targets: the flinch, the knock-back, and the new HP and shield.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

class ActorSo;
class SceneView;
struct HitRecord;

class SkillHurts : public Owner {
public:
    struct Blow {
        int skillId = 0;
        std::string casterId{};
        engine::Vec2 casterPoint{};
    };

    explicit SkillHurts(SceneView& scene) : _scene(scene) {}

    /// Without a caster the targets do not react, but they still lose their HP.
    void playHurt(const Blow& blow, const std::vector<HitRecord>& hits, double delay);

private:
    void land(const Blow& blow, const std::vector<HitRecord>& hits);

    SceneView& _scene;
};
