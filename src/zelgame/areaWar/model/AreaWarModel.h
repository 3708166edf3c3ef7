// The state of the guilds' territory war.
#pragma once

#include <optional>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

struct AreaWarTotem {
    int x = 0, y = 0;
    int mon_tid = 0;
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
};
