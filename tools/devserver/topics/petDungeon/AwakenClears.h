// What an awakening stage asks beyond a won fight (its `clearance_condition`), and the number its result carries: the
// pets left standing, the rounds fought, or the share of their life left, in hundredths of a percent.
#pragma once

#include <map>

#include "protocol/PetBattleRecords.h"

struct PetAwakeNormalRow;

namespace dev {

class AwakenClears {
public:
    struct Outcome {
        bool passed = false;
        int passNumber = 0;
    };

    /// Reads how many pets or rounds each stage asks for from the server's data.
    AwakenClears();

    /// Whether the fight of the attack camp passes the stage, and what its result tells of it.
    Outcome judge(const PetAwakeNormalRow& row, const PetBattleReport& report) const;

private:
    std::map<int, int> _asked;
};

}  // namespace dev
