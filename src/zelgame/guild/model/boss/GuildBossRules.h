// The guild boss windows' rules: the buttons by the activity and the summon state, the ranking values, the stage
// texts, the count-down to the activity and the fight panel's percentages.
#pragma once

#include <cstdint>
#include <string>

namespace GuildBossRules {

enum class RankPage { Damage = 1, Feed = 2 };

struct ButtonStates {
    RankPage page = RankPage::Damage;
    bool normalSummon = false;
    bool feed = false;
    bool summonDot = false;
};
/// Without a panel yet the buttons are those of a boss already summoned.
ButtonStates buttonStates(bool running, int summonState, bool isOfficer);
bool maySuperSummon(bool running, int summonState, int superState, std::int64_t price, std::int64_t gold);

/// Above 100000 in ten thousands, "%.0f"; else the plain number.
std::string rankValueText(std::int64_t value);
/// The stage as a Chinese numeral and "阶"; written downwards, a break between every two characters.
std::string stageText(int stage);
std::string downwards(const std::string& text);

/// Seconds from now to 19:30 of today, or of tomorrow once that has passed.
std::int64_t secondsToActivity(std::int64_t now);
/// The health, shield or damage share truncated to 0.001, with at most one decimal: "57.1%". A divisor of 0 gives 0.
double truncatedRatio(std::int64_t part, std::int64_t whole);
std::string percentText(double ratio);

}  // namespace GuildBossRules
