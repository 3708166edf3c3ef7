/*
 * Pairs the way names in a pet's table row with their links, and sizes the popup that lists them.
 */
#include "zelgame/common/PetWays.h"

#include "core/managers/ConfigManager.h"
#include "schema/pet_cfg.h"

namespace {

constexpr float WAY_HEIGHT = 52;
constexpr float POPUP_MARGINS = 20;

}  // namespace

namespace PetWays {

std::vector<PetWay> of(int petTid) {
    const auto row = ConfigManager::getPetCfg(petTid);
    if (!row) return {};
    return WayLinks::pair(row->map_description, row->connect);
}

float popupHeight(std::size_t ways) {
    // Three ways give 52 * 3 + 20 = 176.
    return WAY_HEIGHT * static_cast<float>(ways) + POPUP_MARGINS;
}

}  // namespace PetWays
