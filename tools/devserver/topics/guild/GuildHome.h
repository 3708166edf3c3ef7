// The guild's home map: each guild's own copy of it, entered and left by its members, and the guild boss fought there
// during its activity, its damage rankings sent every few seconds and its kill rewarded through the warehouse.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/GuildProtocol.h"

namespace dev {

struct Actor;
struct Guild;

class GuildHome : public Topic {
public:
    static constexpr int HOME_MAP = 8001;

    explicit GuildHome(Server& server);

    void onEntry(Session& session) override { sendBonfire(session); }
    void update(double dt) override;
    /// Brings the boss onto the guild's copy of the home map; false when none of its members stands there.
    bool summonBoss(Guild& guild, int tid);
    /// Whether `summonBoss` would bring the boss out now: the guild's home is open, the boss has a row, none is out.
    bool canSummonBoss(const Guild& guild, int tid) const;
    bool isBossOut(const Guild& guild) const { return _fights.contains(guildKey(guild)); }

private:
    struct Fight {
        std::string bossId;
        int tid = 0;
        /// What each member's blows took from the boss's health, so that the shares add up to its whole.
        std::map<std::string, std::int64_t> damage;
        /// The boss's health after the last blow that was counted.
        std::int64_t health = 0;
        /// The guild's shield, which soaks up hits once the boss's health is low.
        std::int64_t shieldTotal = 0;
        std::int64_t shieldLeft = 0;
    };

    struct Chest {
        std::string thingId;
        int tid = 0;
        std::int64_t gone = 0;
        /// The award of the killed boss that its chests hold.
        int awardId = 0;
    };
    struct Bonfire {
        std::int64_t day = 0;
        int plays = 0;
        std::int64_t total = 0;
    };

    void onEnterMap(Session& session, const CS_GUILD_ENTERMAP&);
    void onBonfirePlay(Session& session, const CS_GUILD_BONFIRE_PLAY& request);
    void onGathered(Session& session, Actor& thing);
    void placeChests(Guild& guild, int bossTid);
    void removeLapsedChests();
    void warmAtTheBonfire();
    Bonfire& bonfireOf(const std::string& playerId);
    bool isRunning() const;
    void sendBonfire(Session& session);
    void onLeaveMap(Session& session, const CS_GUILD_LEAVEMAP&);
    void onWounded(Actor& caster, Actor& target);
    void onBossKilled(Actor& boss);
    /// At the activity's end a boss still standing leaves the home, and its day is over.
    void letStandingBossesGo();
    void tellHurtRank(Guild& guild);
    /// Gives the boss back what the shield soaks up of the health a blow took, and answers how much.
    std::int64_t soak(Guild& guild, Fight& fight, Actor& boss, std::int64_t taken);
    static std::string guildKey(const Guild& guild);
    void addGmCommands();

    std::map<std::string, Fight> _fights;
    std::vector<Chest> _chests;
    std::map<std::string, Bonfire> _bonfires;
    Interval _ranksInterval{Interval::AT_ONCE};
    Interval _warmthInterval{Interval::AT_ONCE};
};

}  // namespace dev
