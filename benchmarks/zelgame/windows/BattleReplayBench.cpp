// A long battle report from the development server's simulation, both camps full with their benches, played on the
// battle screen to its end with a stepped clock: the seconds of replay against the seconds taken, and the memory
// that many replays on the open screen leave behind.
#include <fstream>
#include <string_view>

#include "Bench.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "platform/base/Guard.h"
#include "support/InGame.h"
#include "zelgame/petFight/PetFightController.h"

namespace {

constexpr double REPLAY_FRAME = 1.0 / 60;
constexpr std::size_t LONG_REPORT_ACTIONS = 300;
constexpr double LONGEST_REPLAY_SECONDS = 3600;

double replayResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmRSS:" && status >> kilobytes) return kilobytes / 1024;
    }
    fail("the system does not report the process's memory");
}

PetRecord benchPet(int tid, int awaken) {
    return {.id = std::to_string(tid),
            .tid = tid,
            .name = "宠",
            .level = 60,
            .star = 4,
            .dress = 4100 + (tid - 101) % 8 * 10,
            .awaken_lv = awaken};
}

dev::SimCamp fullCamp(const std::string& name) {
    dev::SimCamp camp{.playerName = name, .formation = 1, .furyInit = 50};
    const int places[] = {4, 0, 2, 6, 8};
    for (int i = 0; i < 5; ++i) camp.members.push_back(dev::BattleCamps::ofPet(benchPet(101 + i, i == 1), places[i]));
    camp.bench = {dev::BattleCamps::ofPet(benchPet(106, 0), 0), dev::BattleCamps::ofPet(benchPet(107, 0), 0)};
    // Enough health that the fight lasts all its rounds.
    for (auto* group : {&camp.members, &camp.bench}) {
        for (dev::SimFighter& fighter : *group) fighter.member.hp_init = fighter.member.hp_max *= 40;
    }
    return camp;
}

/// The simulation's report, its actions repeated round on round up to the length.
PetBattleReport longReport() {
    PetBattleReport report = dev::BattleSimulator::fight(1, fullCamp("甲"), fullCamp("乙"));
    const auto once = report.action_list;
    for (int pass = 1; report.action_list.size() < LONG_REPORT_ACTIONS; ++pass) {
        for (BattleAction action : once) {
            if (!action.entrance_member.empty() || action.shape_change != 0) continue;
            action.round += pass * dev::BattleSimulator::MAX_ROUNDS;
            report.action_list.push_back(action);
        }
    }
    return report;
}

class BenchBattles : public InGame {
public:
    BenchBattles() { InGame::SetUp(); }

    /// The seconds of replay that a report takes. Its end is heard after the call, since starting it on the open
    /// screen ends the replay that was showing there.
    double play(const PetBattleReport& report) {
        _hasEnded = false;
        PetFightController::get().playPetBattleThen(report, FightSetup::pvp(),
                                                    {&_listener, [this] { _hasEnded = true; }});
        double replayed = 0;
        while (!_hasEnded) {
            step(REPLAY_FRAME);
            replayed += REPLAY_FRAME;
            ensure(replayed < LONGEST_REPLAY_SECONDS, "the replay does not end");
        }
        return replayed;
    }

private:
    void TestBody() override {}

    Owner _listener;
    bool _hasEnded = false;
};

}  // namespace

BENCH_FIGURE(battle_replay_speedup, bench::atLeast(50)) {
    BenchBattles battles;
    const PetBattleReport report = longReport();
    double replayed = 0;
    const double taken = bench::millisecondsOf([&] { replayed = battles.play(report); }) / 1000;
    return replayed / taken;
}

BENCH_FIGURE(battle_replay_memory_growth, bench::atMost(1.05)) {
    BenchBattles battles;
    const PetBattleReport report = longReport();
    for (int i = 0; i < 5; ++i) battles.play(report);
    const double early = replayResidentMb();
    for (int i = 0; i < 45; ++i) battles.play(report);
    return replayResidentMb() / early;
}
