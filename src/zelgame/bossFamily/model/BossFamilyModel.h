// The boss family: its floors, the bosses as the server reports them (alive or dead, health, award owners, kills),
// the player's award stamina, purchases, deaths and followed bosses, the awards of the player's kills, and the rules
// that the windows show: the trace order, a floor's default boss and the stamina offer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/BossFamilyProtocol.h"
#include "zelgame/bossFamily/model/BossFloors.h"

/// A kill that paid the player, newest first.
struct BossKillRef {
    std::string id;
    int tid = 0;
};

/// What a stamina purchase costs and allows, with the VIP hint that goes under it.
struct StaminaOffer {
    int price = 0;
    int left = 0;
    /// The VIP level and the purchases that it allows; empty when no hint shows.
    std::optional<std::pair<int, int>> hint;
};

class BossFamilyModel : public BaseModel {
public:
    // The floors.
    const std::vector<int>& getMapIdList() const { return _floors.mapIds(); }
    int getMapNum() const { return static_cast<int>(_floors.mapIds().size()); }
    std::optional<int> getFloorByMapId(int mapId) const { return _floors.floorOf(mapId); }
    const std::vector<FloorBoss>& getBossListByMapId(int mapId) const { return _floors.commonBosses(mapId); }
    const std::vector<FloorBoss>& getSuperBossListByMapId(int mapId) const { return _floors.superBosses(mapId); }
    Ptr<const FloorBoss> getSuperBoss(int tid) const;
    /// Of the floors' common bosses only.
    std::optional<int> getMapIdByBossTid(int tid) const;
    int getBossTidBy(int graveTid) const { return _floors.bossOfGrave(graveTid); }
    /// The boss's row number; 0 when no row holds it.
    int getCfgByTid(int tid) const;
    Ptr<const FloorBoss> getBossByIndex(int index) const { return _floors.byIndex(index); }
    int getBossNumPerFloor(int mapId) const;
    bool isSuperBoss(int tid) const { return static_cast<bool>(getSuperBoss(tid)); }
    /// The n-th boss of the floor in trace order, from 1: those alive and the super bosses, then the dead; only
    /// bosses with a record of the server count.
    Ptr<const FloorBoss> getCfgByOrder(int mapId, int n) const;
    /// How many bosses the trace order holds.
    int countInOrder(int mapId) const;

    // The bosses.
    void setBossList(const std::vector<BossFamilyBossRecord>& list);
    const std::map<int, BossFamilyBossRecord>& getBossList() const { return _bossList; }
    Ptr<const BossFamilyBossRecord> getBoss(int tid) const;
    bool isBossAlive(int tid) const;
    void updateBoss(const BossFamilyBossRecord& record);
    bool isBossDead() const;
    void setBossHpList(const std::vector<BossHpEntry>& list);
    std::optional<std::int64_t> getBossHp(int tid) const;
    void setOwnerList(const std::vector<BossAwardOwnerRecord>& list);
    Ptr<const BossAwardOwnerRecord> getOwner(int tid) const;
    void clearKillRecord();

    // The player.
    void setTimes(int times);
    int getTimes() const { return _times; }
    void setBuyTimes(int times);
    int getBuyTimes() const { return _buyTimes; }
    void setDieCount(int count) { _dieCount = count; }
    int getDieCount() const { return _dieCount; }
    void setFollowBossList(std::vector<int> tids);
    const std::vector<int>& getFollowBossList() const { return _followBossList; }
    bool isFollowed(int tid) const;
    /// A fourth replaces the third.
    void follow(int tid);
    void cancelFollow(int tid);
    StaminaOffer staminaOffer(int vipLevel) const;

    // The awards of the player's kills.
    void setAllKillBossAward(const std::string& killId, int bossTid, const std::vector<BossDropItem>& items,
                             bool isNew);
    void clearAllKillBossAwardRecord();
    void sortAllKillBoss();
    const std::vector<BossKillRef>& getAllKillBoss() const { return _allKillBoss; }
    const std::vector<BossDropItem>& getKillAward(const std::string& killId) const;
    void setBtnViewDropRedPoint(bool on);
    bool getBtnViewDropRedPoint() const { return _isBtnDropRedPoint; }
    int getRedNum() const { return _redNum; }

    // The monsters in view.
    void addInBossRangeData(int tid);
    void removeInBossRangeData(int tid);
    void removeAllBossRangeData() { _bossRangeData.clear(); }
    bool isInBossRangeByBossId(int tid) const;
    const std::vector<int>& getInBossRangeData() const { return _bossRangeData; }

    /// Whether the player has looked at the boss family's page since the activity began.
    void setHasTouchTab(bool touched = true) { _hasTouchTab = touched; }
    bool getHasTouchTab() const { return _hasTouchTab; }
    /// The page and the HUD's button are lit: stamina left while the activity runs, and the page not yet seen.
    bool isDupCanChallenge() const;
    bool isRedOnFunc() const { return isDupCanChallenge(); }

    /// The boss of a floor that its page selects first, for a player of that level: the n-th common boss by level
    /// from 1, or -1 and -2 for the super bosses' places.
    int getSelectBossIndex(int mapId, int playerLevel) const;
    /// The floor that the page opens on: the last whose map the level reaches, else the first.
    int defaultMapId(int playerLevel) const;

    /// Forgets the owners, the monsters in view and the kill awards.
    void clearData();

private:
    int nearestAliveBoss(const std::vector<FloorBoss>& common, int playerLevel) const;

    BossFloors _floors;
    std::map<int, BossFamilyBossRecord> _bossList;
    bool _hasBossList = false;
    std::map<int, std::int64_t> _bossHpList;
    std::map<int, BossAwardOwnerRecord> _ownerList;
    int _times = 0;
    int _buyTimes = 0;
    int _dieCount = 0;
    std::vector<int> _followBossList;
    std::vector<BossKillRef> _allKillBoss;
    std::map<std::string, std::vector<BossDropItem>> _allKillBossAward;
    bool _isBtnDropRedPoint = false;
    int _redNum = 0;
    std::vector<int> _bossRangeData;
    bool _hasTouchTab = false;
};
