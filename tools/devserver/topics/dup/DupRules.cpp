/*
 * Holds the table of dungeon kinds and the behaviour a kind has when it overrides nothing. Shared
 * dungeon code looks up a row by type, reads its limits and flags, and calls the kind's object
 * through it. The rows are constant and last as long as the program, so pointers to them can be
 * kept.
 */
#include "devserver/topics/dup/DupRules.h"

#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

using namespace DupDefine;

/// The guide dungeon's result window counts down from these seconds.
constexpr int GUIDE_PASS_SECONDS = 10;

// A field left out keeps its default: the stress row has no daily limit, since its runs stay 0,
// and a begin count-down of 3 seconds. Each type should appear once, because the lookup stops at
// the first match.
const DupRule RULES[] = {
    {.type = TyroType, .kind = &storyKind()},
    {.type = ExpType,
     .dailyRuns = 2,
     .runsByKind = true,
     .function = FuncId::Dup_Exp,
     .leavesAtPass = true,
     .kind = &expKind()},
    {.type = VipType,
     .dailyRuns = 1,
     .checksVip = true,
     .function = FuncId::Dup_Vip,
     .tracesAgainAtBegin = true,
     .kind = &vipKind()},
    {.type = PushType,
     .dailyRuns = 3,
     .runsByKind = true,
     .function = FuncId::Dup_Advance,
     .passSeconds = 10,
     .tracesAgainAtBegin = true,
     .kind = &pushKind()},
    {.type = BountyType, .reportsAtPass = true, .kind = &bountyKind()},
    {.type = StressType, .function = FuncId::Dup_Stress, .kind = &stressKind()},
    {.type = PressureType, .nextStageOnly = true, .function = FuncId::Dup_Pressure, .kind = &towerKind()},
    {.type = BossFamilyGuideType, .passSeconds = GUIDE_PASS_SECONDS, .kind = &guideKind()},
    {.type = LimitType, .nextStageOnly = true, .function = FuncId::DupLimitBoss, .kind = &limitKind()},
    {.type = RegionType, .fromField = true, .kind = &regionKind()},
    {.type = ExtraterritorialBoss, .fromField = true, .kind = &extraterritorialBossKind()},
    {.type = MultiType, .function = FuncId::MultiDup, .sendsEnterCd = true, .kind = &multiKind()},
};

}  // namespace

// The dungeon's id plays no part, so one character has the same owner name in each dungeon that
// uses this default. Runs with different owners are never joined as fellows.
std::string DupKind::copyOwner(Dungeons& /*dungeons*/, Session& session, int /*dupId*/) const {
    return "dup:" + session.character->id();
}

void DupKind::sendReport(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const {
    // The time is never negative: a start at 100 and a pass at 160 report 60, and a pass stamped
    // before the start reports 0.
    session.send(SC_DUP_REPORT{.dup_id = run.dupId,
                               .pass_time = static_cast<int>(std::max<std::int64_t>(0, run.passedAt - run.startedAt)),
                               .award_list = Dungeons::awardGroupsOf(run),
                               .params_list = run.params});
}

// Null for a type without a row. The fight code uses the result unchecked, so a run's type must be
// in the table.
Ptr<const DupRule> dupRuleOf(int type) {
    const auto found = std::ranges::find(RULES, type, &DupRule::type);
    return found == std::end(RULES) ? nullptr : &*found;
}

std::span<const DupRule> dupRules() {
    return RULES;
}

}  // namespace dev
