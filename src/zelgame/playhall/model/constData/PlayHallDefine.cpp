/*
 * Builds the hall window's list of pages, each with its page name, its title and, where it has
 * them, a red-dot test and the function that opens it.
 */
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

#include "core/utils/Lang.h"
#include "texts/playhall.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"

namespace PlayHallDefine {

TabList getTabList() {
    // The list is made anew on each call, and the red-dot tests ask the model only when they are
    // called, so a kept list still gives current answers.
    return {
        {.id = RiChang,
         .pageName = "DailyTabView",
         .tabName = lang(text::HallTabDaily),
         .showRedDot = [] { return PlayHallController::getModel().checkIsRedOnTabRiChang(); }},
        {.id = TimeTable, .pageName = "TimeTableView", .tabName = lang(text::HallTabTimeTable)},
        {.id = BattleField,
         .pageName = "BattleFieldTabView",
         .tabName = lang(text::HallTabBattleField),
         .showRedDot = [] { return PlayHallController::getModel().checkIsRedOnTabBattleField(); },
         .isOpen = FuncId::PlayHall_BFTab},
    };
}

}  // namespace PlayHallDefine
