/*
 * Plays animated effects in the scene's layers and keeps up those drawn between two actors.
 * One-off effects go through playInLayer and are handed back to the caller, while the map-change
 * and click effects are held in fields and can be used again. A link is keyed by both actor ids
 * and the effect id. Its place, length and direction come from where the actors stand at that
 * moment, so reposLinks has to run as they move.
 */
#include "zelgame/scene/view/SceneEffects.h"

#include "platform/base/Numbers.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SceneConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int TOP_MOST_EFFECT_Z_ORDER = 9999999;
constexpr engine::Vec2 CLICK_MARK_OFFSET{2, 10};
/// A link stops this much short of the two bodies, taken together.
constexpr double LINK_GAP = 44;

Shared<EffectAnimationRo> playInLayer(engine::Node& layer, int effectId, engine::Vec2 point, SceneEffectPlay play) {
    const auto effect = makeRo<EffectAnimationRo>(effectId);
    if (!effect) {
        // Without an effect the end is reported at once, so that whoever waits for it can go on.
        play.onEnd();
        return nullptr;
    }
    effect->setPosition(point);
    effect->setParent(&layer);
    effect->playAnimation(play.direction, play.repeats, std::move(play.onEnd), play.autoDestroy);
    return effect;
}

/// Out of view or under water, an end of a link is not seen, and nor is the link.
bool isLinkEndShown(Ptr<ActorSo> actor) {
    return actor && actor->getRo() && !actor->getIsInSwimArea();
}

// The sideways part of the hit position is left out: an actor on the ground at (100, 50) with a
// hit height of 60 gives (100, 110).
engine::Vec2 linkPointOf(const ActorSo& actor) {
    return actor.getPosition() + engine::Vec2(0, actor.getLocalHitPosition().y + actor.getBodyJumpingHeight());
}

}  // namespace

Shared<EffectAnimationRo> SceneEffects::showSceneEffectAnimation(int effectId, engine::Vec2 point, bool isInFront,
                                                                 SceneEffectPlay play) {
    return playInLayer(isInFront ? *_view.frontEffectLayer : *_view.backEffectLayer, effectId, point, std::move(play));
}

Shared<EffectAnimationRo> SceneEffects::showTopMostSceneEffect(int effectId, engine::Vec2 point, SceneEffectPlay play) {
    const auto effect = playInLayer(*_view.topMostNode, effectId, point, std::move(play));
    if (effect) effect->setZOrder(TOP_MOST_EFFECT_Z_ORDER);
    return effect;
}

void SceneEffects::showChangeMapCucurbitEffect(int effectId, engine::Vec2 point, Callback<> onEnd, bool autoDestroy) {
    // One effect is kept for each id. If it could not be made, the entry stays empty and the next
    // call tries again.
    Shared<EffectAnimationRo>& effect = _changeMapEffect[effectId];
    if (!effect) effect = makeRo<EffectAnimationRo>(effectId);
    if (!effect) return onEnd();

    // Without `autoDestroy` the effect is merely hidden at its end, and the next call shows the
    // same one again.
    const auto finish = [this, effectId, onEnd, autoDestroy] {
        _changeMapEffect.at(effectId)->setVisible(false);
        if (autoDestroy) _changeMapEffect.erase(effectId);
        onEnd();
    };
    effect->setParent(_view.backEffectLayer);
    effect->setVisible(true);
    effect->setPosition(point);
    effect->playAnimation(Directions::Up, false, {_view, finish});
}

void SceneEffects::showTargetPointEffect(engine::Vec2 point) {
    if (!_sceneClickEffect) _sceneClickEffect = makeRo<EffectAnimationRo>(SceneConsts::MAP_CLICK_EFFECT_ID);
    if (!_sceneClickEffect) return;
    _sceneClickEffect->setParent(_view.frontEffectLayer);
    _sceneClickEffect->setPosition(point + CLICK_MARK_OFFSET);
    // At its end the mark is taken off the layer but kept for the next click. As there is one
    // mark, a click while it still plays moves it.
    _sceneClickEffect->playAnimation(Directions::Up, false, {_view, [this] { _sceneClickEffect->setParent(nullptr); }});
}

void SceneEffects::linkTwoActor(const std::string& startActorId, const std::string& endActorId, int effectId) {
    if (startActorId.empty() || endActorId.empty() || effectId == 0) return;
    // The limit is tested before the search for an existing link, so at the limit a repeated
    // request changes nothing. Links that start from the main pet may go beyond it.
    if (countOf(_linkEffectList) >= BattleConsts::MaxLinkNum && startActorId != MainPetData::get().id) return;

    const Link link{startActorId, endActorId, effectId};
    if (const auto shown = findIn(_linkEffectList, link)) return reposLink(link, **shown);
    if (!_view.getActor(startActorId) || !_view.getActor(endActorId)) return;

    // A link lasts until it is taken from the list, so its effect repeats and does not destroy
    // itself.
    const auto effect = showSceneEffectAnimation(effectId, {}, true, {.repeats = true, .autoDestroy = false});
    if (!effect) return;
    _linkEffectList.emplace(link, effect);
    reposLink(link, *effect);
    // Laid out once more when the effect has loaded. The callback holds a plain reference, as a
    // Shared one would let the effect keep itself alive.
    effect->setLoadCallback({*effect, [this, link, &loaded = *effect] { reposLink(link, loaded); }});
}

void SceneEffects::removeLink(const std::string& startActorId, const std::string& endActorId, int effectId) {
    _linkEffectList.erase({startActorId, endActorId, effectId});
}

void SceneEffects::reposLinks() {
    // Both actors are needed to make a link, but it outlasts the loss of one: it is hidden until
    // that actor is back, and dropped when both are gone.
    std::erase_if(_linkEffectList, [this](const auto& entry) {
        return !_view.getActor(entry.first.startActorId) && !_view.getActor(entry.first.endActorId);
    });
    for (const auto& [link, effect] : _linkEffectList) reposLink(link, *effect);
}

void SceneEffects::reposLink(const Link& link, EffectAnimationRo& effect) const {
    const auto start = _view.getActor(link.startActorId);
    const auto end = _view.getActor(link.endActorId);
    const bool isShown = isLinkEndShown(start) && isLinkEndShown(end);
    effect.setVisible(isShown);
    if (!isShown) return;

    const engine::Vec2 from = linkPointOf(*start);
    const engine::Vec2 to = linkPointOf(*end);
    // From (0, 0) to (300, 400) the distance is 500, so the effect sits at (150, 200) and is
    // stretched to 456.
    effect.setPosition((from + to) / 2);
    SkillEffectUtil::stretchEffect(effect, from.distance(to) - LINK_GAP);
    SkillEffectUtil::point2PointEffect(*effect.getNode(), from, to);
}
