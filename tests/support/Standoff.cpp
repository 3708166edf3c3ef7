/*
 * Joins the drawn bounds of a fighter's body and mount into one box on the screen, and uses it to
 * tell whether a foe's middle stays clear of the fighter's figure.
 */
#include "support/Standoff.h"

#include "platform/engine/animation/DrawnBounds.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/BaseSo.h"

namespace {

constexpr Parts FIGURE[] = {Parts::Body, Parts::HorseBack, Parts::HorseFront, Parts::HorseStand,
                            Parts::HorseStandFront};

}  // namespace

engine::Rect drawnFigureOf(const BaseSo& so) {
    const auto ro = so.getRo();
    if (!ro) return {};
    engine::Rect figure;
    for (const Parts part : FIGURE) {
        const auto node = ro->getPartsNode(part);
        if (!node || !node->isVisible()) continue;
        // The bounds are in the node's own space; only in world space can the parts be joined.
        const engine::Rect drawn = node->getNodeToWorldTransform().apply(engine::drawnBounds(*node));
        if (!drawn.isEmpty()) figure = figure.isEmpty() ? drawn : figure.united(drawn);
    }
    return figure;
}

bool standsBefore(const BaseSo& fighter, const BaseSo& foe) {
    const engine::Rect foesFigure = drawnFigureOf(foe);
    // A foe with nothing drawn is never stood before.
    return !foesFigure.isEmpty() && !drawnFigureOf(fighter).contains(foesFigure.center());
}
