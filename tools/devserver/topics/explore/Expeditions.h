// The pets' expeditions of each character: three scenes, locked below their level, each sent on a timed trip on the
// game clock with the collected pets of its list. The trip's gain grows each game minute towards what its pets and
// duration promise, events happen now and then on the way, and the claims put the awards into the bag. The first
// scene can be finished at once for gold.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ExploreProtocol.h"

struct ExploreCfgRow;

namespace dev {

class Expeditions : public Topic {
public:
    static constexpr int Scenes = 3;
    static constexpr double TickSeconds = 1;
    /// Every so many game minutes of a trip, an event may happen.
    static constexpr int EventMinutes = 20;
    static constexpr double EventChance = 0.5;

    explicit Expeditions(Server& server);

    void onEntry(Session& session) override;

    /// What the trip of the pets and the duration brings at its end.
    static std::int64_t promisedGain(const ExploreCfgRow& row, int subtype, int level, const std::vector<int>& pets);

private:
    void onInfo(Session& session, const CS_EXPLORE_INFO&);
    void onStart(Session& session, const CS_START_EXPLORE& request);
    void onChangeSubtype(Session& session, const CS_CHANGE_SUBTYPE_ID& request);
    void onQuickDone(Session& session, const CS_QUICK_DONE_EXPLORE& request);
    void onTargetAward(Session& session, const CS_GET_EXPLORE_TARGET_AWARD& request);
    void onAward(Session& session, const CS_GET_EXPLORE_AWARD& request);
    void onLog(Session& session, const CS_GET_EXPLORE_LOG&);

    void tick();
    void advance(Session& session);
    void addEvent(Session& session, ExploreSceneRecord& scene);
    void finishTrip(Session& session, ExploreSceneRecord& scene);
    static void setGain(ExploreSceneRecord& scene, std::int64_t gain);
    std::vector<ExploreSceneRecord>& scenesOf(Session& session);
    ExploreSceneRecord* sceneOf(Session& session, int scene);
    int subtypeOf(Character& character, int scene);
    std::vector<int>& eventsOf(Character& character, int scene);
    std::vector<RewardRecord> eventAwards(int scene, const std::vector<int>& targets) const;
    void sendUpdate(Session& session, const ExploreSceneRecord& scene);
    void addGmCommands();
};

}  // namespace dev
