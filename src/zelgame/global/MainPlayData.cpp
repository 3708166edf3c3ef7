/*
 * Holds the main player's record and spreads the news of its changes. A full record from the
 * server replaces the fields group by group, while later packets change single attributes through
 * `updateDataByKey`. Such a change is announced twice: at once with the packet's list, and again
 * in a collected report that a timer sends every half second. Buffs are kept in their own list and
 * have their own events.
 */
#include "zelgame/global/MainPlayData.h"

#include <algorithm>
#include <utility>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/common/LevelRequirement.h"
#include "zelgame/common/ShieldRecovery.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

// These keys name the stored choices on the device. `loadCustomMode` and `setCustomModeData` share
// them, and renaming one would lose what players have saved.
constexpr auto SPARE_TEAM_KEY = "CUSTOM_ATTACKMODE_TEAM";
constexpr auto SPARE_GUILD_KEY = "CUSTOM_ATTACKMODE_GUILD";
constexpr auto SPARE_FRIEND_KEY = "CUSTOM_ATTACKMODE_FRIEND";
constexpr auto SPARE_SAME_SERVER_KEY = "CUSTOM_ATTACKMODE_SAMESERVER";

void readIdentity(MainPlayerFields& player, const PlayerBaseData& record) {
    player.id = record.id;
    // The same name goes into two fields, so a change of one has to reach the other too.
    player.playerName = record.name;
    player.name = record.name;
    player.sex = record.sex;
    player.job = record.job;
    player.playerCreateTime = record.create_time;
    player.masterServerId = record.master_serverid;
    player.camp = record.camp;
    player.mapId = record.map_id;
    player.mapKey = record.map_key;
    player.pos_x = record.pos_x;
    player.pos_y = record.pos_y;
    player.showGM = record.gm > 0;
}

void readProgress(MainPlayerFields& player, const PlayerBaseData& record) {
    player.level = record.level;
    player.exp = record.exp;
    player.maxExp = record.max_exp;
    player.fight = record.fight;
    player.fightLevel = record.battle_lv;
    player.flyupTimes = record.flyup_times;
    player.flyupLevel = record.flyup_level;
    player.flyupLevelExp = record.flyup_exp;
    player.flyupLevelMaxExp = record.flyup_max_exp;
    // The server counts in tenths: 25 becomes 2.5. Dividing by 10.0 keeps the fraction.
    player.targetAwakenLv = record.target_awaken_lv / 10.0;
}

void readState(MainPlayerFields& player, const PlayerBaseData& record) {
    player.hp = record.hp;
    player.max_hp = record.max_hp;
    player.speed = record.speed;
    player.moveRate = record.speed_pro;
    player.anger = record.anger;
    player.evil = record.evil;
    player.pkMode = record.pk_mode;
    player.flash = record.flash;
    // The died flag is derived from the health, so a player who enters the game dead is known to
    // be dead without a death packet.
    player.serverIsDied = record.hp <= 0;
}

void readCombat(MainPlayerFields& player, const PlayerBaseData& record) {
    player.attack = record.attack;
    player.defense = record.defense;
    player.hit = record.hit;
    player.evade = record.evade;
    player.critic = record.critical;
    player.tenaci = record.tenacity;
    player.criticalDamage = record.critical_damage;
    player.deepenDamage = record.deepen_damage;
    player.reduceDamage = record.reduce_damage;
    player.critReduceDamage = record.critical_reduce;
    player.fireAtk = record.fire_ack;
    player.fireDef = record.fire_def;
    player.iceAtk = record.ice_ack;
    player.iceDef = record.ice_def;
    player.poisonAtk = record.poison_ack;
    player.poisonDef = record.poison_def;
    player.thunderAtk = record.thunder_ack;
    player.thunderDef = record.thunder_def;
    player.holy_ack = record.holy_ack;
    player.holy_def = record.holy_def;
    player.sacred_attack = record.sacred_attack;
    player.skill_hit = record.skill_hit;
    player.resist_advance = record.resist_advance;
    player.fightPetAttrRate = record.pet_attr_multi;
}

void readShields(MainPlayerFields& player, const PlayerBaseData& record) {
    player.shield = record.shield;
    player.shield_max = record.shield_max;
    player.shield_base = record.shield_base;
    player.shield_pro = record.shield_pro;
    player.shieldRecoveryFix = record.shield_recover_base;
    player.shieldRecoveryReduceRate = record.shield_reduce_rate;
    // The server sends hundredths of a percent: 1250 becomes 12.5. The cast comes before the
    // division, which would otherwise cut whole numbers down to 12.
    player.shieldDefendPercent = static_cast<double>(record.shield_reduce) / 100;
    player.shieldRecoveryPercent = static_cast<double>(record.shield_recover_pro) / 100;
    // The field may be absent from the record; the earlier value then stays.
    if (record.shield_reduce_scale) player.shield_reduce_scale = static_cast<double>(*record.shield_reduce_scale) / 100;
}

// Several amounts change their name on the way, such as `pet_skill_exp` to `nimbus` and `yaopool`
// to `xianling`, so search for both names when you trace one.
void readCurrencies(MainPlayerFields& player, const PlayerBaseData& record) {
    player.gold = record.gold;
    player.bindGold = record.bind_gold;
    player.copper = record.copper;
    player.fame = record.fame;
    player.honor = record.honor;
    player.essence = record.essence;
    player.guildDonate = record.guild_donate;
    player.todayGuildDonate = record.daily_guild_donate;
    player.nimbus = record.pet_skill_exp;
    player.equipSkillExp = record.pet_skill_equip_exp;
    player.petSkillChip = record.pet_xinfa_chip;
    player.feats = record.feats;
    player.forceFeats = record.force_feats;
    player.soul = record.soul;
    player.xianling = record.yaopool;
    player.festival_shop_score = record.festival_shop_score;
    player.lanternFestivalScore = record.yuanxiao_shop_score;
    player.daypay = record.day_pay;
}

void readLooks(MainPlayerFields& player, const PlayerBaseData& record) {
    player.dress = record.dress;
    player.weapon = record.weapon;
    player.ride = record.ride;
    player.wing = record.wing;
    player.rideState = record.ride_status;
    player.avatar = record.avatar;
    player.fameTitleId = record.suffix_title_id;
    // Replaces the whole list with the one title of the record.
    player.titleList = {record.title_id};
}

void loadCustomMode(MainPlayerFields& player, const Preferences& preferences) {
    player.customPkMode_Team = preferences.getBool(SPARE_TEAM_KEY);
    player.customPkMode_Guild = preferences.getBool(SPARE_GUILD_KEY);
    player.customPkMode_Friend = preferences.getBool(SPARE_FRIEND_KEY);
    player.customPkMode_SameServer = preferences.getBool(SPARE_SAME_SERVER_KEY);
}

}  // namespace

// The timer is tied to this object and started once, here. `reset` leaves it running.
MainPlayData::MainPlayData() {
    constexpr double CHANGED_KEYS_INTERVAL = 0.5;
    game().timerManager().addTimer({this, &MainPlayData::reportChangedKeys}, CHANGED_KEYS_INTERVAL);
}

// All groups are read before the event fires, so a listener sees no mix of old and new fields.
void MainPlayData::parseServerData(const PlayerBaseData& record) {
    for (const auto read :
         {readIdentity, readProgress, readState, readCombat, readShields, readCurrencies, readLooks}) {
        read(*this, record);
    }
    // The custom attack mode is not part of the server's record; it comes from the device's
    // preferences.
    loadCustomMode(*this, game().preferences());
    fireGlobalEvent(Event::PlayerData{record});
}

// Stores the entries in the order of the list and then fires one event for all of them.
void MainPlayData::updateDataByKey(const std::vector<AttrUpdateEntry>& list) {
    for (const AttrUpdateEntry& entry : list) {
        // The map keeps the latest value for a type: health of 80 and then 60 within one interval
        // is reported as 60. The key is noted before it is applied, so it is reported even if a
        // listener fails.
        _cachedKeys[entry.type] = entry.value;
        // A listener that fails must not cost the record the rest of the list.
        guarded([&] { apply(entry); });
    }
    fireGlobalEvent(Event::PlayerDataUpdate{list});
}

void MainPlayData::reportChangedKeys() {
    // Without changes no event is sent, so an idle player costs the listeners nothing.
    if (_cachedKeys.empty()) return;
    // What a listener changes belongs to the next report.
    const auto keys = std::exchange(_cachedKeys, {});
    fireGlobalEvent(Event::PlayerDataUpdateCached{*this, keys});
}

// Zeroes what is known of the two blood pools and keeps the rest of the record. The next drug bag
// packet then counts as a first reading and not as a pool running dry.
void MainPlayData::backLogin() {
    playerBloodRemainCapcity = petBloodRemainCapcity = 0;
    playerBloodCd = petBloodCd = 0;
}

void MainPlayData::reset() {
    // Assigns the fields alone. Building a new `MainPlayData` to copy from would run the
    // constructor and add another timer.
    static_cast<MainPlayerFields&>(*this) = {};
    _buffs = {};
    // Changes still waiting for the report are dropped, so the timer does not announce them for a
    // cleared record.
    _cachedKeys.clear();
}

void MainPlayData::initBuffList(const std::vector<BuffRecord>& records) {
    _buffs.replaceAll(records);
    fireGlobalEvent(Event::MainPlayerBuffInit{});
}

void MainPlayData::addBuff(const BuffRecord& record) {
    // The event depends on the list returning a buff; otherwise listeners hear nothing.
    if (const auto buff = _buffs.add(record)) fireGlobalEvent(Event::MainPlayerBuffAdd{buff});
}

void MainPlayData::updateBuff(const BuffRecord& record) {
    fireGlobalEvent(Event::MainPlayerBuffUpdate{_buffs.update(record)});
}

void MainPlayData::removeBuff(int buffId) {
    // Removed before the event, so listeners that read the list no longer find the buff. The event
    // goes out even for an id that was not in it.
    _buffs.remove(buffId);
    fireGlobalEvent(Event::MainPlayerBuffRemove{buffId});
}

void MainPlayData::setRenameCd(std::int64_t seconds) {
    // Stores the end in server time, not the seconds left, so nothing has to count down: 10
    // seconds set at 1000 give 1010.
    renameCd = GameData::get().getServerTime() + seconds;
}

std::int64_t MainPlayData::getRenameCd() const {
    // With an end of 1010, 6 seconds are left at 1004. Once the end has passed the difference
    // turns negative and is raised to 0.
    return std::max<std::int64_t>(renameCd - GameData::get().getServerTime(), 0);
}

void MainPlayData::setBagPetSkillChip(std::int64_t count) {
    bagPetSkillChip = count;
    fireGlobalEvent(Event::UpdatePetSkillChip{});
}

// Writes the four choices and reads them back through `loadCustomMode`, so the fields match what
// the next start will load.
void MainPlayData::setCustomModeData(bool team, bool guild, bool friends, bool sameServer) {
    Preferences& preferences = game().preferences();
    preferences.setBool(SPARE_TEAM_KEY, team);
    preferences.setBool(SPARE_GUILD_KEY, guild);
    preferences.setBool(SPARE_FRIEND_KEY, friends);
    preferences.setBool(SPARE_SAME_SERVER_KEY, sameServer);
    loadCustomMode(*this, preferences);
}

std::int64_t MainPlayData::getShieldRecoveryRate() const {
    // The amount is worked out from the maximum shield and not from what is left of it.
    return ShieldRecovery{shieldRecoveryFix, shieldRecoveryReduceRate, shieldRecoveryPercent}.amountOf(shield_max);
}

bool MainPlayData::isLevelEnough(int neededLevel, int neededFlyups, std::optional<int> neededFlyupLevel) const {
    // If no flyup level is given, the needed level stands in for it: a call with 80 and 1 asks for
    // flyup level 80.
    const LevelRequirement needed{neededLevel, neededFlyups, neededFlyupLevel.value_or(neededLevel)};
    return needed.isMetBy(level, flyupTimes, flyupLevel);
}

FlyupLevel MainPlayData::transformLevelWithFlyup() const {
    return UIUtil::transformPlayerLevelWithFlyup(level, flyupTimes, flyupLevel);
}
