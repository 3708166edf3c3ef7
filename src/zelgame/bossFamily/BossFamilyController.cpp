#include "zelgame/bossFamily/BossFamilyController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

void BossFamilyController::openEnter() {
    openEnter(BossFamilyConst::ViewIndex::StressDup);
}

void BossFamilyController::openEnter(int page) {
    if (MapTypeUtil::isInDup()) return TipController::get().showMsgOnNode(lang(text::NotInsideDungeon));
    const auto tab = BossFamilyConst::tabOf(page);
    // A tab whose page is still to come opens nothing.
    if (!tab || !game().ui().hasView(tab->pageName)) return;
    if (!FuncOpenController::get().isFuncOpen(tab->funcId, true)) return;
    game().ui().open<BossFamilyMainView>(page);
}

void BossFamilyController::closeEnter() {
    game().ui().close<BossFamilyMainView>();
}

bool BossFamilyController::isInActivityTime() const {
    return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::BossFamily);
}
