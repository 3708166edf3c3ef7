// The state of the boss family maps.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

struct BossFamilyBoss {
    int is_live = 0;
    /// The server time at which a dead boss comes back.
    std::int64_t refresh_time = 0;
};

class BossFamilyModel : public BaseModel {
public:
    int getDieCount() const { return notYetBuilt(0); }
    /// Empty for a monster that is not among the bosses that the server has listed.
    std::optional<bool> isSuperBoss(int /*monsterTid*/) const { return notYetBuilt(std::nullopt); }
    int getBossTidBy(int /*graveTid*/) const { return notYetBuilt(0); }
    /// By template.
    std::map<int, BossFamilyBoss> getBossList() const { return notYetBuilt(std::map<int, BossFamilyBoss>()); }
    int getTimes() const { return notYetBuilt(0); }
    /// Whether the player has looked at the boss family's tab since the activity began.
    void setHasTouchTab(bool /*touched*/) { notYetBuilt(); }
    bool isRedOnFunc() const { return notYetBuilt(false); }
};
