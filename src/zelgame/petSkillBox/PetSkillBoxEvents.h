// What the xinfa boxes report.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/PetProtocol.h"

namespace Event {

/// A panel answer was stored.
struct UpdateSkillBoxView {};
struct UpdatePetSkillBoxRedDot {};
/// An opening's answer was stored.
struct SkillBoxOpened {
    int boxIdx = 0;
    std::int64_t skillChip = 0;
    RewardRecord skillData{};
    int isNewbie = 0;
};
/// A stone shop answer was stored.
struct UpdateStoneShopView {};
/// The stone shop's red dot may have changed.
struct UpdateStoneShopRedDot {};
struct SkillBoxSuperOpened {
    std::vector<SuperOpenEntry> xinfa_list;
    std::int64_t add_xinfa_exp = 0;
    std::int64_t add_xinfa_chip = 0;
};

}  // namespace Event
