// The pool from which players draw skill experience: a few free draws a day, paid draws whose price rises with each
// one, and crit windows, opened by a game master, in which a number of draws yield more.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetSkillPool : public Topic {
public:
    explicit PetSkillPool(Server& server);

private:
    struct State;

    void onPanel(Session& session, const CS_PET_SKILL_EXP_POOL_PANEL&);
    void onDraw(Session& session, const CS_PET_SKILL_EXP_POOL_GET& request);
    void openCritWindow(Session& session, int kind, int seconds, int draws);

    /// The character's pool, with the counts of an earlier day cleared.
    State stateOf(Session& session);
    SC_PET_SKILL_EXP_POOL_PANEL panelOf(Session& session);
    bool payForDraw(Session& session, const State& state);
};

}  // namespace dev
