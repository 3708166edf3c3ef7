// The state of the guilds' territory war.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "schema/territory_war.h"

/// A building of the war map as the server last reported it.
struct AreaWarBuilding {
    int id = 0;
    engine::Vec2 pos{};
    std::int64_t hp = 0;
    int camp = 0;
    bool isTotem = false;
};

/// The building to go for next: its row and its id.
struct AreaWarTarget {
    Ptr<const TerritoryBuildRow> row;
    int id = 0;
};

class AreaWarModel : public BaseModel {
public:
    void setCamp(int camp) { _camp = camp; }
    int getCamp() const { return _camp; }
    void setTankType(int tankType);
    int getTankType() const { return _tankType; }
    void setTankLv(int level);
    int getTankLv() const { return _tankLv; }
    void setTotemBelong(int camp);
    /// The camp that holds the totem; 0 for none.
    int getTotemBelong() const { return _totemBelong; }
    bool isTotemBelongSelf() const { return _totemBelong == _camp; }
    void setScreen(bool screen);
    /// Whether the player has chosen not to see its own camp.
    bool getScreen() const { return _screen; }
    void setBuildList(std::vector<AreaWarBuilding> buildings) { _buildList = std::move(buildings); }
    const std::vector<AreaWarBuilding>& getBuildList() const { return _buildList; }

    /// The tank row of a type and level; by default the player's own.
    Ptr<const TerritoryTankRow> getTankCfg() const { return getTankCfg(_tankType, _tankLv); }
    static Ptr<const TerritoryTankRow> getTankCfg(int type, int level);
    /// The figure of the first row of a tank type, whatever its level; 0 for none.
    static int getTankModel(int tankType);
    Ptr<const TerritoryBuildRow> getMyFlagConfig() const;
    static Ptr<const TerritoryBuildRow> getTotemConfig();
    /// The next enemy building to attack: the first living enemy tower, else the enemy flag.
    std::optional<AreaWarTarget> getCanAttackBuild() const;

    /// The number of territories.
    static int getAreaMax();
    /// The ownerless territory, looked up once; 0 when the table has none.
    int getNoMasterAreaID() const;
    /// What a gift holds in a territory.
    static Ptr<const TerritoryGiftAwardRow> getWelfareAwardList(int territoryId, int giftIndex);
    /// The tank NPC of a camp; 0 for any other camp.
    static int getNpcID(int camp);
    int getNpcID() const { return getNpcID(_camp); }
    /// Where a camp's players fight by default.
    static engine::Vec2 getOnHookPos(int camp);
    engine::Vec2 getOnHookPos() const { return getOnHookPos(_camp); }

private:
    const std::vector<int>& buildConfigs() const;

    int _camp = 1;
    int _tankType = 0;
    int _tankLv = 1;
    int _totemBelong = 0;
    bool _screen = false;
    std::vector<AreaWarBuilding> _buildList;
    mutable std::optional<int> _noMasterAreaID;
    mutable std::optional<std::vector<int>> _buildConfigs;
};
