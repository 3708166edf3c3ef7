// The state of the guilds' territory war.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"

struct AreaWarTotem {
    int x = 0, y = 0;
    int mon_tid = 0;
};

struct AreaWarTank {
    int attack_skill = 0;
    int defend_skill = 0;
};

struct AreaWarBuilding {
    int id = 0;
    engine::Vec2 pos{};
    std::int64_t hp = 0;
    int camp = 0;
    bool isTotem = false;
};

class AreaWarModel : public BaseModel {
public:
    void setCamp(int /*camp*/) { notYetBuilt(); }
    void setTankType(int /*tankType*/) { notYetBuilt(); }
    int getTankModel(int /*tankType*/) const { return notYetBuilt(0); }
    /// The camp that holds the totem; 0 for none.
    int getTotemBelong() const { return notYetBuilt(0); }
    bool isTotemBelongSelf() const { return notYetBuilt(false); }
    std::optional<AreaWarTotem> getTotemConfig() const { return notYetBuilt(std::nullopt); }
    /// Whether the player has chosen not to see its own camp.
    bool getScreen() const { return notYetBuilt(false); }
    std::optional<AreaWarTank> getTankCfg() const { return notYetBuilt(std::nullopt); }
    std::vector<AreaWarBuilding> getBuildList() const { return notYetBuilt(std::vector<AreaWarBuilding>()); }
    /// The building to attack next.
    std::optional<int> getCanAttackBuild() const { return notYetBuilt(std::nullopt); }
};
