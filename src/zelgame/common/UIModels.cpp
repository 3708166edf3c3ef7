#include "zelgame/common/UIModels.h"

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

void removeModelInUI(Ptr<WindowModel> model) {
    if (model) model->destroy();
}

}  // namespace UIModels
