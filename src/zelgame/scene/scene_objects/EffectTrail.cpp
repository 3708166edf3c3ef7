/*
 * Drops an effect that would crowd the last one, comparing squares to spare the root: a spacing of
 * 10 skips any squared distance below 100.
 */
#include "zelgame/scene/scene_objects/EffectTrail.h"

#include "core/utils/Math.h"
#include "zelgame/scene/SceneController.h"

void EffectTrail::leave(int effectId, engine::Vec2 point) {
    if (_last && Math::distanceWithNoSqrt(*_last, point) < _spacing * _spacing) return;
    _last = point;
    SceneController::get().showSceneEffectAnimation(effectId, point);
}
