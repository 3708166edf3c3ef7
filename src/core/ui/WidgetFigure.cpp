/*
 * Keeps a "figure" child under a holder, with a "dress" and a "wings" sprite inside it. The ids
 * shown last are remembered, so updateFigure rebuilds only a part that changes.
 */
#include "core/ui/WidgetFigure.h"

#include "core/ui/WidgetEffects.h"
#include "platform/base/Log.h"
#include "schema/dress.h"
#include "schema/wing_model.h"

namespace {

constexpr int FIGURE_ORDER = 100;
constexpr int WINGS_ORDER = 0;
constexpr int DRESS_ORDER = 1;

}  // namespace

WidgetFigure::WidgetFigure(Ptr<zel::Widget> holder) : node(holder) {
    holder->destroyChild("figure");
    widget = holder->createChild("figure");
    widget->setOrder(FIGURE_ORDER);
}

void WidgetFigure::updateFigure(int newDressId, int newWingId) {
    // The same id again is skipped, so the running animation does not start over. Negative ids are
    // ignored like 0.
    if (newDressId > 0 && newDressId != dressId) {
        if (dressEffect) log_debug("updateFigure-->destroy->dress");
        dressEffect = showPart("dress", confById(table::dress, newDressId)->show_id, DRESS_ORDER);
        dressId = newDressId;
    }
    if (newWingId > 0 && newWingId != wingId) {
        wingIdEffect = showPart("wings", confById(table::wing_model, newWingId)->show_id, WINGS_ORDER);
        wingId = newWingId;
    }
}

void WidgetFigure::removeFigure() {
    if (dressEffect) log_debug("destroy---->dress");
    // Without this reset, updateFigure would skip the same dress after a removal.
    dressId = wingId = 0;
    // Only the parts go. The "figure" child stays, ready for the next updateFigure.
    if (widget) widget->destroyAllChildren();
}

Ptr<zel::SpriteWidget> WidgetFigure::showPart(const char* name, int showId, int order) {
    widget->destroyChild(name);
    const auto part = widget->createChild<zel::SpriteWidget>(name);
    part->setSpriteFile(WidgetEffects::getEffectFile(showId));
    part->setOrder(order);
    return part;
}
