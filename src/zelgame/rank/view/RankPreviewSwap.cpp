/*
 * Fades a preview box down, changes what stands in it at the low point, and fades it back up. Both
 * public swaps wrap their target in a Change and run it through one action sequence, whose middle
 * step applies it, so the old effect or figure goes away while the box is faint. The box holds an
 * effect or a figure, not both: applying one removes the other first. A new swap stops the one
 * under way, so only the latest request is applied.
 */
#include "zelgame/rank/view/RankPreviewSwap.h"

#include "core/ui/WidgetEffects.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Widget.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/rank/model/RankDefine.h"

namespace {

constexpr int FADED = static_cast<int>(RankDefine::EffectFadeAlphaLow * engine::OPAQUE);
constexpr std::string_view PREVIEW_SUFFIX = "preview";

/// A pair of wings stands round its middle part, below the box's centre. Every other preview, a dress, a companion or
/// a mount, is made as large as the room under the name holds, whatever its size.
float effectDrop(int board) {
    return board == RankDefine::Wing ? RankDefine::WingModelOffsetY : 0;
}

/// A player's dress stands at the box's centre. A companion's or a mount's place, lower down, would leave it a
/// little over half its size: it stands in the middle of the room instead.
bool standsAtTheCentre(int board) {
    return board != RankDefine::Girl && board != RankDefine::Mount;
}

}  // namespace

void RankPreviewSwap::swapToEffect(int board, const RankPreview& preview) {
    swap({.board = board, .preview = preview});
}

void RankPreviewSwap::swapToFigure(const RankModelData& figure) {
    swap({.figure = figure});
}

// Frees the pending owner before the actions stop, so the callback tied to it cannot run any more.
// The opacity is set by hand because a fade cut halfway would leave the box at the alpha it had
// reached.
void RankPreviewSwap::stop() {
    _pending.reset();
    _box->stopAllActions();
    _box->setOpacity(engine::OPAQUE);
}

void RankPreviewSwap::clear() {
    stop();
    removeEffect();
    removeFigure();
}

void RankPreviewSwap::swap(Change change) {
    stop();
    // A fresh owner for each swap ties the callback to this one change, so stop() can cancel it
    // alone.
    _pending = std::make_unique<Owner>();
    namespace action = engine::action;
    _box->runAction(action::sequence({action::fadeTo(RankDefine::EffectFadeToTime, FADED),
                                      action::call({*_pending, [this, change = std::move(change)] { apply(change); }}),
                                      action::fadeTo(RankDefine::EffectFadeToTime, engine::OPAQUE)}));
}

void RankPreviewSwap::apply(const Change& change) {
    if (change.figure) return applyFigure(*change.figure);
    applyEffect(change.board, change.preview);
}

void RankPreviewSwap::applyEffect(int board, const RankPreview& preview) {
    if (preview.effectId == 0) {
        removeEffect();
        return removeFigure();
    }
    removeFigure();
    // The same effect, if it still stands, is replayed instead of being built anew. _effect is
    // weak, so an effect destroyed elsewhere fails this test and is created again below.
    if (_effect && _effectId == preview.effectId) {
        if (const auto sprite = Ptr<zel::Widget>(_effect.get()).as<zel::SpriteWidget>()) sprite->play();
        return;
    }
    removeEffect();
    // Must follow removeEffect(), which sets the id to 0.
    _effectId = preview.effectId;
    const engine::Vec2 offset(0, effectDrop(board));
    if (board == RankDefine::Wing) {
        _effect = WidgetEffects::addWingEffect(_box, preview.effectId, preview.addId, offset,
                                               engine::Vec2(preview.addX, preview.addY))
                      .get();
    } else {
        const auto effect =
            WidgetEffects::addEffect(_box, preview.effectId, {.offset = offset, .suffix = std::string(PREVIEW_SUFFIX)});
        // The room is measured when the change is applied, not when it was asked for, so it
        // follows the name and the line as they stand by then.
        const engine::Rect room = UIModels::stageRoom(*_box, _name, _lineBelow);
        if (standsAtTheCentre(board)) {
            UIModels::fitEffectAtItsPlace(effect, room);
        } else {
            UIModels::fitEffectInStage(effect, room);
        }
        _effect = effect.get();
    }
}

void RankPreviewSwap::applyFigure(const RankModelData& figure) {
    removeEffect();
    removeFigure();
    _figure = UIModels::addSceneModelInStage(_box,
                                             {.dress = figure.cloth,
                                              .ride = figure.ride,
                                              .weapon = figure.weapon,
                                              .wing = figure.wing,
                                              .title_id = figure.title},
                                             {RankDefine::WholeModelOffsetX, RankDefine::WholeModelOffsetY},
                                             UIModels::stageRoom(*_box, _name, _lineBelow));
}

// The id is cleared together with the widget, so that shownEffectId() does not go on naming an
// effect taken away here.
void RankPreviewSwap::removeEffect() {
    if (const auto effect = _effect.get()) effect->destroy();
    _effect = {};
    _effectId = 0;
}

void RankPreviewSwap::removeFigure() {
    UIModels::removeModelInUI(_figure.get());
    _figure = {};
}
