// The fight changes seen since the last god pet update, paired in the gains popup with the gain saved before the
// request. The record is absent until the first change after an update.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

class GodPetFightGains {
public:
    /// Creates the record; only the player's change is kept, the last replacing the earlier.
    void onChange(int fightType, std::int64_t difference);
    void setPetGain(std::int64_t gain);
    bool exists() const { return _gains.has_value(); }
    bool holdsAny() const { return _gains && !_gains->empty(); }
    /// 0 for an entry the record lacks.
    std::int64_t of(int fightType) const;
    /// An empty record, present.
    void reset() { _gains.emplace(); }

private:
    std::optional<std::map<int, std::int64_t>> _gains;
};
