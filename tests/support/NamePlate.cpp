/*
 * Looks up the main player's title and body among his scene object's render parts and gives their
 * boxes on the screen, the plate's alone or joined with the figure's.
 */
#include "support/NamePlate.h"

#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

Ptr<TitleRo> mainPlayerTitle() {
    const auto player = SceneQueries::getMainPlayerSo();
    return player ? player->getRo()->getParts<::Parts::Title>() : nullptr;
}

}  // namespace

engine::Rect mainPlayerFigure() {
    const auto player = SceneQueries::getMainPlayerSo();
    const auto body = player ? player->getRo()->getParts<::Parts::Body>() : nullptr;
    const engine::Rect plate = mainPlayerPlate();
    // Without a body to measure the answer is the plate alone, which is itself empty when there is
    // no title.
    if (!body || !body->getNode()) return plate;
    const engine::Rect figure = body->getNode()->getWorldBoundingBox();
    // An empty plate is left out of the union, so the figure's box comes back unchanged.
    return plate.isEmpty() ? figure : plate.united(figure);
}

void giveMainPlayerAGuildLine() {
    constexpr int MEMBER = 1;
    mainPlayerTitle()->updateGuildName("青云阁", MEMBER);
}

engine::Rect mainPlayerPlate() {
    const auto plate = mainPlayerTitle();
    return plate ? plate->getShownBox() : engine::Rect{};
}
