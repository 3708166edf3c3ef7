// One territory war being fought: a private copy of the war map where two camps, players and bots, wound the other
// camp's towers, flag and the totem, earn scores and war resource, ride tanks, and win when the other flag falls or
// hold the territory when the time runs out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/topics/world/Actor.h"
#include "protocol/AreaWarProtocol.h"

struct TerritoryTankRow;

namespace dev {

class Server;
class World;

/// What a player or bot has done in the war.
struct WarFighter {
    std::string id;
    std::string name;
    int camp = 0;
    std::int64_t score = 0;
    std::int64_t resource = 0;
    int tankType = 0;
    int tankLv = 1;
    int tanks = 0;
    int towers = 0;
    int totems = 0;
    int kills = 0;
    /// A bot's actor; empty for a player.
    Weak<Actor> bot{};
    double revivesAt = 0;
    double actsAt = 0;
};

/// A building of the war map as it stands.
struct WarBuilding {
    int id = 0;
    int type = 0;
    int camp = 0;
    int protect = 0;
    std::int64_t hpMax = 0;
    Weak<Actor> actor{};
    std::string monId;

    std::int64_t hp() const;
};

class WarField {
public:
    static constexpr int MAP = 9201;
    static constexpr int LEAVE_COUNTDOWN = 10;
    static constexpr double LOCK_SECONDS = 5;
    static constexpr int BOTS_A_CAMP = 3;
    /// How far from its camp's base a fighter enters and revives.
    static constexpr float BASE_SPREAD = 160;

    /// `territory` is the fought territory, whose guilds are the holder (camp One) and the challenger.
    WarField(Server& server, int territory, std::string owner);

    int territory() const { return _territory; }
    const std::string& owner() const { return _owner; }
    bool isOver() const { return _winner.has_value(); }
    std::optional<int> winner() const { return _winner; }
    Place place() const;
    /// Moves the player in, in that camp, and tells it the war.
    void enter(Session& session, int camp);
    void leave(Session& session);
    /// The player stands in the copy: everyone hears the camps' new numbers.
    void onArrived(Session& session);
    void update(double now);
    /// The war's end without a fallen flag: the holder keeps it, and on the ownerless land the camp of the higher
    /// total score wins.
    void close();

    /// Whether the target takes no wound from the caster: own camp, or a building that the coefficient does not reach.
    bool shields(const Actor& caster, const Actor& target) const;
    /// Whether the player fights here in a cart whose cannon or shield that skill is.
    bool givesSkill(const Actor& player, int skillId) const;
    void onWounded(Actor& caster, Actor& target);
    /// Where a dead member of the war revives.
    std::optional<Vec2> revivePoint(const Actor& actor) const;
    /// Beside the totem, for a member of the camp that holds it.
    std::optional<Vec2> middleRevivePoint(const Actor& actor) const;

    void exchangeTank(Session& session, int payType, int tankType);
    bool isBesideKeeper(const WarFighter& entry);
    void leaveTank(const std::string& fighterId);
    /// False when no bot of the camp stands free of a tank.
    bool putBotInTank(int camp);
    void bringDownFlag(int camp);
    void setDestroyK(int value);
    void addResource(const std::string& fighterId, std::int64_t amount);
    void addScore(const std::string& fighterId, std::int64_t amount);
    SC_TERRITORY_WAR_PLAYER_RANK ranksFor(const std::string& fighterId) const;
    Ptr<WarFighter> fighter(const std::string& id);
    int campCount(int camp) const;
    /// The camp of the first player who has fought here and whom `picks` accepts.
    std::optional<int> campOfPlayer(const std::function<bool(const std::string& id)>& picks) const;

    /// For each character that fought: the outcome and what was paid.
    std::map<std::string, SC_TERRITORY_WAR_AWARD_LOG> logs;

private:
    World& world() const;
    void placeBuildings();
    void addBots(int camp);
    void thinkBot(WarFighter& bot, double now);
    Ptr<Actor> nextGoal(int camp) const;
    Ptr<Actor> nearestEnemy(const Actor& bot) const;
    void onBuildingHit(WarBuilding& building, Actor& caster);
    void onFlagHit(const WarBuilding& flag);
    void onTotemHit(Actor& totem, Actor& caster);
    void onTowerHit(const WarBuilding& tower, Actor& caster);
    void onFighterDown(Actor& target, Actor& caster);
    void gain(Actor& who, std::int64_t score, std::int64_t resource);
    void gain(WarFighter& gainer, std::int64_t score, std::int64_t resource);
    /// Pays each stage of the personal score that the fighter's score has just passed.
    void payScoreStages(const WarFighter& fighter, std::int64_t before);
    /// Pays a fighter inside at the war's end and keeps it in his log: the winners (a fallen flag's, or the holder's
    /// when the time runs out) the award for holding the territory, and for felling the flag its occupation award, the
    /// losers the stationing award; and whoever has scored the score award of his level. Returns what was paid.
    std::vector<RewardRecord> payEnd(Session& session, const WarFighter& fighter, bool flagFell);
    /// The coefficient is the war's time since the lock, in steps, so that a move of the server's clock raises it as
    /// the wait would; a game master's higher value stands until the time reaches it.
    void raiseCoefficient(double now);
    void payTime(double now);
    void finish(int winner);
    /// Who wins when the time runs out with both flags standing.
    int winnerByTheClock() const;
    void sendValues(const WarFighter& fighter);
    void sendCampValues();
    void setCamp(Actor& actor, int camp);
    void setTank(WarFighter& fighter, int type);
    /// Puts each player's camp and tank on his figure, and a tank's strength in his hits.
    void keepPlayersLooks();
    static Ptr<const TerritoryTankRow> tankRowOf(int type, int level);
    Vec2 baseOf(int camp) const;
    Ptr<WarBuilding> buildingOf(const Actor& actor);
    Ptr<const WarBuilding> buildingOf(const Actor& actor) const;
    Ptr<Session> sessionOf(const std::string& id) const;
    std::vector<Ptr<Session>> sessionsInside() const;
    /// Its players inside and those on their way in: each of them fights to the war's end.
    std::vector<Ptr<Session>> sessionsInWar() const;
    SC_ENTER_TERRITORY_WAR entryFor(const WarFighter& fighter) const;

    template <class Packet>
    void tellAll(const Packet& packet) const {
        for (const auto& session : sessionsInside()) session->send(packet);
    }

    Server& _server;
    int _territory;
    std::string _owner;
    int _copy = 0;
    std::vector<WarBuilding> _buildings;
    std::map<std::string, WarFighter> _fighters;
    std::map<int, std::int64_t> _totalScore;
    int _totemCamp = 0;
    int _destroyK = 0;
    double _nextPay = 0;
    double _lockUntil = 0;
    std::optional<int> _winner;
    int _botNumber = 0;
};

}  // namespace dev
