/*
 * Passes the server's unlock messages and the player's level changes on to FuncOpenModel, which
 * keeps the open set and runs the shows, and answers whether a function is open.
 */
#include "zelgame/funcOpen/FuncOpenController.h"

#include "core/utils/Lang.h"
#include "schema/function_open.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"

// Without an id the answer is false, and a closed function that has no row is refused silently,
// even with `tellsWhy`.
bool FuncOpenController::isFuncOpen(std::optional<int> funcId, bool tellsWhy) const {
    if (!funcId) return false;
    if (getModel().isFuncOpen(*funcId)) return true;
    if (const auto row = getModel().getFuncOpenCfg(*funcId); row && tellsWhy) {
        TipController::get().showMsgOnNode(lang(text::FunctionOpensAtLevel, row->open_level));
    }
    return false;
}

void FuncOpenController::onModuleOpenList(const std::vector<int>& funcIds) {
    getModel().initServerOpenList(funcIds);
}

void FuncOpenController::onNewModuleOpen(int funcId) {
    getModel().newFuncOpen(funcId);
}

void FuncOpenController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerLevelChange>([] { getModel().onPlayerLevelUp(); });
}

void FuncOpenController::backLogin() {
    getModel().dropWaitingShows();
    getModel().forgetOpenList();
}
