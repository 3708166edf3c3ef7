// The guild boss of each guild: members feed it with boss food until it reaches the top stage, and every member on
// line follows its panel and the feeders' ranking.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/GuildProtocol.h"

namespace dev {

struct Guild;
struct GuildBossFeeding;

class GuildBosses : public Topic {
public:
    static constexpr int BOSS_FOOD_TID = 2090001;
    static constexpr int FIRST_BOSS = 540001;
    /// What one boss food adds to the stage's feeding.
    static constexpr std::int64_t FEED_EXP = 10;

    explicit GuildBosses(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;
    /// The boss on the home map has fallen: the fight's rewards go to the warehouse.
    void bossKilled(Guild& guild);
    /// The activity ended before the boss fell: it has gone, without rewards.
    void bossEscaped(Guild& guild);

private:
    /// What the day's summons have done; the stage and the feeding are the guild's own, saved with it.
    struct Boss {
        std::int64_t day = 0;
        /// 0 not summoned, 1 out, 2 over; the super summon's the same way.
        int summonState = 0;
        int superState = 0;
        /// The boss of the super summon, while it is out.
        int superTid = 0;
        /// The member who made the last super summon, and his name as it was then.
        std::string summonerId;
        std::string summoner;
        /// When the boss began to wait for its summon; 0 outside the activity.
        std::int64_t waitingSince = 0;
        /// When a member last reminded the officers to summon it.
        std::int64_t remindedAt = 0;
    };

    void onPanel(Session& session, const CS_GUILD_BOSS_PANEL&);
    void onFeed(Session& session, const CS_GUILD_BOSS_FEED&);
    void onSummon(Session& session, const CS_GUILD_BOSS_SUMMON& request);
    /// A member reminds the guild's officers that the boss waits for its summon.
    void onNotice(Session& session, const CS_GUILD_BOSS_NOTICE&);

    Boss& bossOf(Guild& guild);
    /// The guild's feeding, today's start again at midnight; a guild that never fed stands at the first stage.
    GuildBossFeeding& feedingOf(Guild& guild);
    SC_GUILD_BOSS_PANEL panelOf(Guild& guild);
    SC_FEED_BOSS_RANK_LIST feedRankingOf(Guild& guild);
    void tellMembers(Guild& guild, bool isFightOver = false);
    void tellStates(Guild& guild);
    void startWaiting();
    /// At midnight every guild's boss starts the day afresh, and its members hear so.
    void startNewDay();
    void summon(Guild& guild, Boss& boss);
    bool isRunning() const;
    void addGmCommands();

    std::map<std::string, Boss> _bosses;
    int _activityState = -1;
    Interval _checkInterval{Interval::AT_ONCE};
};

}  // namespace dev
