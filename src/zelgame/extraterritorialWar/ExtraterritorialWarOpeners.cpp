// The field's windows. Each opens only when it is not open already; the field's own entry asks for its function.
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/view/ChooseDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialMonsterMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskTraceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

// When the window is already open the arguments are dropped: a second call with returnsToMain set
// to true does not change a window opened with false.
template <class View, class... Args>
void openOnce(Args&&... args) {
    if (!game().ui().isOpened<View>()) game().ui().open<View>(std::forward<Args>(args)...);
}

}  // namespace

// Null means that no window was opened by this call, not that none is showing: it comes back
// inside a dungeon, while the function is locked, and when the window is already open. The dungeon
// check comes first, so there the player reads only that message and not the reason for a lock.
Ptr<BaseView> ExtraterritorialWarController::openMainView() {
    if (MapTypeUtil::isInDup()) {
        TipController::get().showMsgOnNode(lang(text::NotInsideDungeon));
        return nullptr;
    }
    if (!isFunctionOpen(true) || game().ui().isOpened<ExtraterritorialWarMainView>()) return nullptr;
    return game().ui().open<ExtraterritorialWarMainView>();
}

void ExtraterritorialWarController::closeExtraterritorialWarView() {
    game().ui().close<ExtraterritorialWarMainView>();
}

void ExtraterritorialWarController::openExtraterritorialMonsterMainView(bool returnsToMain) {
    openOnce<ExtraterritorialMonsterMainView>(returnsToMain);
}

void ExtraterritorialWarController::openExtraterritorialTaskMainView(bool returnsToMain) {
    openOnce<ExtraterritorialTaskMainView>(returnsToMain);
}

void ExtraterritorialWarController::openExtraterritorialBossMainView(bool returnsToMain) {
    openOnce<ExtraterritorialBossMainView>(returnsToMain);
}

void ExtraterritorialWarController::openExtraterritorialDupMainView(bool returnsToMain) {
    openOnce<ExtraterritorialDupMainView>(returnsToMain);
}

void ExtraterritorialWarController::openExtraterritorialBossEntranceView() {
    openOnce<ExtraterritorialBossEntranceView>();
}

void ExtraterritorialWarController::openExtraterritorialDupEntranceView(int dupId) {
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    // An unknown dungeon stops before its entrance is marked as opened.
    if (!point) return log_warn("extraterritorial field: no entrance for dungeon {}", dupId);
    // The mark is set for the dungeon asked for, before the choice of window, so it applies to the
    // chooser and the single entrance alike.
    getModel().dupVo().setEntranceViewOpenState(dupId, true);
    // Dungeons of this group share the chooser, which is given the requested dungeon; the others
    // get their own entrance window.
    if (point->dup_group == ExtraterritorialWarDefine::lingyu) {
        game().ui().open<ChooseDupEntranceView>(dupId);
        return;
    }
    openOnce<ExtraterritorialDupEntranceView>(dupId);
}

void ExtraterritorialWarController::openExtraterritorialWarTraceView() {
    // The page is read before it is put back to showDup, so a choice made on entering serves one
    // opening. If an entry chose another page, the first call shows that page and the next one
    // shows showDup.
    const int page = getModel().getEnterWarBehaviorType();
    getModel().setEnterWarBehaviorType(ExtraterritorialWarDefine::showDup);
    HudController::get().showTraceView(viewName<ExtraterritorialTaskTraceView>(), page);
}
