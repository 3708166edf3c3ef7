// What the server reports about the main player. Features read the fields and listen to PlayerEvents.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameConsts.h"
#include "core/base/PerRun.h"
#include "platform/base/Owner.h"
#include "zelgame/global/ShownBuffs.h"

struct AttrUpdateEntry;
struct FlyupLevel;
struct PlayerBaseData;

/// The part of the record that may be copied, as for a stand-alone figure of the player.
struct MainPlayerFields {
    /// The selected player; "0" for none. Per-player preference keys begin with it.
    std::string playerId = "0";
    std::string playerName;
    /// These two as the base data gave them.
    std::string id, name;
    int sex = GameConsts::SEX_MAN;
    int job = 0;
    int profession = GameConsts::PROFESSION_MAN;
    /// The player was created since the last login.
    bool isCreatePlayer = false;
    std::int64_t playerCreateTime = 0;
    std::int64_t lastLevelUpTime = 0;
    bool showGM = false;
    int masterServerId = 0;
    int camp = 0;
    bool serverIsDied = false;

    // Progress.
    int level = 0;
    std::int64_t exp = 0, maxExp = 0;
    /// The last gain of experience.
    std::int64_t addExp = 0;
    int vip = 0;
    std::int64_t fight = 0;
    int fightLevel = 0;
    double targetAwakenLv = 0;
    int flyupTimes = 0, flyupLevel = 0;
    std::int64_t flyupLevelExp = 0, flyupLevelMaxExp = 0;

    // Combat.
    std::int64_t hp = 0, max_hp = 0;
    std::int64_t attack = 0, defense = 0, hit = 0, evade = 0, critic = 0, tenaci = 0;
    std::int64_t criticalDamage = 0, deepenDamage = 0, reduceDamage = 0, critReduceDamage = 0;
    std::int64_t fireAtk = 0, fireDef = 0, iceAtk = 0, iceDef = 0;
    std::int64_t poisonAtk = 0, poisonDef = 0, thunderAtk = 0, thunderDef = 0;
    std::int64_t holy_ack = 0, holy_def = 0, sacred_attack = 0, skill_hit = 0, resist_advance = 0;
    std::int64_t fightPetAttrRate = 0;
    int speed = 0, moveRate = 0;
    int anger = 0, evil = 0;
    int pkMode = GameConsts::PK_MODE_PEACE;
    /// Jump charges.
    int flash = 0;

    // Shields. The three fractional values are percentages.
    std::int64_t shield = 0, shield_max = 0, shield_base = 0, shield_pro = 0;
    std::int64_t shieldRecoveryFix = 0, shieldRecoveryReduceRate = 0;
    double shieldDefendPercent = 0, shield_reduce_scale = 0, shieldRecoveryPercent = 0;

    // Currencies and scores.
    std::int64_t gold = 0, bindGold = 0, copper = 0;
    std::int64_t fame = 0, honor = 0, essence = 0;
    std::int64_t guildDonate = 0, todayGuildDonate = 0;
    /// The pets' skill experience, and that of their skill equipment.
    std::int64_t nimbus = 0, equipSkillExp = 0;
    /// Held as a currency, and as items in the bag.
    std::int64_t petSkillChip = 0, bagPetSkillChip = 0;
    std::int64_t feats = 0, forceFeats = 0, soul = 0, xianling = 0;
    std::int64_t festival_shop_score = 0, lanternFestivalScore = 0;
    /// Today's recharge.
    std::int64_t daypay = 0;

    // Looks and company.
    int dress = 0, weapon = 0, ride = 0, wing = 0, rideState = 0, avatar = 0;
    std::vector<int> titleList;
    int fameTitleId = 0;
    /// "0" for none.
    std::string guildId = "0";
    std::string guildName;
    int team_leader = 0;
    std::int64_t honey = 0, charm = 0;

    int mapId = 0;
    std::string mapKey;
    /// Where the player entered the game; the scene knows the present position.
    int pos_x = 0, pos_y = 0;

    // The drug bags.
    std::int64_t playerBloodRemainCapcity = 0, petBloodRemainCapcity = 0;
    int playerBloodCd = 0, petBloodCd = 0;

    /// The server time from which a rename is allowed, and the name last asked for.
    std::int64_t renameCd = 0;
    std::string renameStr;

    // Whom the custom attack mode spares.
    bool customPkMode_Team = true;
    bool customPkMode_Guild = true;
    bool customPkMode_Friend = true;
    bool customPkMode_SameServer = true;
};

class MainPlayData : public MainPlayerFields, public PerRun<MainPlayData>, public Owner {
public:
    MainPlayData();

    void parseServerData(const PlayerBaseData& record);
    void updateDataByKey(const std::vector<AttrUpdateEntry>& list);
    /// Empties the drug bags.
    void backLogin();
    /// Forgets the player, without any event.
    void reset();

    void initBuffList(const std::vector<BuffRecord>& records);
    void addBuff(const BuffRecord& record);
    void updateBuff(const BuffRecord& record);
    void removeBuff(int buffId);
    const ShownBuffs::List& getBuffList() const { return _buffs.list(); }
    ShownBuffs::List getWarBuffList() const { return _buffs.special(); }
    Shared<BuffVo> getBuffVo(int buffId) const { return _buffs.find(buffId); }

    void setServerIsDied(bool isDead) { serverIsDied = isDead; }
    void setRenameCd(std::int64_t seconds);
    /// The seconds until a rename is allowed.
    std::int64_t getRenameCd() const;
    void setBagPetSkillChip(std::int64_t count);
    /// The flags are kept on the device, for all of its players.
    void setCustomModeData(bool team, bool guild, bool friends, bool sameServer);

    const MainPlayerFields& getSelf() const { return *this; }
    const std::string& getPlayerId() const { return playerId; }
    const std::string& getPlayerName() const { return playerName; }
    std::int64_t getFight() const { return fight; }
    int getLevel() const { return level; }
    int getVip() const { return vip; }
    std::int64_t getGold() const { return gold; }
    std::int64_t getBindGold() const { return bindGold; }
    std::int64_t getCopper() const { return copper; }
    const std::string& getGuildName() const { return guildName; }
    const std::string& getGuildId() const { return guildId; }
    std::int64_t getPlayerCreateTime() const { return playerCreateTime; }
    std::int64_t getLastLevelUpTime() const { return lastLevelUpTime; }
    std::int64_t getBagPetSkillChip() const { return bagPetSkillChip; }
    std::int64_t getPetSkillChip() const { return petSkillChip + bagPetSkillChip; }
    int getFameTitleId() const { return fameTitleId; }
    int getCurTitle() const { return titleList.empty() ? 0 : titleList.back(); }
    bool getServerIsDied() const { return serverIsDied; }
    std::int64_t getFestivalShopScore() const { return festival_shop_score; }
    std::int64_t getLanternFestivalScore() const { return lanternFestivalScore; }
    std::int64_t getTodayGuildDonate() const { return todayGuildDonate; }
    std::int64_t getHolyAtk() const { return holy_ack; }
    std::int64_t getHolyDef() const { return holy_def; }

    /// In ten-thousandths.
    std::int64_t getShieldPro() const { return shield_pro; }
    std::int64_t getShieldRecoveryRate() const;
    double getShieldDefendPercent() const { return shieldDefendPercent + shield_reduce_scale; }

    // After a fly-up its own level and experience count.
    std::int64_t getFinalExpValue() const { return flyupTimes > 0 ? flyupLevelExp : exp; }
    std::int64_t getFinalMaxExpValue() const { return flyupTimes > 0 ? flyupLevelMaxExp : maxExp; }
    int getFinalLevelValue() const { return flyupTimes > 0 ? flyupLevel : level; }
    /// Where fly-ups are needed, the level is that within the fly-up unless one is given for it.
    bool isLevelEnough(int neededLevel, int neededFlyups = 0, std::optional<int> neededFlyupLevel = {}) const;
    FlyupLevel transformLevelWithFlyup() const;

private:
    void apply(const AttrUpdateEntry& entry);
    void reportChangedKeys();

    ShownBuffs _buffs;
    /// The last value of each id that has changed since the last report.
    std::map<int, std::int64_t> _cachedKeys;
};
