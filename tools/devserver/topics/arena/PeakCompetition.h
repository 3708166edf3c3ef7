// The peak competition on the hall's schedule for it: the entry report at each stage change, the preparation hall
// with its experience and the boxes that stand there to be gathered, and the battle royale's areas (PeakRoyale).
// Bots join as entrants too.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/arena/PeakEntrants.h"
#include "devserver/topics/world/Combat.h"

struct CS_MELEE_1V1_VIEW;
struct CS_MELEE_1V1_PROMOTION_ENTER;
struct CS_MELEE_1V1_KNOCKOUT_ENTER;
struct CS_MELEE_1V1_RANK_VIEW;
struct CS_MELEE_1V1_REPORT;
struct CS_MELEE_1V1_EXIT;
struct CS_MELEE_1V1_KNOCKOUT_VIEW;
struct CS_MELEE_1V1_KNOCKOUT_REPORT;

namespace dev {

class PeakRoyale;
class PeakKnockout;

class PeakCompetition : public Topic {
public:
    static constexpr int PREPARE_MAP = 9301;
    static constexpr int ROYALE_MAP = 9302;
    static constexpr int RING_MAP = 9303;
    /// Whose copy of the preparation hall all entrants share.
    static constexpr auto HALL_OWNER = "peak";

    explicit PeakCompetition(Server& server);
    ~PeakCompetition() override;

    void onEntry(Session& session) override;
    void update(double dt) override;

    int stage() const { return _stage; }
    std::map<std::string, PeakEntrant>& entrants() { return _entrants; }
    static bool isCompetitionMap(int mapId) { return mapId >= PREPARE_MAP && mapId <= RING_MAP; }
    /// Into the preparation hall's copy, in peace, alive again.
    void toHall(Session& session);
    /// Out of a fight: into the hall while the competition runs, home once it is over.
    void fromAFight(Session& session);
    /// Home from the competition, in peace, alive again: the way he came, or the village from one of its maps that
    /// no copy holds (where a restart of the server leaves him).
    void sendHome(Session& session);
    void sendPrepareInfo(PeakEntrant& entrant);
    /// The entry report: the stage and whether he may join.
    void sendView(Session& session);

private:
    void onView(Session& session, const CS_MELEE_1V1_VIEW&);
    void onEnter(Session& session, const CS_MELEE_1V1_PROMOTION_ENTER&);
    void onRankView(Session& session, const CS_MELEE_1V1_RANK_VIEW&);
    void onReport(Session& session, const CS_MELEE_1V1_REPORT& request);
    void onExit(Session& session, const CS_MELEE_1V1_EXIT&);
    void onKnockoutEnter(Session& session, const CS_MELEE_1V1_KNOCKOUT_ENTER&);
    void onKnockoutView(Session& session, const CS_MELEE_1V1_KNOCKOUT_VIEW&);
    void onKnockoutReport(Session& session, const CS_MELEE_1V1_KNOCKOUT_REPORT& request);
    void addGmCommands();
    void onEntered(Session& session);
    /// The preparation trace follows the player into the hall.
    void onArrived(Session& session);

    /// The start of today's window, or none when the hall does not run the competition today.
    std::optional<std::int64_t> windowStart() const;
    int currentStage() const;
    void changeStage(int stage);
    bool hasLevel(const Session& session) const;
    /// The level, and in the knockout a place in a bracket.
    bool canJoin(const Session& session) const;
    /// Why the player may not go in now; none when he may.
    std::optional<int> entryRefusal(const Session& session) const;
    void joinBots(int count);
    void flowExperience();
    void refreshBoxes();
    /// A new set of boxes in the hall's copy, in place of those left standing.
    void placeBoxes();
    /// A box gathered in the hall gives one of the items that the box award shows.
    void onGathered(Session& session, Actor& thing);
    PeakEntrant& entrantOf(Session& session);
    /// One who fell comes back to life where he stands, on his way out of a fight.
    void standUp(Session& session);
    /// The hall keeps the peace, the royale takes its phase's mode and the knockout's ring lets all strike.
    std::optional<Combat::FixedAttackMode> fixedAttackMode(int mapId) const;

    int _stage = 0;
    std::map<std::string, PeakEntrant> _entrants;
    std::unique_ptr<PeakRoyale> _royale;
    std::unique_ptr<PeakKnockout> _knockout;
    double _nextExpAt = 0;
    double _nextBoxesAt = 0;
    std::vector<Weak<Actor>> _boxes;
};

}  // namespace dev
