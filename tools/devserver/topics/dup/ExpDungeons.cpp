// The exp dungeon: waves that pay experience of the dungeon's own source for every kill, a boss wave announced
// before it comes, a wave on the next map to which the player is sent on, and a summary of the run's experience.
#include <algorithm>
#include <cmath>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/ExpBonuses.h"
#include "devserver/topics/pet/PetTraining.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Players.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {
namespace {

/// The source of experience that the client's exp trace counts.
constexpr int DUNGEON_SOURCE = 8;
constexpr std::int64_t EXP_A_LEVEL = 40;
/// Seconds a day that the exp dungeons may be fought.
constexpr std::int64_t SECONDS_A_DAY = 1800;

/// Seconds of the day's time in the exp dungeons that the player has left.
std::int64_t secondsLeftToday(Dungeons& dungeons, Session& session) {
    const std::int64_t used =
        dungeons.savesOf(*session.character).daily(DupSaves::kindKey(DupDefine::ExpType), "seconds");
    return std::max<std::int64_t>(0, SECONDS_A_DAY - used);
}

void payPet(Dungeons& dungeons, Session& session, std::int64_t gain) {
    const auto pet = Pets::fighting(session);
    if (!pet || !dungeons.server().topic<PetTraining>().gainExp(session, *pet, gain)) return;
    session.send(SC_PET_LEVEL_UP{.pet_id = pet->id, .level = pet->level, .exp = gain, .source = DUNGEON_SOURCE});
}

class ExpKind : public DupKind {
public:
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        session.send(SC_DUP_EXP_TRACE{
            .end_time = run.endsAt, .midx = run.missionIndex, .exp = run.expGained, .kill_mons = run.killsInAll});
    }

    /// A kill pays the player and the pet that fights beside him, more while a bonus buff is on.
    void onKill(Dungeons& dungeons, Session& session, DupRun& run, int tid) const override {
        const auto monster = conf(table::monster).find(tid);
        const std::int64_t base = EXP_A_LEVEL * (monster ? std::max(1, monster->level) : 1);
        const double rate = dungeons.server().topic<ExpBonuses>().rateOf(*session.character);
        const auto bonus = static_cast<std::int64_t>(std::floor(static_cast<double>(base) * rate));
        const std::int64_t gain = base + bonus;
        run.expGained += gain;
        run.expFromBuffs += bonus;
        dungeons.server().topic<Players>().addExp(session, gain, DUNGEON_SOURCE);
        payPet(dungeons, session, gain);
    }

    bool onWaveCleared(Dungeons& /*dungeons*/, Session& session, DupRun& run) const override {
        const DupMissionRecord& next = *run.mission();
        session.send(SC_DUP_EXP_NEXTWAVE{.is_boss = next.is_boss, .midx = run.missionIndex});
        const DupMissionRecord& before = run.row->mission_list.at(static_cast<std::size_t>(run.missionIndex - 2));
        if (next.map_id == before.map_id) return false;
        // The player walks through the map's exit, onto the next map of the copy.
        session.send(SC_DUP_CHANGE_MAP{});
        return true;
    }

    /// Once the day's runs are used up, what is left of the day's time lets the player in.
    bool mayRunPastItsRuns(Dungeons& dungeons, Session& session) const override {
        return secondsLeftToday(dungeons, session) > 0;
    }
    /// A run ends with the day's time; one that comes in on a run of the day when none of the time is left has its own.
    std::int64_t runSeconds(Dungeons& dungeons, Session& session, std::int64_t ownSeconds) const override {
        const std::int64_t left = secondsLeftToday(dungeons, session);
        return left > 0 ? std::min(ownSeconds, left) : ownSeconds;
    }

    /// A run uses the day's time in the dungeon, up to its end, and adds its experience, passed or not.
    void onEnd(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        DupSaves saves = dungeons.savesOf(*session.character);
        const int key = DupSaves::kindKey(run.type);
        const std::int64_t endedAt = run.passed ? run.passedAt : std::min(dungeons.server().wholeNow(), run.endsAt);
        saves.daily(key, "exp") += run.expGained;
        saves.daily(key, "seconds") += std::max<std::int64_t>(0, endedAt - run.startedAt);
        std::int64_t& best = saves.number("expBest");
        best = std::max(best, run.expGained);
    }

    void sendReport(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        session.send(
            SC_DUP_EXP_REPORT{.dup_id = run.dupId,
                              .pass_time = static_cast<int>(std::max<std::int64_t>(0, run.passedAt - run.startedAt)),
                              .total_exp = run.expGained,
                              .buff_exp = run.expFromBuffs});
    }

    void sendPanel(Dungeons& dungeons, Session& session) const override {
        DupSaves saves = dungeons.savesOf(*session.character);
        const DupRule& rule = *dupRuleOf(DupDefine::ExpType);
        const int key = DupSaves::kindKey(DupDefine::ExpType);
        session.send(SC_DUP_EXP_PANEL{.remain_time = static_cast<int>(secondsLeftToday(dungeons, session)),
                                      .remain_times = std::min(rule.dailyRuns, saves.runsToday(key)),
                                      .total_times = rule.dailyRuns,
                                      .today_exp = saves.daily(key, "exp"),
                                      .history_exp = saves.number("expBest")});
    }
};

}  // namespace

const DupKind& expKind() {
    static const ExpKind kind;
    return kind;
}

}  // namespace dev
