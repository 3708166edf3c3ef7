/*
 * Fills the windows for a won and a lost arena fight and wires their buttons. The winning window
 * compares the new rank with the one cached in the model, while the losing one just states the
 * rank in the result. OK closes the battle screen and then the window; the shop button leaves both
 * open; the losing window's growth buttons open the advised page first and then close both.
 */
#include "zelgame/petPVP/view/PetPVPResultViews.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/petPVP.h"
#include "zelgame/common/PetGrowthAdvice.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

// The values are passed to setState of the rank part, so they must match the order of its states.
enum RankLabels { Changed = 0, Unchanged = 1 };

void openFameShop() {
    ShopController::get().openEnter(ShopDefine::ViewTab::Fame);
}

}  // namespace

void PetPVPSuccessView::bindAllEvents() {
    bindEvent(_ui.btnOk, [this] {
        PetFightController::get().closeFightView();
        close();
    });
    bindEvent(_ui.btnShop, openFameShop);
}

void PetPVPSuccessView::active(const PetPVPFightResult& result) {
    _ui.labTips->setVisible(false);
    // The cache has to hold the rank from before the fight when this runs, or no rise would be
    // seen. A smaller number is a better place: 20 to 15 is a rise, 20 to 20 is not. A cached 0
    // counts as having had no rank, so a first place of 50 is a rise too, shown as starting from
    // 0.
    const int before = PetPVPController::getModel().getRankCache();
    const bool rose = result.rank < before || before == 0;
    _ui.scRank->setState(rose ? Changed : Unchanged);
    if (rose) {
        _ui.scRank.labChange->setText(lang(text::RankRoseTo));
        _ui.scRank.labRank->setText(std::to_string(before));
        UIUtil::labelAddChangeTo(_ui.scRank.labRank, result.rank);
    } else {
        _ui.scRank.labNoChange->setText(lang(text::RankUnchanged));
    }
    _ui.wtFame.labFame->setText(std::to_string(result.fame));
}

void PetPVPDefeatView::bindAllEvents() {
    bindEvent(_ui.btnOk, [this] {
        PetFightController::get().closeFightView();
        close();
    });
    bindEvent(_ui.btnShop, openFameShop);
    bindEvent(_ui.btnEquip, [this] { advise(PetGrowthAdvice::Page::Equipment); });
    bindEvent(_ui.btnSkill, [this] { advise(PetGrowthAdvice::Page::Skill); });
    bindEvent(_ui.btnMerge, [this] { advise(PetGrowthAdvice::Page::Merge); });
}

void PetPVPDefeatView::advise(PetGrowthAdvice::Page page) {
    PetGrowthAdvice::open(page);
    PetFightController::get().closeFightView();
    close();
}

void PetPVPDefeatView::active(const PetPVPFightResult& result) {
    _ui.labTips->setText("<text align='center'>很遗憾挑战失败，您的排名仍旧是" +
                         Color::getOrangeTxt(std::to_string(result.rank)) + "</text>");
    _ui.wtFame.labFame->setText(std::to_string(result.fame));
}
