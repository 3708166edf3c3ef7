// Puts models of the scene into windows. They stay until they, or their widgets, are destroyed.
#pragma once

#include <vector>

#include "platform/ui/SpriteWidget.h"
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

/// The most a figure fitted to a stage grows: a bare character fills the stage's height, and its pictures, drawn for
/// the map, stay crisp.
constexpr float STAGE_MOST_SCALE = 2;
/// The room a stage keeps clear round a fitted figure, and between it and a name or a line beside it.
constexpr float STAGE_MARGIN = 12;

/// Under a figure whose feet stand on a given place, only its shadow or its mount's hooves come near a line below,
/// and the edges of their pictures are clear already.
constexpr float STAGE_FOOT_MARGIN = 4;

/// Where a figure may stand in a stage: the stage's own space under the lower edge of a name above it and over the
/// upper edge of a line below it, either of which may be absent, less the margin (at the foot, the one given).
engine::Rect stageRoom(zel::Widget& stage, Ptr<zel::Widget> nameAbove = {}, Ptr<zel::Widget> lineBelow = {},
                       float footMargin = STAGE_MARGIN);
/// A whole player of any make, a bare character, a rider or a winged one with a title, with its feet at a place of the
/// widget's own space, as large as the whole figure stays in the room about that place, up to the most scale.
Weak<WindowModel> addSceneModelInStage(Ptr<zel::Widget> widget, const PlayerLook& look, engine::Vec2 place,
                                       const engine::Rect& room, float mostScale = STAGE_MOST_SCALE);
/// An effect shown as a figure, a companion or a mount, made as large as fits the room of its parent's own space and
/// centred there, up to the most scale, once its pictures are at hand.
void fitEffectInStage(Ptr<zel::SpriteWidget> effect, const engine::Rect& room, float mostScale = STAGE_MOST_SCALE);
/// The same in whichever of the rooms it stands largest, such as beside a name or under it.
void fitEffectInStage(Ptr<zel::SpriteWidget> effect, std::vector<engine::Rect> rooms,
                      float mostScale = STAGE_MOST_SCALE);
/// An effect shown as a figure whose own origin, where a companion's feet stand, stays where it was put: as large as
/// all of it stays in the room of its parent's own space, up to the most scale, once its pictures are at hand.
void fitEffectAtItsPlace(Ptr<zel::SpriteWidget> effect, const engine::Rect& room, float mostScale = STAGE_MOST_SCALE);
/// Nothing happens for none.
void removeModelInUI(Ptr<WindowModel> model);

}  // namespace UIModels
