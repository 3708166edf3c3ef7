#include "devserver/topics/petFight/BattleReports.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/server/SavedFile.h"
#include "platform/base/Guard.h"
#include "texts/common.h"

namespace dev {
namespace {

/// Report ids start from the server's start time, so that a restart does not hand out an old id again.
constexpr std::int64_t IDS_PER_SECOND = 1000;
const std::string REPORTS_FILE = "pet_battles.store";

}  // namespace

BattleReports::BattleReports(Server& server) : Topic(server) {
    server.on(this, &BattleReports::onLook);
    _lastId = server.wholeNow() * IDS_PER_SECOND;
    load();
}

PetBattleReport BattleReports::fight(const SimCamp& attackers, const SimCamp& defenders, int fightType, int argument) {
    const PetBattleReport report = BattleSimulator::fight(++_lastId, attackers, defenders);
    const bool attackersWon = report.result == 1;
    _kept[report.id] = {.report = report,
                        .args = {fightType, argument},
                        .names = {attackersWon ? attackers.playerName : defenders.playerName,
                                  attackersWon ? defenders.playerName : attackers.playerName}};
    // Ids only grow, so the first is the oldest.
    while (_kept.size() > KEPT_REPORTS) _kept.erase(_kept.begin());
    return report;
}

Ptr<const SC_LOOK_PET_BATTLE_REPORT> BattleReports::find(std::int64_t reportId) const {
    const auto found = _kept.find(reportId);
    return found != _kept.end() ? &found->second : nullptr;
}

void BattleReports::onLook(Session& session, const CS_LOOK_PET_BATTLE_REPORT& request) {
    const auto kept = find(request.report_id);
    // Only the latest reports are kept: an older one has gone, and the player who asks for it is told so.
    if (!kept) return session.refuse(CS_LOOK_PET_BATTLE_REPORT::ID, text::ItemExpired);
    session.send(*kept);
}

void BattleReports::load() {
    SavedFile::load(_server.options().dataFolder, REPORTS_FILE, [this](const nlohmann::json& saved) {
        std::map<std::int64_t, SC_LOOK_PET_BATTLE_REPORT> kept;
        for (const auto& entry : saved.at("reports")) {
            auto look = SavedFile::unpacked<SC_LOOK_PET_BATTLE_REPORT>(entry);
            kept[look.report.id] = std::move(look);
        }
        _kept = std::move(kept);
        _lastId = std::max(_lastId, saved.at("lastId").get<std::int64_t>());
    });
}

void BattleReports::save() const {
    auto reports = nlohmann::json::array();
    for (const auto& [id, look] : _kept) reports.push_back(SavedFile::packed(look));
    SavedFile::save(_server.options().dataFolder, REPORTS_FILE, {{"lastId", _lastId}, {"reports", reports}});
}

}  // namespace dev
