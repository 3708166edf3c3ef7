// The client's copy of all that the server says about the player's guild. Each topic keeps its own state; the
// writers here are those whose effects reach across topics, and fire their events in a fixed order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Owner.h"
#include "zelgame/guild/model/topics/GuildApplications.h"
#include "zelgame/guild/model/topics/GuildBoss.h"
#include "zelgame/guild/model/topics/GuildDigChest.h"
#include "zelgame/guild/model/topics/GuildFlags.h"
#include "zelgame/guild/model/topics/GuildListPages.h"
#include "zelgame/guild/model/topics/GuildMembers.h"
#include "zelgame/guild/model/topics/GuildMembership.h"
#include "zelgame/guild/model/topics/GuildWarehouse.h"

struct AttrEntry;
struct GuildConfigRow;
struct GuildApplyRecord;
struct GuildMemberRecord;
struct PlayerApplyRecord;
struct SC_GUILD_INFO;
struct SC_PLAYER_GUILD;

class GuildModel : public BaseModel,
                   public GuildMembership,
                   public GuildMembers,
                   public GuildApplications,
                   public GuildListPages,
                   public GuildFlags,
                   public GuildWarehouse,
                   public GuildDigChest,
                   public GuildBoss {
public:
    /// The swap from the not-joined window to the guild window waits this long after joining.
    static constexpr double JOIN_SWAP_DELAY = 0.1;

    /// The title of a rank from 1, the master, to 5; empty for any other.
    static std::string getGuildJobStr(int job);
    static Ptr<const GuildConfigRow> getGuildMaxMemberInfo(int level);
    /// 0 for a level without a row.
    static int getGuildMaxMemberNum(int level);
    static std::map<int, std::int64_t> parseBuffAttr(const std::vector<AttrEntry>& list);

    /// Drops the lapsed applications first.
    const std::vector<GuildApplyVo>& getApplyMyGuildList();

    void initPlayerGuildInfo(const SC_PLAYER_GUILD& packet);
    void initSelfGuildInfo(const SC_GUILD_INFO& packet);
    void initGuildListInfo(int page, int maxPage, const std::vector<GuildRecord>& records);
    void initGuildMemberListInfo(const std::vector<GuildMemberRecord>& records);
    void initSelfGuildMember(const GuildMemberRecord& record);
    void deleleOneMember(const std::string& playerId);
    void initApplyMyGuildData(const std::vector<GuildApplyRecord>& records);
    void initMyApplyGuildData(const std::vector<PlayerApplyRecord>& records);
    void setIsGetedWelfare(int value);
    void setImpeachInfo(int responded, int total, std::int64_t endTime);
    void setImpeachState(int state, const std::string& initiatorId);
    void setIsEnterMap(bool isEnter);
    void guildRename(int result);
    void quitGuild();

    void initGuildWareHouse(int page, int maxPage, const std::vector<GuildWarehouseRecord>& records);
    void initGuildWareHouseApplyList(const std::vector<GuildWarehouseApplyRecord>& records);
    void initGuildPlayerBoxInfo(const GuildPlayerBoxInfo& info);
    /// After the dig window was left with something still to do: its dots are muted for a while, then the record is
    /// asked for again. A return to login ends it.
    void startDigQuietPeriod();

    /// Forgets the guild, keeping what the player's next guild may still need.
    void resetInfo();
    /// Forgets everything, for the next account.
    void clearData();

private:
    void refreshApplyFlag();
    void updateImpeachFlag();

    Owner _pending;
    Owner _digQuietPeriod;
};
