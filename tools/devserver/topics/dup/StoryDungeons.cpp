// The story and bounty dungeons: a story's trace counts its monsters down; a bounty dungeon traces nothing, as its
// panel keeps its own clock.
#include "devserver/server/Session.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"

namespace dev {
namespace {

class StoryKind : public DupKind {
public:
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        SC_DUP_TYRO_TRACE trace{.end_time = run.endsAt};
        for (const auto& [tid, total] : run.monstersToBeat()) {
            const auto killed = run.killed.find(tid);
            const int count = run.passed ? total : killed == run.killed.end() ? 0 : killed->second;
            trace.monster_list.push_back({.tid = tid, .count = std::min(count, total), .total = total});
        }
        session.send(trace);
    }
};

}  // namespace

const DupKind& storyKind() {
    static const StoryKind kind;
    return kind;
}

const DupKind& bountyKind() {
    static const DupKind kind;
    return kind;
}

}  // namespace dev
