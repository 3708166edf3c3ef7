// The showcase of wings: one effect drawn twice, once mirrored, on either side of another.
#pragma once

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

class MirrorEffectRo : public BaseRo {
public:
    /// An id of 0 leaves that part out. The offset is the left wing's from the middle effect, and counts only with
    /// one. `onLoaded` runs for each wing.
    explicit MirrorEffectRo(int wingEffectId, int midEffectId = 0, engine::Vec2 offset = {}, Callback<> onLoaded = {});

    /// The completion is the left wing's.
    void playAnimation(Directions direction = Directions::Up, bool repeats = false, Callback<> onEnd = {},
                       bool autoRemove = false);

private:
    void onDestroy() override;

    Shared<EffectAnimationRo> _leftEffect;
    Shared<EffectAnimationRo> _rightEffect;
    Shared<EffectAnimationRo> _middEffect;
};
