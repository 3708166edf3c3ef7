// The tower fight while the hall runs it: nine floors, each a shared copy of its map with its monsters; kills of
// players and monsters count towards a floor's limit and lift the player a floor, a death drops him one; scores
// step the score awards and a floor reached for the first time pays its award; a box appears on a floor every few
// minutes and its gatherer holds it; the ranking, the leaders and, at the end, each entrant's result with his band's
// awards, paid with it. Bots stand in the ranking and fight on the floors where players are.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"
#include "protocol/ProtocolType.h"
#include "protocol/TowerPVPProtocol.h"

struct CS_PVPPT_ENTER;
struct CS_PVPPT_TOP_INFO;
struct CS_PVPPT_LOG;
struct CS_PVPPT_EXIT;
struct SC_PLAYER_DEAD;

namespace dev {

class TowerFight : public Topic {
public:
    static constexpr int FIRST_FLOOR_MAP = 9211;
    static constexpr int FLOORS = 9;
    static constexpr auto OWNER = "tower";
    /// What the first to the top floor and the box's last holder are given besides their band's awards.
    static constexpr int FASTEST_AWARD = 19070003;
    static constexpr int BOX_AWARD = 19070004;

    explicit TowerFight(Server& server);

    void update(double dt) override;
    /// Kills that lift a player off the floor.
    static int killLimitOf(int floor);

private:
    /// What a kill scores.
    static constexpr int PLAYER_SCORE = 20;
    static constexpr int MONSTER_SCORE = 5;
    /// The monster that stands on every floor.
    static constexpr int FLOOR_MONSTER = 2003;
    static constexpr std::int64_t BOX_EVERY = 180;
    /// How far from a floor's entrance its boxes stand, and from its hang points its monsters.
    static constexpr float FLOOR_SPREAD = 500;
    static constexpr float SPOT_SPREAD = 150;

    struct Climber {
        std::string id;
        std::string name;
        /// His looks as he entered, for the ranking's champion when his figure has gone from the world.
        int dress = 0;
        std::int64_t fight = 0;
        Weak<Session> session;
        Weak<Actor> bot;
        int floor = 1;
        int bestFloor = 1;
        int kills = 0;
        int totalKills = 0;
        int deathsLeft = 10;
        int score = 0;
        /// The number of the next score award row; past the last row, every one has been paid.
        int awardState = 1;
        int boxes = 0;
        int streak = 0;
        double streakEndsAt = 0;
    };

    void onEnter(Session& session, const CS_PVPPT_ENTER&);
    void onTopInfo(Session& session, const CS_PVPPT_TOP_INFO&);
    void onLog(Session& session, const CS_PVPPT_LOG&);
    void onExit(Session& session, const CS_PVPPT_EXIT&);
    void onArrived(Session& session);
    void onMonsterKilled(Session& session, Actor& monster);
    void onFell(Actor& killer, Actor& dead);
    void onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report);
    void onGathered(Session& session, Actor& thing);
    void onRelived(Session& session, Actor& actor);
    void addGmCommands();

    void start();
    void finish();
    void credit(Climber& killer, int score, std::optional<Vec2> killedAt);
    void moveTo(Climber& climber, int floor);
    void spawnFloor(int floor);
    /// Where a floor's monsters stand, each a way out of the entrance's safe circle: auto-fight, which never strikes
    /// from a safe place, walks to the nearest of them and fights the monsters and climbers it meets there.
    std::vector<Vec2> hangPointsOf(int floor);
    void tellHangPoints(Session& session, int floor);
    void placeBox();
    void sendPersonInfo(Climber& climber);
    /// What the end tells a climber, and the awards it gives him with it.
    struct EndResult {
        SC_PVPPT_RESULT told;
        std::vector<RewardRecord> awards;
    };
    EndResult resultOf(const Climber& climber, int rank) const;
    void tellResult(Session& session, const EndResult& result);
    /// One back from a cut connection hears his due result; one who stands in the tower after its end leaves it.
    void onBackAfterTheEnd(Session& session);
    void sendTopInfo(Session& session);
    void tellTop();
    void tellBoxHolder();
    void driveBots();
    /// Gives a climber who plays what the fight pays him; a bot is given nothing.
    void pay(Climber& climber, const std::vector<RewardRecord>& awards);
    void payScoreAwards(Climber& climber);
    void payFloorAwards(Climber& climber, int floor);
    /// The awards of the band of that rank, and those of the fastest climber and the box holder.
    std::vector<RewardRecord> resultAwardsOf(const Climber& climber, int rank) const;
    std::vector<Climber*> ranking();
    Ptr<Climber> climberOf(const std::string& id);
    /// The climber of that session while he stands in the tower: one who has left it for the village or another
    /// copy is out of its rules until he climbs in again.
    Ptr<Climber> climbingIn(const Session& session);
    static int mapOf(int floor) { return FIRST_FLOOR_MAP + floor - 1; }

    bool _isRunning = false;
    std::map<std::string, Climber> _climbers;
    std::string _firstToTop = "0";
    std::string _boxHolder = "0";
    std::int64_t _nextBoxAt = 0;
    Weak<Actor> _box;
    std::map<int, std::vector<Vec2>> _hangPoints;
    /// The results of climbers whose connection was cut when the fight ended, told and paid when they are back.
    std::map<std::string, EndResult> _dueResults;
    /// The floors' copies that have been given their monsters.
    std::set<int> _stockedCopies;
    double _nextThinkAt = 0;
};

}  // namespace dev
