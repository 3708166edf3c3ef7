#include "zelgame/scene/view/PlateRoom.h"

#include <algorithm>

#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

void PlateRoom::update(const std::vector<Ptr<PlayerSo>>& players, const std::vector<Ptr<PetSo>>& pets) {
    std::vector<engine::Rect> playerPlates;
    playerPlates.reserve(players.size());
    for (const auto& player : players) {
        const auto plate = FigureUtil::titleOf(*player);
        if (plate && plate->isShown()) playerPlates.push_back(plate->getShownBox());
    }
    for (const auto& pet : pets) {
        const auto plate = FigureUtil::titleOf(*pet);
        if (!plate) continue;
        const engine::Rect own = plate->getShownBox();
        plate->giveWay(
            std::ranges::any_of(playerPlates, [&own](const engine::Rect& other) { return own.intersects(other); }));
    }
}
