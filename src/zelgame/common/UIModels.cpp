/*
 * Puts figures into widgets and sizes them to the space there. The add functions build a
 * WindowModel, make it a child of the widget and give back a weak handle. The fit functions take
 * an effect that already has a parent and go through fitWhenDrawn(), which waits for the pictures
 * and leaves the choice of scale and place to the function it is given. stageRoom() works out a
 * free rectangle that can serve as the room for a fit.
 */
#include "zelgame/common/UIModels.h"

#include <algorithm>
#include <utility>

#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/DrawnBounds.h"
#include "schema/frame.h"

namespace UIModels {

Weak<WindowModel> addModelInWidget(Ptr<zel::Widget> widget, int resId, engine::Vec2 offset, float scale,
                                   Directions direction) {
    const auto row = confById(table::frame, resId);
    const auto model = WindowModel::ofBody(resId);
    model->setPosition(engine::Vec2(row->offsetX, row->offsetY) + offset);
    model->setScale(scale);
    widget->addChild(model);
    model->playInUI(WindowModel::STAND, direction);
    return model.get();
}

Weak<WindowModel> addSceneModelInUI(Ptr<zel::Widget> widget, const PlayerLook& look, engine::Vec2 position,
                                    float scale) {
    const auto model = WindowModel::ofPlayer(look);
    model->setPosition(position);
    model->setScale(scale);
    widget->addChild(model);
    return model.get();
}

// The frames are compared as getDerivedRect() gives them, then area.y is taken off to reach the
// stage's own space. For a stage 200 wide from y 100 to 400, a name from 360 up, a line ending at
// 130 and a foot margin of 12, the room is x 12, y 42, width 176, height 206.
engine::Rect stageRoom(zel::Widget& stage, Ptr<zel::Widget> nameAbove, Ptr<zel::Widget> lineBelow, float footMargin) {
    const engine::Rect area = stage.getDerivedRect();
    float bottom = area.y;
    float top = area.top();
    if (nameAbove) top = std::min(top, nameAbove->getDerivedRect().y);
    if (lineBelow) bottom = std::max(bottom, lineBelow->getDerivedRect().top());
    return {STAGE_MARGIN, bottom - area.y + footMargin, area.width - 2 * STAGE_MARGIN,
            top - bottom - STAGE_MARGIN - footMargin};
}

Weak<WindowModel> addSceneModelInStage(Ptr<zel::Widget> widget, const PlayerLook& look, engine::Vec2 place,
                                       const engine::Rect& room, float mostScale) {
    const auto model = WindowModel::ofPlayer(look);
    widget->addChild(model);
    model->fitAt(place, room, mostScale);
    return model.get();
}

namespace {

/// Once the effect's pictures are at hand, gives the fit what it draws in its parent's space and where its own origin
/// stands there: an effect stands at its parent's centre, moved by its offset.
template <class Fit>
void fitWhenDrawn(const Ptr<zel::SpriteWidget>& effect, Fit fit) {
    const auto& set = effect->getAnimation().getAnimationSet();
    if (!set) return;
    set->addLoadedCallback({*effect, [sprite = Weak<zel::SpriteWidget>(effect), fit = std::move(fit)] {
                                // The pictures may arrive after the window has gone, so the effect
                                // is held weakly and nothing is done without it or its parent.
                                const Ptr<zel::SpriteWidget> shown = sprite;
                                if (!shown || !shown->getParentWidget()) return;
                                engine::AnimationNode& animation = shown->getAnimation();
                                const engine::Rect drawn =
                                    animation.getNodeToParentTransform().apply(engine::drawnBounds(animation));
                                // With nothing drawn there is no size to fit, and the effect keeps
                                // its scale and offset.
                                if (drawn.isEmpty()) return;
                                const engine::Size parent = shown->getParentWidget()->getSize();
                                const engine::Vec2 middle(parent.width / 2, parent.height / 2);
                                // The offset is read now, not when the fit was asked for, so a
                                // change made in between counts.
                                const engine::Fit fitted = fit(drawn, middle + shown->getBox().offset);
                                shown->setScale(fitted.scale);
                                // The fit answers from the parent's corner, but the offset counts
                                // from its centre: in a parent 200 wide, x 130 becomes an offset
                                // of 30.
                                shown->setOffset(fitted.position - middle);
                            }});
}

}  // namespace

void fitEffectInStage(Ptr<zel::SpriteWidget> effect, const engine::Rect& room, float mostScale) {
    fitEffectInStage(std::move(effect), std::vector<engine::Rect>{room}, mostScale);
}

void fitEffectInStage(Ptr<zel::SpriteWidget> effect, std::vector<engine::Rect> rooms, float mostScale) {
    // The fit below starts from the first room, so there has to be one.
    if (rooms.empty()) return;
    fitWhenDrawn(effect, [rooms = std::move(rooms), mostScale](const engine::Rect& drawn, engine::Vec2 /*place*/) {
        engine::Fit fit = engine::fitInto(drawn, rooms.front(), mostScale);
        for (const engine::Rect& room : rooms) {
            const engine::Fit other = engine::fitInto(drawn, room, mostScale);
            // Only a larger scale wins, so among rooms that fit equally well the earliest in the
            // list is taken.
            if (other.scale > fit.scale) fit = other;
        }
        return fit;
    });
}

void fitEffectAtItsPlace(Ptr<zel::SpriteWidget> effect, const engine::Rect& room, float mostScale) {
    fitWhenDrawn(effect, [room, mostScale](const engine::Rect& drawn, engine::Vec2 place) {
        return engine::fitAt(drawn, place, room, mostScale);
    });
}

void removeModelInUI(Ptr<WindowModel> model) {
    if (model) model->destroy();
}

}  // namespace UIModels
