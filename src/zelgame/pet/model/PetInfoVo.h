// One pet that the player owns.
#pragma once

#include <string>

#include "platform/base/NotYetBuilt.h"

class PetInfoVo {
public:
    std::string getId() const { return notYetBuilt(std::string()); }
    /// Its template.
    int getType() const { return notYetBuilt(0); }
    std::string getName() const { return notYetBuilt(std::string()); }
    int getDress() const { return notYetBuilt(0); }
    int getQuality() const { return notYetBuilt(0); }
};
