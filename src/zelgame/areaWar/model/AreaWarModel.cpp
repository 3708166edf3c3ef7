/*
 * Keeps the war's values in one state struct and answers questions by joining them with the config
 * tables. A setter that fires an event writes its value first, so a handler that reads the model
 * back gets the new one. Changes to territories or claimed gifts can also fire the gifts' red dot
 * event, because a gift's state depends on both. The two lookups cached from the tables lie
 * outside the struct, so reset leaves them alone.
 */
#include "zelgame/areaWar/model/AreaWarModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/view/FlyTextUtil.h"

namespace {

void fireWelfareChange() {
    fireGlobalEvent(Event::UpdateAreaWarWelfareRedDot{});
}

// The event names only the camp, so listeners read the value back from the model. It fires even
// when the value has not changed.
template <class Changed>
void setCampValue(AreaWarCampValues& values, int camp, std::int64_t value) {
    values[camp] = value;
    fireGlobalEvent(Changed{camp});
}

std::map<int, TerritoryWarRankRecord> byRank(const std::vector<TerritoryWarRankRecord>& records) {
    std::map<int, TerritoryWarRankRecord> ranks;
    // If two records share a rank, the first is kept; the territory lists do the opposite and let
    // the last one win.
    for (const TerritoryWarRankRecord& record : records) ranks.try_emplace(record.rank, record);
    return ranks;
}

}  // namespace

std::int64_t AreaWarModel::valueOf(const AreaWarCampValues& values, int camp) {
    const auto found = values.find(camp);
    return found == values.end() ? 0 : found->second;
}

std::int64_t AreaWarModel::store(std::optional<std::int64_t>& field, std::int64_t value) {
    // The first value counts as no change, so what the player already had on arrival is not taken
    // for a gain. Values of 500, 650 and 600 in turn return 0, 150 and -50.
    const std::int64_t change = field ? value - *field : 0;
    field = value;
    return change;
}

void AreaWarModel::setCheerGuild(const std::string& guildId) {
    _state.cheerGuild = guildId;
    fireGlobalEvent(Event::UpdateAreaWarCheer{});
}

void AreaWarModel::setMasterWelfareState(int state) {
    _state.masterGiftState = state;
    fireGlobalEvent(Event::UpdateAreaWarMasterWelfare{});
    fireWelfareChange();
}

void AreaWarModel::setTakenWelfareList(std::vector<int> gifts) {
    _state.takenWelfare = std::move(gifts);
}

void AreaWarModel::setTakenWelfare(int giftId) {
    _state.takenWelfare.push_back(giftId);
    fireGlobalEvent(Event::UpdateAreaWarWelfareGet{});
    fireWelfareChange();
}

void AreaWarModel::setTakenMasterWelfare() {
    _state.masterGiftState = static_cast<int>(AreaWarConst::MasterGiftState::Get);
    // The master's gift is entered as id 0, apart from the donation gifts, which are numbered from
    // 1.
    _state.takenWelfare.push_back(0);
    fireGlobalEvent(Event::UpdateAreaWarMasterWelfare{});
    fireWelfareChange();
}

void AreaWarModel::setAreaList(const std::vector<TerritoryRecord>& records) {
    // A full list replaces the old one, so a territory absent from it is forgotten; updateAreaList
    // keeps such a territory.
    _state.areaList.clear();
    for (const TerritoryRecord& record : records) _state.areaList.insert_or_assign(record.territory_id, record);
    fireGlobalEvent(Event::UpdateAreaWarArea{});
    fireWelfareChange();
}

void AreaWarModel::updateAreaList(const std::vector<TerritoryRecord>& records, int warNum) {
    for (const TerritoryRecord& record : records) _state.areaList.insert_or_assign(record.territory_id, record);
    // Set before the events, so that a window redrawn by them shows the new war number with the
    // new territories.
    setWarNum(warNum);
    fireGlobalEvent(Event::UpdateAreaWarArea{});
    fireWelfareChange();
}

TerritoryRecord AreaWarModel::getArea(int territoryId) const {
    const auto found = _state.areaList.find(territoryId);
    // Returns a copy, and a default record for an unknown territory; hasArea tells the two cases
    // apart.
    return found == _state.areaList.end() ? TerritoryRecord{} : found->second;
}

std::int64_t AreaWarModel::getNextStationTime() const {
    return _state.nextStartTime - AreaWarConst::StationBeforeSecond;
}

void AreaWarModel::setSelfRankList(const std::vector<TerritoryWarRankRecord>& records) {
    _state.selfRankList = byRank(records);
    fireGlobalEvent(Event::UpdateAreaWarSelfRankList{});
}

void AreaWarModel::setEnemyRankList(const std::vector<TerritoryWarRankRecord>& records) {
    _state.enemyRankList = byRank(records);
    fireGlobalEvent(Event::UpdateAreaWarEnemyRankList{});
}

void AreaWarModel::setCrossServerGuilds(std::vector<CrossServerGuildGroup> groups) {
    // The groups are sorted before their area ids are dropped: below, only the guild lists are
    // kept, so a group's place in the result is all that remains of its area. Groups with equal
    // ids keep their order of arrival.
    std::ranges::stable_sort(groups, {}, &CrossServerGuildGroup::area_id);
    _state.guildInfos.clear();
    for (CrossServerGuildGroup& group : groups) {
        std::ranges::stable_sort(group.guilds_info, {}, &CrossServerGuildEntry::server_num);
        _state.guildInfos.push_back(std::move(group.guilds_info));
    }
    fireGlobalEvent(Event::UpdateAreaWarCrossServerGuilds{});
}

std::optional<TerritoryRecord> AreaWarModel::getMainPlayerArea() const {
    const auto& guild = GuildController::getModel();
    const bool hasGuild = guild.getHasGuild();
    std::optional<TerritoryRecord> ownerless;
    for (const auto& [id, record] : _state.areaList) {
        // A match ends the search at once. The ownerless territory is only remembered, since the
        // guild's own may come later in id order: with the ownerless one at 5 and the guild's at
        // 7, the answer is 7. A guild without a territory also gets the ownerless one, and the
        // result is empty if that has no record either.
        if (hasGuild && record.guild_id == guild.guildId) return record;
        const auto row = ConfigManager::getTerritoryConfig(id);
        if (row && row->type == static_cast<int>(AreaWarConst::AreaType::NoMaster) && !ownerless) ownerless = record;
    }
    return ownerless;
}

void AreaWarModel::setTotalScore(int camp, std::int64_t value) {
    setCampValue<Event::UpdateAreaWarTotalScore>(_state.totalScore, camp, value);
}

void AreaWarModel::setPlayerCount(int camp, std::int64_t value) {
    setCampValue<Event::UpdateAreaWarPlayerCount>(_state.playerCount, camp, value);
}

void AreaWarModel::setFlagHp(int camp, std::int64_t value) {
    setCampValue<Event::UpdateAreaWarFlagHp>(_state.flagHp, camp, value);
}

std::int64_t AreaWarModel::getFlagHpMax(int camp) const {
    const auto found = _state.flagHpMax.find(camp);
    return found == _state.flagHpMax.end() ? DEFAULT_HP_MAX : found->second;
}

void AreaWarModel::setTowerCount(int camp, std::int64_t count) {
    setCampValue<Event::UpdateAreaWarTowerCount>(_state.towerCount, camp, std::max<std::int64_t>(count, 0));
}

void AreaWarModel::setTotemHp(std::int64_t hp) {
    _state.totemHp = hp;
    fireGlobalEvent(Event::UpdateAreaWarTotemHp{});
}

void AreaWarModel::setTotemBelong(int camp) {
    _state.totemBelong = camp;
    fireGlobalEvent(Event::UpdateAreaWarTotemBelong{});
}

void AreaWarModel::setDestroyK(std::int64_t value) {
    _state.destroyK = value;
    fireGlobalEvent(Event::UpdateAreaWarDestroyK{});
}

void AreaWarModel::setResource(std::int64_t value) {
    // store runs while the event is being built, so the new value is already in place when the
    // event fires.
    fireGlobalEvent(Event::UpdateAreaWarResource{store(_state.resource, value)});
}

void AreaWarModel::setScore(std::int64_t value) {
    const std::int64_t change = store(_state.score, value);
    fireGlobalEvent(Event::UpdateAreaWarScore{change});
    // Only a rise is shown. A first score of 300 gives no text, a following 350 shows 50, and a
    // drop shows nothing.
    if (change > 0) FlyTextUtil::createScoreGetFlyText(change);
}

void AreaWarModel::setTankType(int tankType) {
    _state.tankType = tankType;
    fireGlobalEvent(Event::UpdateAreaWarTankType{});
}

void AreaWarModel::setTankLv(int level) {
    _state.tankLv = level;
    fireGlobalEvent(Event::UpdateAreaWarTankLv{});
}

void AreaWarModel::setScreen(bool screen) {
    _state.screen = screen;
    fireGlobalEvent(Event::UpdateAreaWarScreen{});
}

void AreaWarModel::setForceShowRedDot(bool shown) {
    _state.forceShowRedDot = shown;
    fireGlobalEvent(Event::AreaWarForceShowRedDot{});
}

Ptr<const TerritoryTankRow> AreaWarModel::getTankCfg(int type, int level) {
    // Type and level are packed into one key. If TANK_KEY_LEVELS were 100, type 2 at level 3 would
    // be row 203; a level must stay below that factor, or it would run into the next type's keys.
    return ConfigManager::getTerritoryWarTankConfig(type * AreaWarConst::TANK_KEY_LEVELS + level);
}

int AreaWarModel::getTankModel(int tankType) {
    const auto& rows = ConfigManager::getTerritoryWarTankConfig();
    const auto found = std::ranges::find(rows, tankType, &TerritoryTankRow::type);
    return found == rows.end() ? 0 : found->scene_model;
}

Ptr<const TerritoryBuildRow> AreaWarModel::getMyFlagConfig() const {
    for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) {
        if (row.camp == _state.camp && row.type == AreaWarConst::Flag) return Ptr<const TerritoryBuildRow>(&row);
    }
    return {};
}

Ptr<const TerritoryBuildRow> AreaWarModel::getTotemConfig() {
    for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) {
        if (row.type == AreaWarConst::Totem) return Ptr<const TerritoryBuildRow>(&row);
    }
    return {};
}

// Built on the first call and then reused, so later changes to the table are not picked up. The
// ids are sorted because getCanAttackBuild takes the first tower that fits.
const std::vector<int>& AreaWarModel::buildConfigs() const {
    if (!_buildConfigs) {
        _buildConfigs.emplace();
        for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) _buildConfigs->push_back(row.id);
        std::ranges::sort(*_buildConfigs);
    }
    return *_buildConfigs;
}

std::optional<AreaWarTarget> AreaWarModel::getCanAttackBuild() const {
    std::optional<AreaWarTarget> flag;
    for (const int id : buildConfigs()) {
        const auto row = ConfigManager::getTerritoryWarBuildConfig(id);
        if (!row || row->camp == _state.camp) continue;
        // The flag is only noted and the loop goes on, because a standing tower with a higher id
        // still comes before it.
        if (row->type == AreaWarConst::Flag) flag = AreaWarTarget{row, id};
        if (row->type != AreaWarConst::Tower) continue;
        // A tower counts as standing only with a record in the building list and hp above 0. One
        // without a record is treated as fallen, so with an empty list the answer is the enemy
        // flag.
        const bool standing = std::ranges::any_of(_state.buildList, [id](const TerritoryBuildRecord& building) {
            return building.id == id && building.hp > 0;
        });
        if (standing) return AreaWarTarget{row, id};
    }
    // The flag's own hp is not looked at. The result is empty only when the table has no enemy
    // flag.
    return flag;
}

AreaWarScoreStage AreaWarModel::getScoreStage(std::int64_t score) {
    const auto& rows = ConfigManager::getTerritoryWarScoreAwardConfig();
    for (const TerritoryScoreStageRow& row : rows) {
        // A score equal to a stage has reached it. With stages of 100, 200 and 300, a score of 200
        // returns the 300 stage, and 300 returns the last stage with allReached set. The table
        // must be in rising order of score.
        if (row.score > score) return {Ptr<const TerritoryScoreStageRow>(&row), false};
    }
    // Without this, back() would be called on an empty table; the caller gets a null row instead
    // and must check for it.
    if (rows.empty()) return {};
    return {Ptr<const TerritoryScoreStageRow>(&rows.rows().back()), true};
}

std::optional<TerritoryWarRankRecord> AreaWarModel::getMyRankInfo() const {
    const std::string& me = MainPlayData::get().getPlayerId();
    // The list is keyed by rank, so the player has to be searched for by id. A player who is not
    // in it gets an empty result.
    for (const auto& [rank, record] : _state.selfRankList) {
        if (record.player_id == me) return record;
    }
    return std::nullopt;
}

int AreaWarModel::getAreaMax() {
    return ConfigManager::getTerritoryConfig().size();
}

int AreaWarModel::getNoMasterAreaID() const {
    if (!_noMasterAreaID) {
        const auto& rows = ConfigManager::getTerritoryConfig();
        const auto found =
            std::ranges::find(rows, static_cast<int>(AreaWarConst::AreaType::NoMaster), &TerritoryRow::type);
        // A failed search is stored as 0, so it too is done only once; the empty optional means
        // that nobody has asked yet.
        _noMasterAreaID = found == rows.end() ? 0 : found->id;
    }
    return *_noMasterAreaID;
}

Ptr<const TerritoryGiftAwardRow> AreaWarModel::getWelfareAwardList(int territoryId, int giftIndex) {
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftIndex);
    if (!gift) return {};
    // The gift's row gives an award id, which is joined with the territory into one key. If
    // GIFT_KEY_AWARDS were 10, territory 3 with award id 2 would read row 32.
    return ConfigManager::getTerritoryWarGiftAwardConfig(territoryId * AreaWarConst::GIFT_KEY_AWARDS +
                                                         gift->gift_award_id);
}

int AreaWarModel::getNpcID(int camp) {
    if (camp == AreaWarConst::One) return AreaWarConst::NpcID::One;
    if (camp == AreaWarConst::Other) return AreaWarConst::NpcID::Other;
    return 0;
}

engine::Vec2 AreaWarModel::getOnHookPos(int camp) {
    if (camp == AreaWarConst::One) return AreaWarConst::ON_HOOK_POS_ONE;
    if (camp == AreaWarConst::Other) return AreaWarConst::ON_HOOK_POS_OTHER;
    // Any other camp gets a default point rather than an error, so callers should have a valid
    // camp first.
    return {};
}
