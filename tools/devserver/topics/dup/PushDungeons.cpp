// The advance dungeon: stages one after another on one map, whose awards pile up; a run may be ended early, and is
// then paid for the stages it has cleared.
#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/dup/DupRun.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {
namespace {

class PushKind : public DupKind {
public:
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        const int total = static_cast<int>(run.row->mission_list.size());
        const int cleared = Dungeons::clearedMissions(run);
        SC_DUP_PUSH_TRACE trace{.count = cleared, .total = total, .end_time = run.endsAt};
        for (int stage = 1; stage <= cleared; ++stage) {
            const auto awards = Dungeons::awardsOf(run, stage);
            trace.award_list.insert(trace.award_list.end(), awards.begin(), awards.end());
        }
        session.send(trace);
    }

    bool endsEarlyOnReport() const override { return true; }

    void sendPanel(Dungeons& dungeons, Session& session) const override {
        DupSaves saves = dungeons.savesOf(*session.character);
        const DupRule& rule = *dupRuleOf(DupDefine::PushType);
        const int used = saves.runsToday(DupSaves::kindKey(DupDefine::PushType));
        session.send(
            SC_DUP_PUSH_PANEL{.remain_times = std::max(0, rule.dailyRuns - used), .total_times = rule.dailyRuns});
    }
};

}  // namespace

const DupKind& pushKind() {
    static const PushKind kind;
    return kind;
}

}  // namespace dev
