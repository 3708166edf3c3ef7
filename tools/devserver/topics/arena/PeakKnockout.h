// The peak competition's knockout: a bracket of the eight best of each battle royale area, matches in private rings
// on the stages that run them (a fighter enters from the preparation hall), real combat between the two with their
// pets following their owners' health, and matches among bots decided by fight power.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/world/Actor.h"

struct MeleeFighter;
struct MeleePet;

namespace dev {

struct PeakEntrant;

class PeakKnockout : public Owner {
public:
    static constexpr int RING_MAP = PeakCompetition::RING_MAP;
    static constexpr int POSITIONS = 8;
    static constexpr int START_COUNTDOWN = 5;

    PeakKnockout(Server& server, PeakCompetition& competition);

    /// From the battle royale's ranks: positions by rank within each area.
    void build(const std::vector<std::vector<std::string>>& bestOfAreas);
    void onStage(int stage);
    void update();
    /// Into the ring of his match, if one waits for him: whether one does.
    bool enter(Session& session);
    /// A fighter who steps into his ring starts his match's count; one back in a ring whose match was decided while
    /// he was away hears its result.
    void arrived(Session& session);
    bool isInRing(const Session& session) const;
    /// The player leaves the ring for the hall, alive again, and gives up a match still running.
    bool leave(Session& session);
    bool isInBracket(const std::string& id) const;
    void answerView(Session& session);
    void answerReport(Session& session, int area);
    void clear();
    /// The competition is over: no match runs on, while its brackets stay.
    void endMatches();
    /// The opponent in the player's match falls.
    void knockOutOpponent(Session& session);

private:
    /// A ring is a copy of the ring map, owned by its match: this, then its area and first position.
    static constexpr std::string_view RING_OWNER = "peak-ring-";

    struct Slot {
        std::string id;
        /// 1 champion, 2 finalist, 4 won the quarter-final, 8 still among the eight.
        int round = 8;
        bool isOut = false;
    };
    struct Bracket {
        std::array<Slot, POSITIONS> slots;
        int progress = 0;
    };
    struct Match {
        /// The match stage that holds it, whose rule decides it whenever it ends.
        int stage = 0;
        int area = 0;
        int first = 0;
        int second = 0;
        std::string owner;
        std::int64_t endsAt = 0;
        double fightsFrom = 0;
        bool isDecided = false;
        /// The fighters who have stepped into the ring: one who comes back after a cut is not made whole again.
        std::set<std::string> arrived;
    };

    void connectCombat();
    void openMatches(int stage);
    /// One without an opponent in his part of the bracket goes through as its winner would.
    void passThrough(Bracket& bracket, int position, int stage);
    /// A fighter who revives while his match waits is called to it again.
    void onRelived(Session& session, Actor& actor);
    /// Tells him the result that waits for him, and gives the awards of a final place, once.
    void tellResult(PeakEntrant& entrant);
    /// The seconds of the start's count that are left, by the server's clock.
    int countdownOf(const Match& match) const;
    void decide(Match& match, int winnerPosition, bool byKnockOut);
    /// The bots of the matches that a player fought, back where they roamed.
    void giveBackBotsOf(const std::string& playerId);
    void giveBackBotsOfEveryRing();
    /// The awards of a final place: the loser's of each match, and the champion's.
    void payPlace(PeakEntrant& entrant, int place);
    void decideByFight(Match& match);
    void decideByHealth(Match& match);
    void sendInfo(const Match& match);
    void onWounded(Actor& caster, Actor& target, std::int64_t damage);
    void onFell(Actor& killer, Actor& dead);
    void driveBots();
    Ptr<Match> matchOf(const std::string& id);
    Ptr<PeakEntrant> entrantOf(const std::string& id);
    Ptr<Actor> actorOf(const std::string& id);
    MeleeFighter fighterOf(const std::string& id);
    MeleePet petOf(const std::string& id);
    int positionOf(const Match& match, const std::string& id) const;
    template <class Packet>
    void tellMatch(const Match& match, const Packet& packet);

    Server& _server;
    PeakCompetition& _competition;
    std::vector<Bracket> _brackets;
    std::vector<Match> _matches;
    /// A bot decided against a player, by his id: it stays in their ring, standing or fallen, until he leaves it.
    std::multimap<std::string, std::string> _botsInRings;
    int _stage = 0;
};

}  // namespace dev
