// The staged dungeons: the boss challenge rated in stars by its time, the tower and the limit dungeon climbed one
// stage after another, and the boss family's guide dungeon with its boss's health and its gravestone boss.
#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/schedule/Cycles.h"
#include "schema/boss_family_config.h"
#include "schema/dup_config.h"
#include "schema/dup_stress_config.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace dev {
namespace {

/// The star rating of a run of so many seconds: the most stars whose band has not ended; 1 past them all.
int starsOf(std::int64_t seconds) {
    int stars = 1;
    for (const DupStressStarConfigRow& band : ConfigManager::getStressDupStarCfg()) {
        if (band.max >= seconds) stars = std::max(stars, band.id);
    }
    return stars;
}

class StressKind : public DupKind {
public:
    /// The day's challenges count across the bosses.
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& /*row*/,
                   bool /*paysForPlace*/) const override {
        return dungeons.server().topic<StagePanels>().stressChallengesLeft(session) > 0 ? 0 : Dungeons::NoRunsLeft;
    }
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        session.send(SC_DUP_STRESS_TRACE{.end_time = run.endsAt, .is_first = run.firstClear ? 0 : 1});
    }
    void onPass(Dungeons& dungeons, Session& session, DupRun& run) const override {
        std::int64_t& best = dungeons.savesOf(*session.character).number(run.dupId, StagePanels::STARS);
        best = std::max<std::int64_t>(best, starsOf(run.passedAt - run.startedAt));
    }
    /// The result window fills its star bar from the report's time.
    void sendReport(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        session.send(SC_DUP_REPORT{.dup_id = run.dupId,
                                   .pass_time = starsOf(run.passedAt - run.startedAt),
                                   .award_list = Dungeons::awardGroupsOf(run)});
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<StagePanels>().sendStressPanel(session);
    }
};

class TowerKind : public DupKind {
public:
    /// Only the day's next floor is fought: those below it are swept, those above wait for it.
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        return dungeons.server().topic<StagePanels>().nextTowerFloor(session) == row.id ? 0
                                                                                        : Dungeons::PreviousStageFirst;
    }
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        session.send(SC_DUP_STRESS2_TRACE{.end_time = run.endsAt, .is_first = run.passed ? 1 : 0});
    }
    void onPass(Dungeons& dungeons, Session& session, DupRun& run) const override {
        dungeons.server().topic<StagePanels>().markClimbedToday(session, run.dupId);
    }
    /// The panel follows the report: the result window reads from the floor's entry whether this was its first pass.
    void sendReport(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        DupKind::sendReport(dungeons, session, run);
        dungeons.server().topic<StagePanels>().sendTowerPanel(session);
    }
    std::vector<DupSweepRecord> sweep(Dungeons& dungeons, Session& session, int /*dupId*/) const override {
        return dungeons.server().topic<StagePanels>().sweepTower(session);
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<StagePanels>().sendTowerPanel(session);
    }
};

class LimitKind : public DupKind {
public:
    /// The stages are fought only in the limit dungeon's open phase of a running activity cycle; a passed stage may
    /// be fought again, but for a chest, which opens once.
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        if (!dungeons.server().topic<Cycles>().isKindOpen(LoopActivityDefine::TypeLimitDup))
            return Dungeons::OutsideItsActivity;
        return dungeons.server().topic<StagePanels>().isChestAgain(session, row.id) ? Dungeons::NotOpenToHim : 0;
    }
    void sendTrace(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        session.send(
            SC_DUP_LIMIT_TRACE{.start_time = run.startedAt, .end_time = run.endsAt, .is_first = run.passed ? 1 : 0});
        session.send(
            SC_DUP_LIMIT_BUFF_OVERLYING{StagePanels::buffStacks(dungeons.server().wholeNow() - run.startedAt)});
    }
    void onEnter(Dungeons& /*dungeons*/, Session& session, DupRun& /*run*/) const override {
        session.send(SC_DUP_LIMIT_BOSS_WARN{});
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<StagePanels>().sendLimitPanel(session);
    }
};

/// The guide boss's gravestone boss is dead from the start and comes back after this long.
constexpr int GRAVE_RETURN_SECONDS = 120;
constexpr std::int64_t GUIDE_BOSS_HP = 100;

class GuideKind : public DupKind {
public:
    /// The guide shows the boss family once: cleared, it is not fought for its awards again.
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        return dungeons.savesOf(*session.character).hasCleared(row.id) ? Dungeons::NotOpenToHim : 0;
    }
    /// The guide boss, then the boss family's other bosses, dead and coming back a while after the run began.
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        SC_BSFAMILY_INFOS infos;
        const auto& monsters = run.row->mission_list.front().mon_list;
        const int guideBoss = monsters.empty() ? 0 : monsters.front().key;
        const bool bossDown = run.passed || run.killed.contains(guideBoss);
        infos.list.push_back({.tid = guideBoss, .state = bossDown ? 1 : 0, .time = run.endsAt});
        // The others are those of the boss family's first floor, as its trace lists them.
        const auto& bosses = ConfigManager::getBossFamilyConfig();
        const int firstFloor = bosses.empty() ? 0 : bosses.begin()->map_id;
        for (const BossFamilyConfigRow& boss : bosses) {
            if (boss.map_id != firstFloor || boss.tid == guideBoss) continue;
            infos.list.push_back({.tid = boss.tid, .state = 1, .time = run.startedAt + GRAVE_RETURN_SECONDS});
        }
        if (run.passed) infos.award_list = Dungeons::awardGroupsOf(run);
        session.send(infos);
        session.send(SC_BSFAMILY_HP{.cur_hp = bossDown ? 0 : GUIDE_BOSS_HP, .max_hp = GUIDE_BOSS_HP});
    }
};

}  // namespace

const DupKind& stressKind() {
    static const StressKind kind;
    return kind;
}

const DupKind& towerKind() {
    static const TowerKind kind;
    return kind;
}

const DupKind& limitKind() {
    static const LimitKind kind;
    return kind;
}

const DupKind& guideKind() {
    static const GuideKind kind;
    return kind;
}

}  // namespace dev
