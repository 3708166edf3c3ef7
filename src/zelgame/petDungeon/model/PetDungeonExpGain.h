// How far a pet's experience bar runs on a result window: the percent of its level it stands at, and how many levels
// the gain is counted as.
#pragma once

#include <cstdint>

struct PetExpGain {
    /// 0 to 100 of the current level.
    double percent = 0;
    int levels = 0;
};

namespace PetDungeonExpGain {

/// The won fight's or the collection's bar; a pet at the top level gains nothing and shows 0.
PetExpGain ofWin(int level, std::int64_t exp, std::int64_t gained);
/// The older run summary's bar.
PetExpGain ofRunSummary(int level, std::int64_t exp, std::int64_t gained);

}  // namespace PetDungeonExpGain
