// The state of the bag, the warehouse and the worn equipment.
#pragma once

#include <cstdint>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class BagModel : public BaseModel {
public:
    std::int64_t getPlayerEquipBaseFight() const { return notYetBuilt(0); }
    std::int64_t getPlayerEquipStrongFight() const { return notYetBuilt(0); }
    std::int64_t getPlayerEquipRandomFight() const { return notYetBuilt(0); }
    int getCntByItemTId(int /*tid*/) const { return notYetBuilt(0); }
};
