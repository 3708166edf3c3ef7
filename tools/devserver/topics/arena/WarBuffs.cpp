#include "devserver/topics/arena/WarBuffs.h"

#include <array>

#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/PlayerBuffs.h"

namespace dev {
namespace {

// Rows of `buff_data` that the war buff list shows.
constexpr std::array ARENA_WAR_BUFFS{61101, 61102};

}  // namespace

WarBuffs::WarBuffs(Server& server) : Topic(server) {
    addGmCommands();
}

void WarBuffs::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("竞技", "获得竞技场的战斗增益", "warbuff", [this](Session& session, const Gm::Arguments&) {
        for (const int buffId : ARENA_WAR_BUFFS) _server.topic<PlayerBuffs>().give(session, buffId);
    });
}

}  // namespace dev
