// The guild's goddess defence while its kind of the activity cycle is open. Each guild has its attempts of the day,
// its best stage and its rank among the guilds; each member the stage boxes that he has taken. Members enter the
// guild's copy of the sanctuary, where the fight starts at the master's word or half a minute after the first
// arrival: waves of monsters come from the gates and walk to the goddess, the members and the guild's bots kill them
// for god power and spend it on her three skills, and the fight ends when she falls, the last wave is cleared or the
// time is up.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"
#include "protocol/DefendGoddessProtocol.h"

struct GuildGoddessRow;

namespace dev {

struct Guild;

class GoddessDefence : public Topic {
public:
    static constexpr int SanctuaryMap = 9401;
    static constexpr int AttemptsADay = 2;
    static constexpr int StartSeconds = 30;
    static constexpr int WarningMilliseconds = 10000;
    static constexpr int FightSeconds = 900;
    static constexpr int InvincibleSeconds = 10;
    static constexpr int TopLevel = 10;
    static constexpr int BotsAFight = 2;
    /// A guild's officers call its members once in so many seconds, in the evening hours.
    static constexpr int ConveneSeconds = 5;
    static constexpr int FirstConveneHour = 18;
    static constexpr int LastConveneHour = 23;

    /// The fight's states, as the trace tells them; one that has ended keeps its copy until the members have left.
    enum State : int { NotFighting = 0, Fighting = 1, Ended = 2 };

    explicit GoddessDefence(Server& server);
    ~GoddessDefence() override { save(); }

    void update(double dt) override;
    /// A member whose connection was cut in a fight is told its result when he is back.
    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// The furthest stage that the guild has reached in any fight; 0 for a guild that has not fought.
    int bestStageOf(const std::string& guildId) const;

private:
    /// What a guild keeps across fights.
    struct Record {
        std::int64_t day = 0;
        int used = 0;
        int best = 0;
        /// The last call to the members; not kept across a restart.
        std::int64_t convenedAt = 0;
    };
    struct Invader {
        std::string id;
        int tid = 0;
        /// Explodes at this time when it still stands; 0 for one that does not.
        std::int64_t explodesAt = 0;
        double strikesAt = 0;
    };
    /// A fight on a guild's copy, from the first arrival to its end.
    struct Fight {
        std::string guildId;
        int copy = 0;
        int state = 0;
        std::int64_t startAt = 0;
        std::int64_t startTime = 0;
        std::string goddessId;
        int level = 1;
        std::int64_t power = 0;
        int wave = 0;
        int reached = 0;
        int bestBefore = 0;
        std::int64_t spawnAt = 0;
        std::int64_t invincibleUntil = 0;
        std::vector<GoddessSkillCd> cooldowns;
        std::vector<Invader> invaders;
        /// The bots that fight beside the members, with where they came from.
        struct Helper {
            std::string id;
            Place home{0};
            Vec2 position{};
        };
        std::vector<Helper> helpers;
        /// The stages each member has been paid for, so that one who leaves and comes back is paid each stage once.
        std::map<std::string, int> paidStages;
        double sinceStep = 0;
    };

    void onPanel(Session& session, const CS_PANEL_INFO&);
    void onFetchAward(Session& session, const CS_FETCH_STAGE_AWARD& request);
    void onConvene(Session& session, const CS_CONVENE_GUILD_MEMBERS&);
    void onStart(Session& session, const CS_REQUEST_START&);
    void onEnter(Session& session, const CS_APPLY_ENTER_MAP&);
    void onSkill(Session& session, const CS_GODDNESS_USE_SKILL& request);
    void onLeaveMap(Session& session, const CS_APPLY_LEAVE_MAP&);
    /// A member steps off the place, by whatever road; he still stands there.
    void leaveFight(Session& session, Place from);
    void onArrived(Session& session);
    void onCopyRemoved(Place place);
    void onMonsterGone(Actor& monster);

    bool isOpen() const;
    bool isClearing() const;
    Record& recordOf(const std::string& guildId);
    int attemptsLeft(const std::string& guildId);
    int rankOf(const std::string& guildId);
    SC_PANEL_INFO panelFor(Session& session);
    static bool isOfficer(Guild& guild, const std::string& playerId);
    static Ptr<const GuildGoddessRow> stageRow(int stage);
    Ptr<Guild> guildOf(const Session& session) const;
    Ptr<Fight> fightOf(const std::string& guildId);
    Ptr<Fight> fightOf(const Session& session);
    /// The fight on a copy of the sanctuary; none elsewhere.
    Ptr<Fight> fightOn(Place place);
    std::vector<Ptr<Session>> onCopy(const Fight& fight) const;
    std::vector<Ptr<Session>> onlineMembers(const std::string& guildId) const;

    // The fight.
    Fight& openFight(const std::string& guildId, int copy);
    void placeGoddess(Fight& fight);
    void begin(Fight& fight);
    void announceWave(Fight& fight);
    void spawnWave(Fight& fight);
    void step(Fight& fight);
    void moveInvaders(Fight& fight, Actor& goddess);
    void explodeDue(Fight& fight, Actor& goddess);
    void strikeGoddess(Fight& fight, Invader& invader, Actor& goddess);
    void waveCleared(Fight& fight);
    void finish(Fight& fight);
    void settle(Fight& fight, Session& session);
    /// Kills so many of the monsters that stand, by the player's hand.
    void kill(Session& session, int count);
    void strikeAll(Fight& fight, Session& caster);
    Ptr<Actor> goddessOf(const Fight& fight) const;
    std::vector<Vec2> gates() const;
    Vec2 goddessPoint() const;
    void sendTrace(const Fight& fight, Ptr<Session> to = {});
    void sendMonsters(const Fight& fight, Session& to);
    void sendCooldowns(const Fight& fight);
    void removeInvader(Fight& fight, const std::string& id);
    void bringHelpers(Fight& fight);
    void sendHelpersHome(Fight& fight);
    void driveHelpers(Fight& fight);
    void endAll();

    void load();
    void save() const;
    void addGmCommands();

    std::map<std::string, Record> _records;
    std::map<std::string, std::unique_ptr<Fight>> _fights;
    /// The member whose connection is being cut, while he leaves his fight.
    const Session* _cut = nullptr;
    /// The results that went out over a cut connection, by character id.
    std::map<std::string, SC_CALC_PANEL> _missedResults;
    bool _wasOpen = false;
};

}  // namespace dev
