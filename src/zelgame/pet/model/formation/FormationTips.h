// What the two tips of a formation list: each member's attribute rate, and the talents that add to its skill fight.
#pragma once

#include <optional>
#include <vector>

#include "zelgame/pet/model/vo/PetFwd.h"

/// A member's attribute rate, in percent.
struct FormationRateParts {
    double player = 0;
    double pet = 0;

    double total() const { return player + pet; }
    static FormationRateParts of(const PetInfoVo& pet);
};

struct FormationSkillEntry {
    /// A PetConst::FormationMemberType.
    int kind = 0;
    /// The core first, then the grid by position, then the benches.
    int sortKey = 0;
    Pet pet{};
    /// Its talents that give battle pets attributes, in its own order.
    PetSkillList skills{};
};

namespace FormationTips {

/// The members that the player holds, strongest first.
PetList rateRows(int type);
/// Only the members that have such a talent; without an id, the type's current formation.
std::vector<FormationSkillEntry> skillEntries(int type, std::optional<int> formationId = {});

}  // namespace FormationTips
