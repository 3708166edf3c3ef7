// The escort: at the start NPC a player raises his escort's level with refresh items, starts it, and takes it to two
// points in turn before its time runs out, paid at each. In the second stage anyone may rob it by killing him. He may
// call the world for help; whoever answers guards the escort and is paid when it arrives. Bots escort along the
// same road, so that a player can guard or rob one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/world/World.h"
#include "protocol/ConvoyProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"

struct ConvoyPosRow;

namespace dev {

class Escorts : public Topic {
public:
    /// An escort runs out after this long of the game clock.
    static constexpr std::int64_t TimeLimit = 20 * 60;
    /// A stage is done inside this distance of its point.
    static constexpr float ArrivalDistance = 210;
    static constexpr int TopLevel = 4;

    explicit Escorts(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void update(double dt) override;

    /// The escorts that a character has set out on today, of those the day allows.
    Hall::DayCount escortsToday(Character& character);
    /// Whether the character's own escort is on its way.
    bool isEscorting(Character& character);
    /// A bot sets out on the second stage not far from its point and calls for help.
    void startBotEscort();
    /// A bot comes up to the player and kills him, robbing his escort if it is in its second stage.
    void robBy(Session& victim);

private:
    enum State { Normal = 0, Ing = 1, Protect = 2 };
    enum Result { Delivered = 1, Robbed = 2, Failed = 3 };
    enum GuardResult { Guarded = 1, OutOfTime = 2, GuardedRobbed = 3 };

    /// A running escort, a player's or a bot's, by the escorting actor's id.
    struct Run {
        int level = 1;
        int stage = 1;
        std::int64_t limit = 0;
        /// The player ids of its guards.
        std::set<std::string> guards;
        bool isBot = false;
        Weak<Actor> bot{};
        std::string name;
        int rate = 0;
        /// When it last called the world for help; 0 before its first call.
        double lastCall = 0;
    };

    void addGmCommands();
    void onFly(Session& session, const CS_FLY_TO_START_NPC&);
    void onRefresh(Session& session, const CS_REFRESH_CONVOY_LEVEL& request);
    void onStart(Session& session, const CS_CONVOY_START&);
    void onFinish(Session& session, const CS_CONVOY_FINISH& request);
    void onSkill(Session& session, const CS_USE_CONVOY_SKILL&);
    void onCallForHelp(Session& session, const CS_CONVOY_PLEASE_PROTECT_ME&);
    void onFavorAward(Session& session, const CS_GET_CONVOY_FAVORABILITY_AWARD&);
    void onProtect(Session& session, const CS_CONVOY_PROTECT_TARGET& request);
    void onFlyToTarget(Session& session, const CS_CONVOY_FLY_TO_PROTECT_TARGET&);
    void onCancel(Session& session, const CS_CANCEL_PROTECT&);
    void onFell(Actor& killer, Actor& dead);
    void onNewDay();

    /// The escort bonus of the character's VIP level, in ten-thousandths: paid on top of the day's bonus to an escort
    /// and to its guards, as their windows show it.
    int vipBonusOf(Character& character) const;

    // A player's own escort.
    SC_PLAYER_CONVOY_INFO& infoOf(Character& character);
    SC_PLAYER_CONVOY_TIMES_INFO& timesOf(Character& character);
    void sendInfo(Session& session);
    /// What changed while the player was away: a guard whose escort ended, an escort the server no longer runs.
    void settleAbsence(Session& session);
    void sendMissedResult(Session& session);
    int bonusOf() const;
    bool isTimesLeft(Character& character);
    void deliver(Session& session, Run& run);
    void endRun(Session& session, Run& run, Result result, const std::string& robber = {});
    /// A run whose time ran out while its player was away.
    void endAbsentRun(const std::string& id, Run& run);
    static void clearRun(SC_PLAYER_CONVOY_INFO& info);
    void pay(Session& session, int awardId, int rate);
    void showLevel(const Actor& escort, int level);

    // Guards and robbers.
    void callForHelp(Actor& escort, const Run& run);
    void endGuards(Run& run, GuardResult result);
    void stopGuarding(Session& guard);
    void payRobber(Session& robber, const Run& run, const std::string& robbedName);
    void moveBotEscorts(double dt);
    static Ptr<const ConvoyPosRow> places();
    /// The award columns of an escort level.
    enum class AwardKind { First, Second, Fail, Rob };
    /// 0 for a player level below the award table or an escort level outside 1 to 4; a level past the table's last
    /// row is paid that row's awards.
    static int awardOf(int playerLevel, int level, AwardKind kind);
    /// An award's records, each raised by the rate.
    static std::vector<RewardRecord> scaledAward(int awardId, int rate);
    static constexpr int Source = BagDefine::SourceType::GM;
    void endBotEscort(const std::string& id, Run& run, GuardResult result);

    std::string nameOf(const Actor& actor) const;

    World& _world;
    std::map<std::string, Run> _runs;
    /// The escort that each guard guards, by the guard's player id.
    std::map<std::string, std::string> _guarding;
    /// The results of escorts that ran out while their players were away, to tell them when they are back.
    std::map<std::string, SC_CONVOY_RESULT> _missedResults;
    Interval _checkInterval;
    Interval _botLegInterval;
    Interval _botStartInterval;
};

}  // namespace dev
