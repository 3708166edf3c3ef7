// The dig-chest windows' rules: their count-downs, the red dots of the dig and refresh buttons, the target qualities
// on offer, the help invitation's pause and the awards of a chest's quality.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

struct GuildBoxRow;
struct RewardRecord;

namespace DigChestRules {

constexpr int TOP_QUALITY = 5;
/// The free refreshes are shown against this, whatever the server's total.
constexpr int FREE_REFRESHES_SHOWN = 3;
/// A call for help holds the help buttons this long.
constexpr int HELP_PAUSE_SECONDS = 10;

/// The minutes within the hour and the seconds, "%d分%d秒"; never below zero.
std::string cooldownText(std::int64_t secondsLeft);
/// What a cool-down reads when none runs, or once it has run out.
inline constexpr const char* NO_COOLDOWN = "00分00秒";
/// Whole minutes, not limited to the hour, and seconds: "%02d:%02d".
std::string chestCountdownText(std::int64_t secondsLeft);
/// Seconds the help buttons still wait after the last accepted call; 0 when they are free.
int helpPauseLeft(std::int64_t acceptedAt, std::int64_t now);

struct DotState {
    bool muted = false;
    bool canDig = false;
    int quality = 1;
    int freeRefreshes = 0;
};
/// While digging is possible, the dot shows where the next press is worth most: the refresh while a free one can
/// still raise the chest, the dig otherwise.
bool refreshDot(const DotState& state);
bool digDot(const DotState& state);

/// The target list's rows from the top: qualities 5, 4, 3, 2; those not above the current are hidden.
std::vector<int> targetQualities(int current);

/// A quality outside the table, or an award index outside its row, gives nothing; it is logged once.
Ptr<const GuildBoxRow> boxRow(int quality);
std::optional<RewardRecord> awardOf(int quality, int awardIndex);

}  // namespace DigChestRules
