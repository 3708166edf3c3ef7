// Puts models of the scene into windows. They stay until they, or their widgets, are destroyed.
#pragma once

#include "platform/ui/Widget.h"
#include "zelgame/scene/view/WindowModel.h"

namespace UIModels {

/// Scene models are drawn to the map's size. A window that shows one as its own figure, a companion in her stage or
/// ring, shows it at this scale, as large as the window's art.
constexpr float WINDOW_FIGURE_SCALE = 2;

/// A standing body, at its own offset plus this one from the widget's bottom left corner. Throws for an unknown model.
Weak<WindowModel> addModelInWidget(Ptr<zel::Widget> widget, int resId, engine::Vec2 offset = {}, float scale = 1,
                                   Directions direction = Directions::Down);
/// A whole player, standing at a place from the widget's bottom left corner.
Weak<WindowModel> addSceneModelInUI(Ptr<zel::Widget> widget, const PlayerLook& look, engine::Vec2 position = {},
                                    float scale = 1);
/// Nothing happens for none.
void removeModelInUI(Ptr<WindowModel> model);

}  // namespace UIModels
