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

engine::Rect stageRoom(zel::Widget& stage, Ptr<zel::Widget> nameAbove, Ptr<zel::Widget> lineBelow) {
    const engine::Rect area = stage.getDerivedRect();
    float bottom = area.y;
    float top = area.top();
    if (nameAbove) top = std::min(top, nameAbove->getDerivedRect().y);
    if (lineBelow) bottom = std::max(bottom, lineBelow->getDerivedRect().top());
    return {STAGE_MARGIN, bottom - area.y + STAGE_MARGIN, area.width - 2 * STAGE_MARGIN,
            top - bottom - 2 * STAGE_MARGIN};
}

Weak<WindowModel> addSceneModelInStage(Ptr<zel::Widget> widget, const PlayerLook& look, const engine::Rect& room,
                                       float mostScale) {
    const auto model = WindowModel::ofPlayer(look);
    widget->addChild(model);
    model->fitInto(room, mostScale);
    return model.get();
}

void fitEffectInStage(Ptr<zel::SpriteWidget> effect, const engine::Rect& room, float mostScale) {
    fitEffectInStage(std::move(effect), std::vector<engine::Rect>{room}, mostScale);
}

void fitEffectInStage(Ptr<zel::SpriteWidget> effect, std::vector<engine::Rect> rooms, float mostScale) {
    const auto& set = effect->getAnimation().getAnimationSet();
    if (!set || rooms.empty()) return;
    set->addLoadedCallback({*effect, [sprite = Weak<zel::SpriteWidget>(effect), rooms, mostScale] {
                                const Ptr<zel::SpriteWidget> shown = sprite;
                                if (!shown || !shown->getParentWidget()) return;
                                engine::AnimationNode& animation = shown->getAnimation();
                                const engine::Rect drawn =
                                    animation.getNodeToParentTransform().apply(engine::drawnBounds(animation));
                                if (drawn.isEmpty()) return;
                                engine::Fit fit = engine::fitInto(drawn, rooms.front(), mostScale);
                                for (const engine::Rect& room : rooms) {
                                    const engine::Fit other = engine::fitInto(drawn, room, mostScale);
                                    if (other.scale > fit.scale) fit = other;
                                }
                                // An effect stands at its parent's centre, moved by its offset.
                                const engine::Size parent = shown->getParentWidget()->getSize();
                                shown->setScale(fit.scale);
                                shown->setOffset(fit.position - engine::Vec2(parent.width / 2, parent.height / 2));
                            }});
}

void removeModelInUI(Ptr<WindowModel> model) {
    if (model) model->destroy();
}

}  // namespace UIModels
