// The guilds' territory war against the development server, over real sockets and with bots: the client's copy of
// the war, and the moves of the server's clock and of the windows that its tests share.
#pragma once

#include <chrono>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "live/support/Playing.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/tip/view/TipDialogView.h"

class AtTerritoryWar : public AgainstServer {
protected:
    AtTerritoryWar() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    static AreaWarModel& war() { return AreaWarController::getModel(); }
    static bool stateIs(int territory, AreaWarConst::AreaState state) {
        return war().hasArea(territory) && war().getArea(territory).state == static_cast<int>(state);
    }
    /// The clock jumps to the next stationing: the challengers stand on the even territories.
    void station() {
        gm("warstation");
        advanceUntil([] { return stateIs(2, AreaWarConst::AreaState::Station); });
    }
    /// The clock jumps to the battle, after the stationing where it has not begun.
    void startTheWar() {
        if (!stateIs(2, AreaWarConst::AreaState::Station)) station();
        gm("warstart");
        advanceUntil([] { return stateIs(1, AreaWarConst::AreaState::Fight); });
    }
    /// The hall's start notice of the war stands over the windows until the player sends it away.
    void dismissNotice() {
        if (game().ui().isOpened<ActivityNoticeView>()) click("btnClose");
        step();
    }
    /// Walks to the tank keeper of the player's camp, whose talk opens the tank exchange.
    void walkToTheKeeper() {
        SceneController::get().playerGotoNpc(0, war().getNpcID());
        advanceUntil([] { return game().ui().isOpened<AreaWarExchangeView>(); });
    }
    /// Says yes to the confirmation that comes up.
    void confirm() {
        using namespace std::chrono_literals;
        advanceUntil([] { return game().ui().isOpened<TipDialogView>(); });
        click("btn_sure");
        advance(0.2s);
    }
};
