// The peak competition's battle royale: areas of at most fifty entrants on copies of its field, a poison circle that
// waits and shrinks by steps and wounds those outside, lives, kills and streaks, the PK modes, eliminations, and
// each entrant's result when he falls out or his area ends. Bots fight the nearest entrant and fall like players.
// Every second its players learn where all on the field stand. Buff monsters stand at fixed places of each area's
// field: whoever kills one wears its war buff, and another stands there a while later.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"

struct SC_PLAYER_DEAD;
struct BuffMonsterPosition;
struct HangPointRecord;

namespace dev {

class PeakCompetition;
struct PeakEntrant;

class PeakRoyale : public Owner {
public:
    static constexpr int AREA_SIZE = 50;
    static constexpr int LIVES = 3;
    static constexpr int TARGET = 8;
    static constexpr int SURVIVED = 999999;

    PeakRoyale(Server& server, PeakCompetition& competition);

    /// Puts every entrant who waits into an area.
    void start(std::int64_t endTime);
    void update();
    /// The time is up: every area ends.
    void finish();

    bool isFighting(const Session& session) const;
    /// Those whom the area's start sent here learn of it once their client has the map.
    void arrived(Session& session);
    /// The player leaves his area for the hall, out of it.
    void quit(Session& session);
    int areaCount() const { return static_cast<int>(_areas.size()); }
    /// Each area's best eight, by rank.
    std::vector<std::vector<std::string>> bestOfAreas();
    void answerRankView(Session& session);
    void answerReport(Session& session, int area);
    void changeCircleNow();
    /// Once the player stands in the hall again.
    void sendDueResult(PeakEntrant& entrant);
    void setMode(int mode);
    /// The attack mode of the royale's present phase: forced until all may strike all.
    int attackMode() const;

private:
    /// How far from the hall's entrance an entrant starts, and a fallen bot comes back.
    static constexpr float START_SPREAD = 700;
    /// So far apart the entrants start, their name plates do not cover each other.
    static constexpr float START_SPACING = 140;
    /// The keys of the trace panel's figures.
    enum TraceKey { PLAYERS_IN = 1, LIVES_LEFT = 2, KILLS = 3, CIRCLE_CHANGE = 4, SCORE_RANK = 5 };

    /// A place of the field where a buff monster stands, or will stand again.
    struct BuffStand {
        int templateId = 0;
        int buffId = 0;
        Vec2 at{};
        /// Empty while the stand waits for its next monster.
        std::string monsterId;
    };

    struct Area {
        int number = 0;
        std::string owner;
        std::vector<std::string> ids;
        int circleStep = 0;
        bool isShrinking = false;
        double changeAt = 0;
        double shrinkStartedAt = 0;
        bool hasEnded = false;
        std::vector<BuffStand> buffStands;
    };

    void connectCombat();
    void leaveEndedArea(Session& session);
    void placeInArea(Area& area, PeakEntrant& entrant);
    /// The area's copy is made when its first player arrives: its bots and buff monsters join him there.
    void fillCopy(Area& area);
    /// Where one steps onto the area's field: near its entrance, apart from those already on it.
    Vec2 startingPlace(const Area& area);
    void sendTrace(const Area& area, PeakEntrant& entrant) const;
    template <class Packet>
    void tellArea(const Area& area, const Packet& packet) const {
        for (Session* session : sessionsIn(area)) session->send(packet);
    }
    /// The connected entrants who stand in an area.
    std::vector<Session*> sessionsIn(const Area& area) const;
    /// The circle waits at its widest before it first shrinks.
    void startCircle(Area& area);
    void stepCircle(Area& area);
    void sendCircle(const Area& area) const;
    double outerRadius(const Area& area) const;
    void woundOutside(Area& area);
    /// Where everyone standing on the area's field is, for the radar and the field's map.
    void tellPositions(const Area& area) const;
    void driveBots(Area& area);
    void letBotsFall(Area& area);
    void onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report);
    void onFell(Actor& killer, Actor& dead);
    void loseLife(PeakEntrant& dead, Area& area);
    void creditKill(PeakEntrant& killer, const Area& area);
    void onRelived(Session& session, Actor& actor);
    void checkEnd(Area& area);
    /// Once the area's copy exists: a monster at each stand.
    void placeBuffMonsters(Area& area);
    void raiseBuffMonster(Area& area, std::size_t stand);
    /// A player's kill wears the monster's buff.
    void onMonsterKilled(Session& killer, Actor& monster);
    /// The stand empties, and a while later takes a new monster.
    void onMonsterGone(Actor& monster);
    /// Where the area's buff monsters stand, for its map, and every stand, for auto-fight's hang points.
    void tellBuffMonsters(const Area& area, Session& session) const;
    /// A new monster at a stand that its last one left, known to all in the area.
    void restoreBuffMonster(Area& area, std::size_t stand);
    BuffMonsterPosition positionOf(const BuffStand& stand) const;
    HangPointRecord hangPointOf(const Area& area, std::size_t stand) const;
    void endArea(Area& area);
    void rankArea(Area& area);
    /// Sent when he has arrived in the hall.
    void sendResult(PeakEntrant& entrant);
    /// The awards of the entrant's final rank and, for one left standing, the survival award; once.
    void payAwards(PeakEntrant& entrant);
    void releaseBot(PeakEntrant& entrant);
    int survivorsOf(const Area& area) const;
    int scoreRankOf(const Area& area, const PeakEntrant& entrant) const;
    Ptr<Area> areaOf(const std::string& id);
    Ptr<PeakEntrant> entrantOf(const std::string& id);
    Ptr<Actor> actorOf(const PeakEntrant& entrant) const;

    Server& _server;
    PeakCompetition& _competition;
    std::vector<Area> _areas;
    std::int64_t _endTime = 0;
    int _mode = 0;
    double _modeAt = 0;
    double _nextSecond = 0;
    double _nextBotFallAt = 0;
    /// Counts the starts, so that a monster due from an earlier battle royale does not stand in a later one.
    int _round = 0;
};

}  // namespace dev
