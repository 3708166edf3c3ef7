#include "zelgame/scene/view/PlateRoom.h"

#include <algorithm>

#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/scene_objects/RobotSo.h"

namespace {

using Boxes = std::vector<engine::Rect>;

void addShown(Boxes& boxes, const BaseSo& owner) {
    const auto plate = FigureUtil::titleOf(owner);
    if (plate && plate->isShown()) boxes.push_back(plate->getShownBox());
}

/// Hides it while it overlaps one of the boxes; a plate that still shows afterwards joins them.
template <class Owner>
void yieldTo(Boxes& boxes, const std::vector<Ptr<Owner>>& owners) {
    const std::size_t kept = boxes.size();
    for (const auto& owner : owners) {
        const auto plate = FigureUtil::titleOf(*owner);
        if (!plate) continue;
        const engine::Rect own = plate->getShownBox();
        const auto firstKept = boxes.begin() + static_cast<std::ptrdiff_t>(kept);
        plate->giveWay(
            std::any_of(boxes.begin(), firstKept, [&own](const engine::Rect& other) { return own.intersects(other); }));
        if (plate->isShown()) boxes.push_back(own);
    }
}

}  // namespace

void PlateRoom::update(const std::vector<Ptr<PlayerSo>>& players, const std::vector<Ptr<RobotSo>>& robots,
                       const std::vector<Ptr<PetSo>>& pets, const std::vector<Ptr<NpcSo>>& npcs) {
    Boxes kept;
    // A robot is drawn as a player is.
    std::vector<Ptr<HeroSo>> others(robots.begin(), robots.end());
    for (const auto& player : players) {
        if (player->isMainPlayerType())
            addShown(kept, *player);
        else
            others.push_back(player);
    }
    for (const auto& npc : npcs) addShown(kept, *npc);
    yieldTo(kept, others);
    yieldTo(kept, pets);
}
