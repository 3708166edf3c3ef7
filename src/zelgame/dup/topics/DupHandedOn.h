// Packets that arrive with the dungeons but belong to the companion dungeon, handed on as they are.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/DupProtocol.h"

class DupHandedOn : public Topic<DupHandedOn> {
public:
    void onSCTurnBaseMainPanel(const SC_TURN_BASE_MAIN_PANEL& packet);
    void onSCFightResult(const SC_FIGHT_RESULT& packet);
    void onSCAutoFightPanel(const SC_AUTO_FIGHT_PANEL& packet);
    void onSCAutoFightUpdateNextMidx(const SC_AUTO_FIGHT_UPDATE_NEXT_MIDX& packet);
    void onSCAutoFightFinish(const SC_AUTO_FIGHT_FINISH& packet);
    void onSCResetMidx(const SC_RESET_MIDX& packet);
};
