// The peak competition's battle royale: areas of at most fifty entrants on copies of its field, a poison circle that
// waits and shrinks by steps and wounds those outside, lives, kills and streaks, the PK modes, eliminations, and
// each entrant's result when he falls out or his area ends. Bots fight the nearest entrant and fall like players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"

struct SC_PLAYER_DEAD;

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

private:
    /// How far from the hall's entrance an entrant starts, and a fallen bot comes back.
    static constexpr float START_SPREAD = 700;
    /// The keys of the trace panel's figures.
    enum TraceKey { PLAYERS_IN = 1, LIVES_LEFT = 2, KILLS = 3, CIRCLE_CHANGE = 4, SCORE_RANK = 5 };

    struct Area {
        int number = 0;
        std::string owner;
        std::vector<std::string> ids;
        int circleStep = 0;
        bool isShrinking = false;
        double changeAt = 0;
        double shrinkStartedAt = 0;
        bool hasEnded = false;
    };

    void connectCombat();
    void placeInArea(Area& area, PeakEntrant& entrant);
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
    void driveBots(Area& area);
    void letBotsFall(Area& area);
    void onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report);
    void onFell(Actor& killer, Actor& dead);
    void loseLife(PeakEntrant& dead, Area& area);
    void creditKill(PeakEntrant& killer, const Area& area);
    void onRelived(Session& session, Actor& actor);
    void checkEnd(Area& area);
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
};

}  // namespace dev
