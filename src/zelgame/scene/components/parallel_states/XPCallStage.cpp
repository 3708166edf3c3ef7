/*
 * Darkens the screen, blocks touches and shows the circle for the XP call, then undoes it all.
 * open comes first, showCircle and shrinkCircle play on the darkened screen, and close removes the
 * layer and the circle and gives touches back. _isOpen pairs open with close, so repeating either
 * changes nothing.
 */
#include "zelgame/scene/components/parallel_states/XPCallStage.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/ui/Widget.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int DARKNESS = 192;
constexpr int DARK_LAYER_ORDER = 9997;
constexpr int CIRCLE_EFFECT_ID = 70128;
constexpr int BURST_EFFECT_ID = 30140;
constexpr double CIRCLE_SWELL_TIME = 0.1;
constexpr float CIRCLE_SWELL_SCALE = 1.2F;
constexpr float CIRCLE_END_SCALE = 0.3F;

void setTouchesBlocked(bool isBlocked) {
    // The two switches are opposites: the effect layer is set to take touches while the scene is
    // not.
    if (const auto& layer = game().scene().uiEffectLayer) layer->setTouchEnabled(isBlocked);
    SceneController::get().setSceneEnableTouch(!isBlocked);
}

}  // namespace

void XPCallStage::open() {
    if (std::exchange(_isOpen, true)) return;
    engine::Node& layer = *game().scene().uiEffectLayer;
    _darkLayer = layer.add<engine::ColorLayer>(engine::Color::black(), layer.getContentSize());
    _darkLayer->setOpacity(DARKNESS);
    _darkLayer->setLocalZOrder(DARK_LAYER_ORDER);
    setTouchesBlocked(true);
    Audio::get().playEffect("xp_bhll");
}

void XPCallStage::showCircle(engine::Vec2 center) {
    SceneView& view = *SceneView::instance();
    // Repeats and does not destroy itself, so it is held here until close destroys it.
    _bottomCircleEffect =
        view.showTopMostSceneEffect(CIRCLE_EFFECT_ID, center, {.repeats = true, .autoDestroy = false});
    if (_bottomCircleEffect) _bottomCircleEffect->setZOrder(0);
    if (const auto burst = view.showTopMostSceneEffect(BURST_EFFECT_ID, center)) burst->setReservedForRemove(true);
}

void XPCallStage::shrinkCircle() {
    using namespace engine::action;
    if (!_bottomCircleEffect || _bottomCircleEffect->isDestroyed()) return;
    // Swells to 1.2 in 0.1 s, then shrinks to 0.3 in the remaining 0.2 s, which adds up to
    // FadeOutAnimationTime.
    _bottomCircleEffect->getNode()->runAction(
        sequence({scaleTo(CIRCLE_SWELL_TIME, CIRCLE_SWELL_SCALE),
                  scaleTo(FadeOutAnimationTime - CIRCLE_SWELL_TIME, CIRCLE_END_SCALE)}));
}

void XPCallStage::close() {
    if (!std::exchange(_isOpen, false)) return;
    if (_bottomCircleEffect) std::exchange(_bottomCircleEffect, nullptr)->destroy();
    if (_darkLayer) _darkLayer->destroy();
    setTouchesBlocked(false);
}
