#include "core/ui/WidgetEffects.h"

#include <fmt/core.h>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/managers/ResourceLoader.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/engine/animation/AnimationNode.h"
#include "schema/effect.h"

namespace {

constexpr int SPRITE_EFFECT_ORDER = 9999999;
constexpr int SCENE_EFFECT_ORDER = 999;

using ShowEffect = void (*)(zel::SpriteWidget& sprite, int effectId);

std::string effectChildName(int effectId, const std::string& suffix) {
    return fmt::format("effect{}{}", effectId, suffix);
}

engine::Vec2 ownOffsetOf(int effectId) {
    const auto row = ConfigManager::getEffect(effectId);
    return row ? engine::Vec2(row->offsetX, row->offsetY) : engine::Vec2();
}

// Serves the option as well as the row's two scales, so that a 0 in either shows the sprite at its
// own size instead of shrinking it to nothing.
float scaleOrOne(double scale) {
    return scale == 0 ? 1 : static_cast<float>(scale);
}

void showEffectFile(zel::SpriteWidget& sprite, int effectId) {
    sprite.setSpriteFile(WidgetEffects::getEffectFile(effectId));
    const auto row = ConfigManager::getEffect(effectId);
    // Without a row, or with a delay of 0 or less, the sprite's frame delay is not touched.
    if (row && row->delay > 0) sprite.setFrameDelay(row->delay);
}

void showEffectRow(zel::SpriteWidget& sprite, int effectId) {
    constexpr int DIRECTED = 1;
    constexpr int ADDITIVE = 1;
    showEffectFile(sprite, effectId);
    const auto row = ConfigManager::getEffect(effectId);
    if (!row) return;
    engine::AnimationNode& animation = sprite.getAnimation();
    animation.setBlendMode(row->blend_mode == ADDITIVE ? engine::BlendMode::Additive : engine::BlendMode::Normal);
    // The row's scale is applied only on this branch. Directed rows go on to have their frames
    // replaced.
    if (row->dirtype != DIRECTED) return animation.setScale(scaleOrOne(row->scalex), scaleOrOne(row->scaley));

    // Relies on showEffectFile having set the sprite's file above. Only the range given by the
    // first two values of dir_1 is used, so that one direction plays and not all of them in turn.
    const engine::AnimationSource source{.files = {sprite.getSpriteFile()},
                                         .header = effectId,
                                         .ranges = {{row->dir_1.at(0), row->dir_1.at(1)}},
                                         .frameDelay = row->delay};
    animation.switchTo(makeShared<engine::AnimationSet>(std::vector{source}, ResourceLoader::PRIORITY_EFFECT));
    sprite.play();
}

// For effect 500 with replaceId 12 and its pack missing, 12 is shown now and 500 once the pack is
// there. The child keeps the name "effect500" throughout, so findEffect and removeEffect still
// work with the id that was asked for. With a replaceId of 0 the effect's own row is tried at
// once.
void showSceneEffect(zel::SpriteWidget& sprite, int effectId) {
    const auto row = ConfigManager::getEffect(effectId);
    if (!row || !game().config().IsExt || DownloadExtLogic::get().hasExt(row->ext))
        return showEffectRow(sprite, effectId);
    DownloadExtLogic::get().addDownloadCallbackFun(row->ext,
                                                   {sprite, [&sprite, effectId] { showEffectRow(sprite, effectId); }});
    showEffectRow(sprite, row->replaceId != 0 ? row->replaceId : effectId);
}

Ptr<zel::SpriteWidget> createEffect(zel::Widget& widget, std::string name, int effectId, engine::Vec2 offset,
                                    ShowEffect show) {
    const auto sprite = widget.createChild<zel::SpriteWidget>(std::move(name));
    sprite->setOffset(offset);
    show(*sprite, effectId);
    return sprite;
}

// File and offset are set only when the child is created. Visibility, order, scale and looping are
// set on every call, so options of an earlier call do not linger on a child that is used again.
Ptr<zel::SpriteWidget> playEffectOn(zel::Widget& widget, int effectId, EffectOptions options, ShowEffect show,
                                    int order) {
    auto sprite = WidgetEffects::findEffect(&widget, effectId, options.suffix);
    if (!sprite) {
        sprite = createEffect(widget, effectChildName(effectId, options.suffix), effectId,
                              options.offset.value_or(ownOffsetOf(effectId)), show);
    }
    // A child that is used again may still carry handlers from its earlier use.
    sprite->clearEvents();
    sprite->setVisible(true);
    sprite->setOrder(options.order.value_or(order));
    sprite->setScale(scaleOrOne(options.scale));
    sprite->setLooping(!options.once);
    Callback<> onEnd{*sprite, [sprite, removes = options.remove, onDone = std::move(options.onDone)] {
                         if (removes) sprite->removeSelf();
                         onDone();
                     }};
    // A looping effect gets no end callback, so `remove` and `onDone` count only together with
    // `once`.
    sprite->play(options.once ? std::move(onEnd) : nullptr);
    return sprite;
}

}  // namespace

Ptr<zel::SpriteWidget> WidgetEffects::addEffect(Ptr<zel::Widget> widget, int effectId, EffectOptions options) {
    return playEffectOn(*widget, effectId, std::move(options), showEffectFile, SPRITE_EFFECT_ORDER);
}

Ptr<zel::SpriteWidget> WidgetEffects::addEffectRo(Ptr<zel::Widget> widget, int effectId, EffectOptions options) {
    return playEffectOn(*widget, effectId, std::move(options), showSceneEffect, SCENE_EFFECT_ORDER);
}

Ptr<zel::SpriteWidget> WidgetEffects::addEffect2(Ptr<zel::Widget> widget, int effectId) {
    return createEffect(*widget, {}, effectId, ownOffsetOf(effectId), showSceneEffect);
}

void WidgetEffects::removeEffect(Ptr<zel::Widget> widget, int effectId, const std::string& suffix) {
    if (widget) widget->destroyChild(effectChildName(effectId, suffix));
}

Ptr<zel::SpriteWidget> WidgetEffects::findEffect(Ptr<const zel::Widget> widget, int effectId,
                                                 const std::string& suffix) {
    return widget->getDirectChild(effectChildName(effectId, suffix)).as<zel::SpriteWidget>();
}

Ptr<zel::Widget> WidgetEffects::addWingEffect(Ptr<zel::Widget> widget, int effectId, int addedEffectId,
                                              std::optional<engine::Vec2> offset, engine::Vec2 mirrorOffset) {
    const auto wing = widget->getOrCreateChild("wing");
    // Clearing first lets a second call replace the wings instead of adding more under the same
    // names.
    wing->destroyAllChildren();
    // The offset of the main effect places the added middle part too, whose own row offset is not
    // read.
    const engine::Vec2 middle = offset.value_or(ownOffsetOf(effectId));
    if (addedEffectId != 0) createEffect(*wing, "middle", addedEffectId, middle, showSceneEffect);
    if (effectId != 0) {
        // The halves stand apart only to either side of a middle part; without one they meet at the middle.
        const engine::Vec2 apart = addedEffectId != 0 ? mirrorOffset : engine::Vec2{};
        // With a middle of (0, 10) and a mirror offset of (20, 5), the right half lands at (20,
        // 15) and the left one at (-20, 15): only x changes its sign.
        createEffect(*wing, "right", effectId, middle + apart, showSceneEffect);
        // The animation itself is mirrored, about the sprite's centre, so that what it draws can be measured.
        createEffect(*wing, "left", effectId, middle + engine::Vec2(-apart.x, apart.y), showSceneEffect)
            ->getAnimation()
            .setFlippedX(true);
    }
    return wing;
}

std::string WidgetEffects::getEffectFile(int effectId) {
    return fmt::format("effect/{0}/{0}.csprite", effectId);
}
