// The battle report being replayed, and the health in which it leaves every fighter that started it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/mvc/BaseModel.h"
#include "protocol/PetBattleRecords.h"

class PetFightModel : public BaseModel {
public:
    /// Kept until the next one.
    void setBattleInfo(const PetBattleReport& report) { _report = report; }
    const std::optional<PetBattleReport>& getBattleInfo() const { return _report; }

    /// By fighter id, for the members that stand on the field at the start; not clamped.
    std::map<int, std::int64_t> getBattleInfoResult() const;

private:
    std::optional<PetBattleReport> _report;
};
