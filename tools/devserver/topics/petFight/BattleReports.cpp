#include "devserver/topics/petFight/BattleReports.h"

#include "platform/base/Log.h"

namespace dev {
namespace {

/// Report ids start from the server's start time, so that a restart does not hand out an old id again.
constexpr std::int64_t IDS_PER_SECOND = 1000;

}  // namespace

BattleReports::BattleReports(Server& server) : Topic(server) {
    server.on(this, &BattleReports::onLook);
    _lastId = server.wholeNow() * IDS_PER_SECOND;
}

PetBattleReport BattleReports::fight(const SimCamp& attackers, const SimCamp& defenders, int fightType, int argument) {
    const PetBattleReport report = BattleSimulator::fight(++_lastId, attackers, defenders);
    const bool attackersWon = report.result == 1;
    _kept[report.id] = {.report = report,
                        .args = {fightType, argument},
                        .names = {attackersWon ? attackers.playerName : defenders.playerName,
                                  attackersWon ? defenders.playerName : attackers.playerName}};
    return report;
}

Ptr<const SC_LOOK_PET_BATTLE_REPORT> BattleReports::find(std::int64_t reportId) const {
    const auto found = _kept.find(reportId);
    return found != _kept.end() ? &found->second : nullptr;
}

void BattleReports::onLook(Session& session, const CS_LOOK_PET_BATTLE_REPORT& request) {
    const auto kept = find(request.report_id);
    if (!kept) return log_warn("no battle report {} is kept", request.report_id);
    session.send(*kept);
}

}  // namespace dev
