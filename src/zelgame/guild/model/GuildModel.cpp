/*
 * Takes the guild data that arrives from the server, stores it in the topic base classes and tells
 * the rest of the client through global events. A writer here usually touches several topics, so
 * the order of its steps matters: listeners may read the model as soon as an event fires. The
 * model also calls back into GuildController, to send follow-up requests and to swap or close
 * windows. A guild id of "0" stands for no guild, and MainPlayData holds a copy of the id that
 * must change together with it.
 */
#include "zelgame/guild/model/GuildModel.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/GuildProtocol.h"
#include "schema/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

std::string GuildModel::getGuildJobStr(int job) {
    return GuildDefine::GuildPositionName(job);
}

Ptr<const GuildConfigRow> GuildModel::getGuildMaxMemberInfo(int level) {
    return ConfigManager::getGuildConfig(level);
}

// The extra places count once the merge days are not 0: a row with member_num 30 and merge_add_num
// 10 gives 30 before that and 40 after.
int GuildModel::getGuildMaxMemberNum(int level) {
    const auto row = getGuildMaxMemberInfo(level);
    if (!row) return 0;
    return row->member_num + (GameData::get().getMergeDays() != 0 ? row->merge_add_num : 0);
}

// A type that occurs twice keeps its last value; the values are not added up. Entries (1, 5) and
// (1, 7) give 7 for type 1.
std::map<int, std::int64_t> GuildModel::parseBuffAttr(const std::vector<AttrEntry>& list) {
    std::map<int, std::int64_t> attributes;
    for (const AttrEntry& entry : list) attributes[entry.type] = entry.value;
    return attributes;
}

// More than a getter: every call sets the request flag anew and fires GuildFlagValueChange, even
// when nothing had lapsed. The result refers to the model's own list, so later changes show
// through it.
const std::vector<GuildApplyVo>& GuildModel::getApplyMyGuildList() {
    dropLapsedApplies(GameData::get().getServerTime());
    refreshApplyFlag();
    return applyMyGuildList;
}

void GuildModel::refreshApplyFlag() {
    setFlagValue(GuildDefine::GUILD_FLAG_REQUEST_LIST, applyMyGuildList.empty() ? 0 : 1);
    fireGlobalEvent(Event::GuildFlagValueChange{});
}

void GuildModel::initPlayerGuildInfo(const SC_PLAYER_GUILD& packet) {
    guildJob = packet.job;
    hasWelfare = packet.welfare;
    quitTime = packet.quit_time;
    inviteTime = packet.invite_time;
    wareHouseApplyTimes = packet.warehouse_apply_times;
    // With the master unknown again, the next master record to arrive counts as a change, unless
    // initSelfGuildInfo has filled in the id before.
    masterId = "0";

    // An empty id is turned into "0", so that the comparisons below know just one form of having
    // no guild.
    const std::string newId = packet.guild_id.empty() ? "0" : packet.guild_id;
    if (newId != guildId) {
        // Must look at the old id before it is overwritten. Only the step from no guild into one
        // swaps the windows; a change from one guild to another does not. The callback belongs to
        // _pending, so clearData can still cancel it.
        if (guildId == "0") {
            game().timer().delayCallback(JOIN_SWAP_DELAY, {_pending, [] { GuildController::get().swapToGuildView(); }});
        }
        guildId = newId;
        MainPlayData::get().guildId = guildId;
        fireGlobalEvent(Event::GuildIdChange{});
    }
    MainPlayData::get().guildId = guildId;
    // Comes after the id is stored, because the reward flag is set only for a player with a guild.
    setIsGetedWelfare(packet.welfare);
}

// The record's id is the stored guildId, not a value from this packet, so initPlayerGuildInfo has
// to run first.
void GuildModel::initSelfGuildInfo(const SC_GUILD_INFO& packet) {
    GuildVo guild;
    guild.id = guildId;
    guild.name = packet.name;
    guild.level = packet.level;
    guild.rank = packet.rank;
    guild.memberNum = packet.member_num;
    guild.fight = packet.fight;
    guild.masterId = packet.master_id;
    guild.masterName = packet.master_name;
    guild.masterVipLv = packet.master_vip_lv;
    guild.masterPfLv = packet.master_pf_lv;
    guild.contribution = packet.contribution;
    guild.fund = packet.fund;
    guild.setBulletin(packet.bulletin);
    masterId = packet.master_id;
    masterName = packet.master_name;
    contribution = packet.contribution;
    kickState = packet.kick_state;
    kickThId = packet.kick_th_id;
    selfGuildVo = std::move(guild);
    // Read from selfGuildVo because guild has already been moved from.
    MainPlayData::get().guildName = selfGuildVo.name;
    fireGlobalEvent(Event::SelfGuildInfoChange{});
}

void GuildModel::initGuildListInfo(int page, int maxPage, const std::vector<GuildRecord>& records) {
    placeGuildListPage(page, maxPage, records);
    fireGlobalEvent(Event::GuildListChange{.curPage = curGuildListPage, .maxPage = maxGuildListPage});
}

// The whole list: the members of a guild that the player was taken from go with it.
void GuildModel::initGuildMemberListInfo(const std::vector<GuildMemberRecord>& records) {
    // Asked before the reset, so that the removal is announced only if there was something to
    // remove. The new members are then placed and announced one by one.
    const bool hadMembers = getMemberCount() > 0;
    resetMembers();
    if (hadMembers) fireGlobalEvent(Event::GuildMemberUpdate{});
    for (const GuildMemberRecord& record : records) initSelfGuildMember(record);
}

void GuildModel::initSelfGuildMember(const GuildMemberRecord& record) {
    GuildMemberVo member;
    member.parseServerData(record);
    if (placeMember(member) == Placed::Replaced) {
        fireGlobalEvent(Event::GuildMemberUpdate{});
    } else {
        fireGlobalEvent(Event::GuildMemberAdd{.data = member});
    }
    // Comparing the ids keeps a repeated record of the same master from firing the event again.
    if (member.guildJob == GuildDefine::GUILD_POSITION_MAST && masterId != member.playerId) {
        masterId = member.playerId;
        masterName = member.playerName;
        fireGlobalEvent(Event::GuildMasterChange{});
    }
    // The player's own record is also kept apart in selfVo.
    if (member.playerId == MainPlayData::get().getPlayerId()) {
        selfVo = member;
        fireGlobalEvent(Event::SelfGuildInfoChange{});
    }
}

void GuildModel::deleleOneMember(const std::string& playerId) {
    if (removeMember(playerId)) fireGlobalEvent(Event::GuildMemberUpdate{});
}

void GuildModel::initApplyMyGuildData(const std::vector<GuildApplyRecord>& records) {
    std::vector<GuildApplyVo> applies;
    for (const GuildApplyRecord& record : records) applies.push_back(GuildApplyVo().parseServerData(record));
    setApplyMyGuild(applies);
    refreshApplyFlag();
    fireGlobalEvent(Event::GuildApplyMyguildUpdate{});
}

void GuildModel::initMyApplyGuildData(const std::vector<PlayerApplyRecord>& records) {
    fireGlobalEvent(Event::GuildMyGuildApplyUpdate{.guildID = setMyApplies(records)});
}

// A value of 1 clears the reward flag and any other sets it. Without a guild the value is stored
// but the flag stays as it was.
void GuildModel::setIsGetedWelfare(int value) {
    hasWelfare = value;
    if (getHasGuild()) setFlagValue(GuildDefine::GUILD_FLAG_REWARD, value == 1 ? 0 : 1);
}

// With 3 of 10 responded, needCount becomes 7. The flag is worked out from kickState and kickThId,
// which this method does not set, so setImpeachState or initSelfGuildInfo must have stored them
// before.
void GuildModel::setImpeachInfo(int responded, int total, std::int64_t endTime) {
    responceCount = responded;
    needCount = total - responded;
    impeachEndTime = endTime;
    updateImpeachFlag();
    fireGlobalEvent(Event::GuildImpeachInfoUpdate{});
}

// An empty initiator becomes "0", the form that updateImpeachFlag tests for. The flag itself is
// not updated here.
void GuildModel::setImpeachState(int state, const std::string& initiatorId) {
    kickState = state;
    kickThId = initiatorId.empty() ? "0" : initiatorId;
}

// The flag moves only when initiator and state agree: no initiator with state 0 clears it, an
// initiator with state 1 sets it. Any other pair leaves it alone.
void GuildModel::updateImpeachFlag() {
    const bool isOpen = kickThId != "0";
    if (!isOpen && kickState == 0) setFlagValue(GuildDefine::GUILD_FLAG_IMPEACH, 0);
    if (isOpen && kickState == 1) setFlagValue(GuildDefine::GUILD_FLAG_IMPEACH, 1);
}

void GuildModel::setIsEnterMap(bool isEnter) {
    isEnterMap = isEnter;
    if (!isEnter) GuildController::get().closeGuildView();
}

void GuildModel::guildRename(int result) {
    renameResult = result;
    fireGlobalEvent(Event::GuildReName{});
}

// All state, including the copies in MainPlayData, is emptied before the first event, so listeners
// already find the player without a guild.
void GuildModel::quitGuild() {
    resetInfo();
    guildId = "0";
    MainPlayData::get().guildId = guildId;
    MainPlayData::get().guildName.clear();
    fireGlobalEvent(Event::GuildIdChange{});
    fireGlobalEvent(Event::SelfGuildInfoChange{});
    fireGlobalEvent(Event::QuitGuild{});
    fireGlobalEvent(Event::GuildFlagValueChange{});
}

void GuildModel::initGuildWareHouse(int page, int maxPage, const std::vector<GuildWarehouseRecord>& records) {
    GuildController::get().sendGuildWarehouseCapacity();
    placeWareHousePage(page, maxPage, records);
    // Passes on the stored page numbers, not the arguments, so listeners get what
    // placeWareHousePage settled on.
    fireGlobalEvent(Event::GuildWareHouseChange{.curPage = curGuildWareHousePage, .maxPage = guildWareHouseMaxPage});
}

void GuildModel::initGuildWareHouseApplyList(const std::vector<GuildWarehouseApplyRecord>& records) {
    guildWareHouseApplyList = records;
    fireGlobalEvent(Event::GuildWareHouseApplyListChange{});
    setFlagValue(GuildDefine::GUILD_WAREHOUSE, records.empty() ? 0 : 1);
}

void GuildModel::initGuildPlayerBoxInfo(const GuildPlayerBoxInfo& info) {
    const bool grew = placePlayerBox(info);
    if (grew) {
        fireGlobalEvent(Event::GuildPlayerBoxAdd{});
    } else {
        fireGlobalEvent(Event::GuildPlayerBoxGet{});
    }
    fireGlobalEvent(Event::GuildFlagValueChange{.flagType = GuildDefine::GUILD_FLAG_MINE});
    fireGlobalEvent(Event::GuildPlayerBoxStateChange{});
    fireGlobalEvent(Event::GuildPlayerBoxPromt{});
    fireGlobalEvent(Event::GuildPlayerBoxGet{});
    fireGlobalEvent(Event::GuildPlayerBoxAdd{});
}

// Used when the player leaves a guild. Unlike clearData it leaves delayed callbacks running, and
// uses the reset rather than the clear form for membership, list pages, flags and boss.
void GuildModel::resetInfo() {
    resetMembership();
    resetMembers();
    resetApplications();
    resetListPages();
    resetFlags();
    resetWarehouse();
    resetDigChest();
    resetBoss();
}

void GuildModel::startDigQuietPeriod() {
    // A leave_time other than 0 marks a period already begun, so a second call neither moves its
    // start nor adds another timer.
    if (!isOnIgnoreTimeInGuild() || leave_time) return;
    leave_time = GameData::get().getServerTime();
    game().timer().delayCallback(static_cast<double>(IGNORE_SECONDS),
                                 {_digQuietPeriod, [] { GuildController::get().sendPlayerBox(); }});
}

void GuildModel::clearData() {
    // Both owners drop their callbacks first, so that neither the window swap nor the box request
    // of the old account runs in the next one's session.
    _pending.dropCallbacks();
    _digQuietPeriod.dropCallbacks();
    clearMembership();
    resetMembers();
    resetApplications();
    clearListPages();
    clearFlags();
    resetWarehouse();
    resetDigChest();
    clearBoss();
}
