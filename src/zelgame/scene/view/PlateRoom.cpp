#include "zelgame/scene/view/PlateRoom.h"

#include <algorithm>
#include <optional>

#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/scene_objects/RobotSo.h"

namespace {

using Boxes = std::vector<engine::Rect>;

/// The least room between two plates side by side, and between one plate and the one above it.
constexpr float APART_ACROSS = 8;
constexpr float APART_UP = 3;

void addShown(Boxes& boxes, const BaseSo& owner) {
    const auto plate = FigureUtil::titleOf(owner);
    if (plate && plate->isShown()) boxes.push_back(plate->getShownBox());
}

/// Hides each while it overlaps one of the boxes, or, among their own kind, one that still shows before it; a plate
/// that still shows joins the boxes.
template <class Owner>
void yieldTo(Boxes& boxes, const std::vector<Ptr<Owner>>& owners, bool amongThemselves = false) {
    const std::size_t kept = boxes.size();
    for (const auto& owner : owners) {
        const auto plate = FigureUtil::titleOf(*owner);
        if (!plate) continue;
        const engine::Rect own = plate->getShownBox();
        const auto lastYieldedTo = amongThemselves ? boxes.end() : boxes.begin() + static_cast<std::ptrdiff_t>(kept);
        plate->giveWay(std::any_of(boxes.begin(), lastYieldedTo,
                                   [&own](const engine::Rect& other) { return PlateRoom::meet(own, other); }));
        if (plate->isShown()) boxes.push_back(own);
    }
}

template <class Owner>
std::vector<Ptr<Owner>> nearestFirst(std::vector<Ptr<Owner>> owners, const std::optional<engine::Vec2>& self) {
    if (self) {
        std::ranges::stable_sort(owners, {},
                                 [&self](const Ptr<Owner>& owner) { return owner->getPosition().distance(*self); });
    }
    return owners;
}

}  // namespace

bool PlateRoom::meet(const engine::Rect& one, const engine::Rect& other) {
    if (one.isEmpty() || other.isEmpty()) return false;
    const engine::Rect roomy(one.x - APART_ACROSS, one.y - APART_UP, one.width + 2 * APART_ACROSS,
                             one.height + 2 * APART_UP);
    return roomy.intersects(other);
}

void PlateRoom::update(const Owners& owners) {
    Boxes kept;
    // A robot is drawn as a player is.
    std::vector<Ptr<HeroSo>> others(owners.robots.begin(), owners.robots.end());
    std::optional<engine::Vec2> self;
    for (const auto& player : owners.players) {
        if (player->isMainPlayerType()) {
            addShown(kept, *player);
            self = player->getPosition();
        } else {
            others.push_back(player);
        }
    }
    for (const auto& npc : owners.npcs) addShown(kept, *npc);
    // Figures crowd about the player and one another where they fight or gather: of two that meet, the nearer shows,
    // and the player's own companion before any other.
    yieldTo(kept, nearestFirst(owners.monsters, self), true);
    yieldTo(kept, nearestFirst(others, self), true);
    std::vector<Ptr<BasePetSo>> companions = nearestFirst(owners.pets, self);
    std::ranges::stable_partition(companions, [](const Ptr<BasePetSo>& pet) { return pet->isMainPetType(); });
    yieldTo(kept, companions, true);
    yieldTo(kept, owners.loot);
    yieldTo(kept, nearestFirst(owners.fallen, self), true);
}
