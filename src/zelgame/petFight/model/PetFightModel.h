// The battle report being replayed, and the health in which it leaves every fighter that started it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/mvc/BaseModel.h"
#include "protocol/PetBattleRecords.h"

class PetFightModel : public BaseModel {
public:
    /// A battle stands at most nine fighters a side on the field, and each of its actions names few of them. Lists
    /// longer than this belong to a broken report: their tails are passed over, so that no frame of the replay has to
    /// place thousands of effects and numbers at once.
    static constexpr std::size_t MOST_LISTED = 128;

    /// Kept until the next one, its lists cut to what a battle holds.
    const PetBattleReport& setBattleInfo(const PetBattleReport& report);
    const std::optional<PetBattleReport>& getBattleInfo() const { return _report; }

    /// By fighter id, for the members that stand on the field at the start; not clamped.
    std::map<int, std::int64_t> getBattleInfoResult() const;

private:
    std::optional<PetBattleReport> _report;
};
