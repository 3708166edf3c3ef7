// The story and bounty dungeons: a story's trace counts its monsters down, and the first story dungeon has a herb
// to gather beside its foes; a bounty dungeon traces nothing, as its panel keeps its own clock. Either is entered
// only for the task that sends the player there.
#include <algorithm>
#include <array>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

/// A thing to gather on a story dungeon's map, in the coordinates of the scene table; its story plays at the gathering.
struct StoryGathering {
    int dupId;
    int templateId;
    int x;
    int y;
};
constexpr std::array GATHERINGS{StoryGathering{DupDefine::TyroDupID, 3001, 560, 420}};

/// A story or bounty dungeon is entered for the task that sends the player there, while it is not yet done.
class TaskKind : public DupKind {
public:
    explicit TaskKind(int goal) : _goal(goal) {}

    int checkEntry(Dungeons& /*dungeons*/, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        return Tasks::holdsGoal(session, _goal, row.id) ? 0 : Dungeons::NotOpenToHim;
    }

private:
    int _goal;
};

class StoryKind : public TaskKind {
public:
    StoryKind() : TaskKind(TaskTarget::TyroDup) {}

    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        SC_DUP_TYRO_TRACE trace{.end_time = run.endsAt};
        for (const auto& [tid, total] : run.monstersToBeat()) {
            const auto killed = run.killed.find(tid);
            const int count = run.passed ? total : killed == run.killed.end() ? 0 : killed->second;
            trace.monster_list.push_back({.tid = tid, .count = std::min(count, total), .total = total});
        }
        session.send(trace);
    }

    /// The herb stands from the arrival until it is gathered; once the fight has begun, an arrival places none.
    void onArrive(Dungeons& dungeons, Session& /*session*/, const DupRun& run) const override {
        const auto gathering = std::ranges::find(GATHERINGS, run.dupId, &StoryGathering::dupId);
        const auto place = dungeons.placeOf(run);
        if (gathering == GATHERINGS.end() || !place || run.passed || run.killsInAll > 0) return;
        const bool stands = std::ranges::any_of(dungeons.world().actorsOn(*place), [&](const auto actor) {
            const auto thing = actor->template as<MapMonsterRecord>();
            return thing && thing->tid == gathering->templateId;
        });
        if (stands) return;
        dungeons.server().topic<Monsters>().spawnOn(
            *place, gathering->templateId, dungeons.world().fromTable(place->mapId, gathering->x, gathering->y));
    }
};

}  // namespace

const DupKind& storyKind() {
    static const StoryKind kind;
    return kind;
}

const DupKind& bountyKind() {
    static const TaskKind kind(TaskTarget::BountyCommon);
    return kind;
}

}  // namespace dev
