// The client's copy of the guilds' territory war. Outside the war: the territories, the war number, the schedule,
// the cross-server flag, the cheer, the claimed gifts, the rankings and the cross-server groups. In the war map: the
// camp, the buildings, the totem, the values of both camps and the player's own, and the tank. Every value that
// something shows fires its event when it is set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/AreaWarProtocol.h"
#include "schema/territory_war.h"

/// The building to go for next: its row and its id.
struct AreaWarTarget {
    Ptr<const TerritoryBuildRow> row;
    int id = 0;
};

/// The next score reward: the first stage above the score, or the last with every stage reached.
struct AreaWarScoreStage {
    Ptr<const TerritoryScoreStageRow> row;
    bool allReached = false;
};

/// A value per camp; a camp never set reads 0.
using AreaWarCampValues = std::map<int, std::int64_t>;

class AreaWarModel : public BaseModel {
public:
    /// The maxima before the server sends them, so that bars read 0 % rather than divide by zero.
    static constexpr std::int64_t DEFAULT_HP_MAX = 10'000'000'000;
    /// The war number before any war.
    static constexpr int DEFAULT_WAR_NUM = 5;

    /// Back to the values before the first war; the lookups built from the tables stay.
    void reset() { _state = {}; }
    /// A resumed connection keeps every value.
    void clearData() {}

    // Outside the war.
    void setCheerGuild(const std::string& guildId);
    const std::string& getCheerGuild() const { return _state.cheerGuild; }
    void setMasterWelfareState(int state);
    std::optional<int> getMasterWelfareState() const { return _state.masterGiftState; }
    void setTakenWelfareList(std::vector<int> gifts);
    const std::vector<int>& getTakenWelfare() const { return _state.takenWelfare; }
    void setTakenWelfare(int giftId);
    void setTakenMasterWelfare();
    void setAreaList(const std::vector<TerritoryRecord>& records);
    /// Merges the records by territory, then sets the war number.
    void updateAreaList(const std::vector<TerritoryRecord>& records, int warNum);
    const std::map<int, TerritoryRecord>& getArea() const { return _state.areaList; }
    /// A territory's record; one with only an empty guild name when none has arrived.
    TerritoryRecord getArea(int territoryId) const;
    bool hasArea(int territoryId) const { return _state.areaList.contains(territoryId); }
    void setWarNum(int warNum) { _state.warNum = warNum; }
    int getWarNum() const { return _state.warNum.value_or(DEFAULT_WAR_NUM); }
    void setNextStartTime(std::int64_t time) { _state.nextStartTime = time; }
    std::int64_t getNextStartTime() const { return _state.nextStartTime; }
    std::int64_t getNextStationTime() const;
    void setIsCross(bool isCross) { _state.isCross = isCross; }
    bool getIsCross() const { return _state.isCross; }
    void setSelfRankList(const std::vector<TerritoryWarRankRecord>& records);
    void setEnemyRankList(const std::vector<TerritoryWarRankRecord>& records);
    const std::map<int, TerritoryWarRankRecord>& getSelfRankList() const { return _state.selfRankList; }
    const std::map<int, TerritoryWarRankRecord>& getEnemyRankList() const { return _state.enemyRankList; }
    /// Sorted by area, each group by server number.
    void setCrossServerGuilds(std::vector<CrossServerGuildGroup> groups);
    const std::vector<std::vector<CrossServerGuildEntry>>& getCrossServerGuilds() const { return _state.guildInfos; }

    /// The guild's territory while the player has a guild, else the ownerless one.
    std::optional<TerritoryRecord> getMainPlayerArea() const;
    /// The number of territories.
    static int getAreaMax();
    /// The ownerless territory, looked up once; 0 when the table has none.
    int getNoMasterAreaID() const;
    /// What a gift holds in a territory.
    static Ptr<const TerritoryGiftAwardRow> getWelfareAwardList(int territoryId, int giftIndex);

    // In the war map.
    void setCamp(int camp) { _state.camp = camp; }
    int getCamp() const { return _state.camp; }
    void setTotalScore(int camp, std::int64_t value);
    std::int64_t getTotalScore(int camp) const { return valueOf(_state.totalScore, camp); }
    std::int64_t getTotalScore() const { return getTotalScore(_state.camp); }
    void setPlayerCount(int camp, std::int64_t value);
    std::int64_t getPlayerCount(int camp) const { return valueOf(_state.playerCount, camp); }
    std::int64_t getPlayerCount() const { return getPlayerCount(_state.camp); }
    void setFlagHp(int camp, std::int64_t value);
    std::int64_t getFlagHp(int camp) const { return valueOf(_state.flagHp, camp); }
    std::int64_t getFlagHp() const { return getFlagHp(_state.camp); }
    void setFlagHpMax(int camp, std::int64_t value) { _state.flagHpMax[camp] = value; }
    std::int64_t getFlagHpMax(int camp) const;
    /// A negative count is stored as 0.
    void setTowerCount(int camp, std::int64_t count);
    std::int64_t getTowerCount(int camp) const { return valueOf(_state.towerCount, camp); }
    std::int64_t getTowerCount() const { return getTowerCount(_state.camp); }
    void setTotemHp(std::int64_t hp);
    std::int64_t getTotemHp() const { return _state.totemHp; }
    void setTotemHpMax(std::int64_t hp) { _state.totemHpMax = hp; }
    std::int64_t getTotemHpMax() const { return _state.totemHpMax; }
    void setTotemBelong(int camp);
    /// The camp that holds the totem; 0 for none.
    int getTotemBelong() const { return _state.totemBelong; }
    bool isTotemBelongSelf() const { return _state.totemBelong == _state.camp; }
    void setDestroyK(std::int64_t value);
    std::int64_t getDestroyK() const { return _state.destroyK; }
    void setResource(std::int64_t value);
    std::int64_t getResource() const { return _state.resource.value_or(0); }
    /// A rise shows the floating score text.
    void setScore(std::int64_t value);
    std::int64_t getScore() const { return _state.score.value_or(0); }
    void setBuildList(std::vector<TerritoryBuildRecord> buildings) { _state.buildList = std::move(buildings); }
    const std::vector<TerritoryBuildRecord>& getBuildList() const { return _state.buildList; }
    std::vector<TerritoryBuildRecord>& buildList() { return _state.buildList; }
    void setTankType(int tankType);
    int getTankType() const { return _state.tankType; }
    void setTankLv(int level);
    int getTankLv() const { return _state.tankLv; }
    void setLockTime(std::int64_t time) { _state.lockTime = time; }
    std::int64_t getLockTime() const { return _state.lockTime; }
    void setScreen(bool screen);
    /// Whether the player has chosen not to see its own camp.
    bool getScreen() const { return _state.screen; }
    void setForceShowRedDot(bool shown);
    bool getForceShowRedDot() const { return _state.forceShowRedDot; }

    /// The tank row of a type and level; by default the player's own.
    Ptr<const TerritoryTankRow> getTankCfg() const { return getTankCfg(_state.tankType, _state.tankLv); }
    static Ptr<const TerritoryTankRow> getTankCfg(int type, int level);
    /// The figure of the first row of a tank type, whatever its level; 0 for none.
    static int getTankModel(int tankType);
    Ptr<const TerritoryBuildRow> getMyFlagConfig() const;
    static Ptr<const TerritoryBuildRow> getTotemConfig();
    /// The next enemy building to attack: the first living enemy tower, else the enemy flag.
    std::optional<AreaWarTarget> getCanAttackBuild() const;
    static AreaWarScoreStage getScoreStage(std::int64_t score);
    /// The own camp's ranking record of the main player.
    std::optional<TerritoryWarRankRecord> getMyRankInfo() const;
    /// The tank NPC of a camp; 0 for any other camp.
    static int getNpcID(int camp);
    int getNpcID() const { return getNpcID(_state.camp); }
    /// Where a camp's players fight by default.
    static engine::Vec2 getOnHookPos(int camp);
    engine::Vec2 getOnHookPos() const { return getOnHookPos(_state.camp); }

private:
    /// Everything a return to the login screen forgets.
    struct State {
        int camp = 1;
        std::string cheerGuild = "0";
        std::optional<int> masterGiftState;
        std::vector<int> takenWelfare;
        std::map<int, TerritoryRecord> areaList;
        std::optional<int> warNum;
        std::int64_t nextStartTime = 0;
        bool isCross = false;
        AreaWarCampValues totalScore, playerCount, flagHp, flagHpMax, towerCount;
        std::int64_t totemHp = 0;
        std::int64_t totemHpMax = DEFAULT_HP_MAX;
        int totemBelong = 0;
        std::int64_t destroyK = 0;
        std::optional<std::int64_t> resource, score;
        std::vector<TerritoryBuildRecord> buildList;
        int tankType = 0;
        int tankLv = 1;
        std::int64_t lockTime = 0;
        std::map<int, TerritoryWarRankRecord> selfRankList, enemyRankList;
        std::vector<std::vector<CrossServerGuildEntry>> guildInfos;
        bool screen = false;
        bool forceShowRedDot = true;
    };

    static std::int64_t valueOf(const AreaWarCampValues& values, int camp);
    /// The change from the stored value, 0 when none was stored.
    static std::int64_t store(std::optional<std::int64_t>& field, std::int64_t value);
    const std::vector<int>& buildConfigs() const;

    State _state;
    mutable std::optional<int> _noMasterAreaID;
    mutable std::optional<std::vector<int>> _buildConfigs;
};
