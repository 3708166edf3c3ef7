// The rules behind the attribute tab of the pet window, apart from any widget.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

class PetInfoVo;
class PropsVo;

namespace PetNatureRules {

/// The fighting share with every punctuation mark written as "。", as the fight icon's digits want it.
std::string fightingShareText(double share);
/// The player's rate and the pet's own, in hundredths, as a percent.
double fightingShare(const PetInfoVo& pet);

/// Why the pet may not be given up, before any dialog; empty when it may.
std::optional<std::string> giveUpRefusal(const PetInfoVo& pet);

/// Pieces the pet can wear first, then the rest; each group by power, highest first.
void sortEquipment(std::vector<Shared<PropsVo>>& pieces, int petLevel);

/// The god attribute row: suppression, or defence when the pet has it too.
struct GodRow {
    std::int64_t value = 0;
    int state = 0;
    int text = 0;
};
std::optional<GodRow> godRow(const PetInfoVo& pet);
/// The help of the god row, with both values in their strengthened form.
std::string godHelp(const PetInfoVo& pet);

/// How far the experience bar is filled within the level, of 100; full at the top level, which needs nothing.
std::int64_t barFill(std::int64_t exp, std::int64_t need);
/// The experience bar's value counted across levels: 100 a level.
std::int64_t barTarget(int level, std::int64_t exp, std::int64_t need);
/// Where an animated bar starts and ends within its 100, and whether it runs at all.
struct BarRun {
    int from = 0;
    int to = 0;
};
/// The bar runs once through the full bar when it wraps or the shown level changed.
std::optional<BarRun> barRun(std::int64_t shown, std::int64_t target, bool isSameLevel);

/// The attack, defence and HP that a level-up adds, summed into fight the way the banner shows it.
std::int64_t levelUpFightGain(std::int64_t aptitude, int levels);

}  // namespace PetNatureRules
