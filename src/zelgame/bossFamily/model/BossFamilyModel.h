// The state of the boss family maps.
#pragma once

#include <optional>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class BossFamilyModel : public BaseModel {
public:
    int getDieCount() const { return notYetBuilt(0); }
    /// Empty for a monster that is not among the bosses that the server has listed.
    std::optional<bool> isSuperBoss(int /*monsterTid*/) const { return notYetBuilt(std::nullopt); }
};
