/*
 * Opens the loft's class tabs, follows each tab change with a new background and the matching
 * pets, and can lead back to the draw on closing.
 */
#include "zelgame/petTalentLoft/view/PetTalentLoftMasterView.h"

#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"
#include "zelgame/petTalentLoft/model/constData/PetTalentLoftConst.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftView.h"

void PetTalentLoftMasterView::active(bool reopenDraw) {
    setTitleImg("img_beautylotteryviewtitlenameupgrade.png");
    _reopenDraw = reopenDraw;
    registerCloseCallback({whileOpen(), [this] { closeToTheDraw(); }});
    FullScreenMasterRosterView::active();
}

RosterTabList PetTalentLoftMasterView::getRosterTabs() {
    return PetTalentLoftConst::TAB_LIST();
}

void PetTalentLoftMasterView::onRefreshCallback(int tab, const ViewArg& /*argument*/) {
    const auto& rows = PetTalentLoftController::getModel().getPetList(tab);
    // A class without rows keeps the background that was there; otherwise the first row's picture
    // stands for the whole class.
    if (!rows.empty()) setBgImg("jpg/" + rows.front()->background_img);
    if (auto* const page = dynamic_cast<PetTalentLoftView*>(getCurrentUI().get())) page->showClass(tab);
}

void PetTalentLoftMasterView::closeToTheDraw() {
    // Read before close(), so that the view's own fields are not touched after closing.
    const bool reopen = _reopenDraw;
    close();
    if (reopen) BeautyLotteryController::get().openBeautyLotteryView();
}
