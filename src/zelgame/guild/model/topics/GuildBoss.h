// The guild boss's panel, its state, the fight with its rankings and buff, the bonfire and the donation allowance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/GuildProtocol.h"

/// The boss panel, in the order of its packet but for the end-of-fight flag.
struct GuildBossPanel {
    std::int64_t cur_exp = 0;
    std::int64_t max_exp = 0;
    int cur_boss_tid = 0;
    /// 0 not summoned, 1 summoned, 2 over.
    int summon_state = 0;
    int next_boss_tid = 0;
    /// The paid super summon: 0 available, 1 summoned, 2 done.
    int dir_summon_state = 0;
    std::string summon_player_name{};
    std::string summon_player_id{};
    int summon_player_lv = 0;
    int summon_player_icon = 0;
    std::string summon_player_guild_name{};
};

class GuildBoss {
public:
    std::optional<GuildBossPanel> guildBossInfo;
    /// Set by every new panel; the boss window clears it once it has redrawn.
    bool guldBossChange = false;
    std::vector<GuildBossStateRecord> guildBossStateList;
    std::int64_t guildBossBeginTime = 0;
    /// The boss being fought; 0 while no fight runs.
    int bossTid = 0;
    std::int64_t bossMaxHp = 0;
    std::int64_t bossCurHp = 0;
    int shieldProgress = 0;
    std::vector<GuildBossRankRecord> bossHurtList;
    std::vector<GuildBossRankRecord> damageRankList;
    std::vector<GuildBossRankRecord> feedRankList;
    std::int64_t guildTotalBuff = 0;
    std::int64_t guildLeftBuff = 0;
    int oldCurBossid = 0;
    std::int64_t totalExpFromFire = 0;
    std::int64_t curExpFromFire = 0;
    int fireTimes = 0;
    int guildTokenDonateNumber = 0;
    std::int64_t disappearTime = 0;

    int getBossTid() const { return bossTid; }
    bool getIsGuildBossAlive() const;
    /// Sorted in place, the largest damage first.
    const std::vector<GuildBossRankRecord>& getGuildBossHurtList();
    int getCurBossId() const { return guildBossInfo ? guildBossInfo->cur_boss_tid : 0; }
    int getOldCurBossId() const { return oldCurBossid; }
    const std::vector<GuildBossRankRecord>& getFeedRankList() const { return feedRankList; }
    const std::vector<GuildBossRankRecord>& getDamageRankList() const { return damageRankList; }

    void initGuildBossPanelInfo(const GuildBossPanel& panel, bool isFightOver);
    void setOldCurBossId(int tid) { oldCurBossid = tid; }
    void initGuildBossStateList(const std::vector<GuildBossStateRecord>& records, int curBossTid, int nextBossTid,
                                std::int64_t beginTime);
    void setGuildBossBeginTime(std::int64_t time) { guildBossBeginTime = time; }
    void initGuildBossHurtRank(int tid, std::int64_t maxHp, std::int64_t curHp, int shield,
                               const std::vector<GuildBossRankRecord>& records);
    void setGuildBossBuffInfo(std::int64_t total, std::int64_t left);
    void setFeedRankList(const std::vector<GuildBossRankRecord>& records) { feedRankList = records; }
    void setDamageRankList(const std::vector<GuildBossRankRecord>& records) { damageRankList = records; }
    void initFireExp(std::int64_t total, std::int64_t gained);
    void initGuildBonfireTimes(int count) { fireTimes = count; }
    void initGuildTokenDonateNumber(int count);

protected:
    void resetBoss();
    void clearBoss() { *this = GuildBoss(); }
};
