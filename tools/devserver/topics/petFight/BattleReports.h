// The pet battles that the server has fought, kept by report id so that the client can replay them, the latest
// ones across restarts too.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetProtocol.h"

namespace dev {

class BattleReports : public Topic {
public:
    /// So many of the latest reports are kept; records older than them cannot be replayed.
    static constexpr std::size_t KEPT_REPORTS = 1000;

    explicit BattleReports(Server& server);
    ~BattleReports() override { save(); }

    /// Fights the two camps under a new report id and keeps the report, with the kind of fight, its argument and
    /// the names that its replay shows (the winner first).
    PetBattleReport fight(const SimCamp& attackers, const SimCamp& defenders, int fightType, int argument = 0);
    Ptr<const SC_LOOK_PET_BATTLE_REPORT> find(std::int64_t reportId) const;
    void save() const;

private:
    void onLook(Session& session, const CS_LOOK_PET_BATTLE_REPORT& request);
    void load();

    std::map<std::int64_t, SC_LOOK_PET_BATTLE_REPORT> _kept;
    std::int64_t _lastId = 0;
};

}  // namespace dev
