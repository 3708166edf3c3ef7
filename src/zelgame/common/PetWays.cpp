#include "zelgame/common/PetWays.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"

namespace {

constexpr float WAY_HEIGHT = 52;
constexpr float POPUP_MARGINS = 20;

}  // namespace

namespace PetWays {

std::vector<PetWay> pair(const std::string& names, const std::string& links) {
    const auto nameList = utility::split(names, ",");
    const auto linkList = utility::split(links, ",");
    if (nameList.size() != linkList.size()) log_warn("ways to get of unequal count: \"{}\" and \"{}\"", names, links);
    std::vector<PetWay> ways;
    for (std::size_t i = 0; i < std::min(nameList.size(), linkList.size()); ++i) {
        if (const auto link = parseInteger(linkList[i])) ways.push_back({nameList[i], static_cast<int>(*link)});
    }
    return ways;
}

std::vector<PetWay> of(int petTid) {
    const auto row = ConfigManager::getPetCfg(petTid);
    if (!row) return {};
    return pair(row->map_description, row->connect);
}

float popupHeight(std::size_t ways) {
    return WAY_HEIGHT * static_cast<float>(ways) + POPUP_MARGINS;
}

}  // namespace PetWays
