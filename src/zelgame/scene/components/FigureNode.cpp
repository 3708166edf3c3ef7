/*
 * Finds the figure under a touch by going through a layer's children from the last to the first,
 * so that of two overlapping figures the one in front wins.
 */
#include "zelgame/scene/components/FigureNode.h"

int FigureNode::findTouched(const engine::Node& layer, engine::Vec2 point, ObjectType kinds) {
    const auto& children = layer.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto figure = Ptr(child->get()).as<FigureNode>();
        if (!figure || !figure->isVisible() || !hasKind(kinds, figure->checkMask)) continue;
        // The rectangle is in the figure's own space; the transform brings it into the layer's,
        // where the point is.
        const engine::Rect area = figure->getNodeToParentTransform().apply(figure->checkRect);
        if (!area.isEmpty() && area.contains(point)) return figure->checkId;
    }
    return 0;
}
