// Which worn slots could be improved, by a piece from the bag or by strengthening.
#pragma once

#include <optional>

/// The tests over all slots also keep the HUD's notices current.
class EquipAdvice {
public:
    bool isBatterEquipInType(int slot) const;
    bool isBatterEquip() const;

    /// With as much material as is worth a red dot.
    bool ifEquipCanBeStrongInPos(int slot) const;
    bool isAnyEquipPosCanBeStrong() const;
    /// With the material of one attempt.
    bool ifEnoughToStrongInPos(int slot) const;

    // These three give the least strengthened slot that qualifies, the first of equal ones.
    std::optional<int> getCanbeStrongPos() const;
    std::optional<int> getStrengEnoughPos() const;
    /// Any worn slot below the highest level; without one, the weapon's.
    int getMinStrLvPos() const;
};
