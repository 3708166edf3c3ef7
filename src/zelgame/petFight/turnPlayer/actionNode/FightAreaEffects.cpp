/*
 * Shows one effect in the fight area at a point given in the area's own coordinates; null means
 * that nothing was placed, and place itself does not call onDone then.
 */
#include "zelgame/petFight/turnPlayer/actionNode/FightAreaEffects.h"

#include "core/ui/WidgetEffects.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

namespace FightAreaEffects {

Ptr<zel::SpriteWidget> place(Ptr<zel::Widget> area, int effectId, engine::Vec2 point, Placing placing) {
    if (!area || effectId == 0) return nullptr;
    // The offset counts from the centre: in an area of 800 by 600, point (500, 200) becomes (100,
    // -100).
    const engine::Vec2 centre(area->getWidth() / 2, area->getHeight() / 2);
    const auto effect = WidgetEffects::addEffectRo(area, effectId,
                                                   {.offset = point - centre,
                                                    .once = !placing.loops,
                                                    .remove = !placing.loops,
                                                    .scale = placing.scale,
                                                    .onDone = std::move(placing.onDone),
                                                    .order = PetFightConst::ZOrders::Effect,
                                                    .suffix = std::move(placing.name)});
    // Negating the current scale mirrors the effect and keeps its size.
    if (effect && placing.mirrored) effect->setScaleX(-effect->getScaleX());
    return effect;
}

}  // namespace FightAreaEffects
