// One pet that the player owns.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/NotYetBuilt.h"

class PetInfoVo {
public:
    std::int64_t getBaseAttack() const { return notYetBuilt(0); }
    std::int64_t getBaseDefense() const { return notYetBuilt(0); }
    std::int64_t getBaseHp() const { return notYetBuilt(0); }
    std::string getId() const { return notYetBuilt(std::string()); }
    /// Its template.
    int getType() const { return notYetBuilt(0); }
    std::string getName() const { return notYetBuilt(std::string()); }
    int getDress() const { return notYetBuilt(0); }
    int getQuality() const { return notYetBuilt(0); }
};
