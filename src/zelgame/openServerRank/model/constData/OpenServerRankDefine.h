// The constants of the speed ranks: the races by rank type (the loop activity type that runs each) and what each
// race shows of itself.
#pragma once

#include <optional>
#include <string>

namespace OpenServerRankDefine {

namespace RANK_TYPE {
constexpr int personal = 3;
constexpr int girl = 5;
constexpr int guild = 7;
constexpr int fightPower = 10;
constexpr int fightPowerNew = 12;
}  // namespace RANK_TYPE

inline constexpr int RANK_TYPES[]{RANK_TYPE::personal, RANK_TYPE::girl, RANK_TYPE::guild, RANK_TYPE::fightPower,
                                  RANK_TYPE::fightPowerNew};

/// Where a full player look stands inside the personal rank window's model box.
constexpr float PLAYER_ALL_OFFSET_X = 160;
constexpr float PLAYER_ALL_OFFSET_Y = 100;

/// What one race shows of itself: its name picture, the picture under the own panel, and its help and detail texts.
struct RaceLook {
    const char* titleRes1 = "";
    const char* titleRes3 = "";
    int activityHelp = 0;
    std::optional<int> ranksHelp{};
    std::optional<int> ranksTitleName{};
};

/// The race of a rank type, or none for another number.
std::optional<RaceLook> raceLook(int rankType);

}  // namespace OpenServerRankDefine
