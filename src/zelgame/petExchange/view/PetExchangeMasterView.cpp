/*
 * Chooses the opening tab, and on each change of tab clears that class's red dot, swaps the
 * background and has the page show the class.
 */
#include "zelgame/petExchange/view/PetExchangeMasterView.h"

#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petExchange/model/constData/PetExchangeDefine.h"
#include "zelgame/petExchange/view/PetExchangeView.h"

void PetExchangeMasterView::active(std::optional<int> cardItemTid, std::optional<int> tab, bool reopenDraw) {
    setTitleImg("img_beautylotteryviewtitlenameexchange.png");
    // Stored before the base class's active, since onRefreshCallback reads it when a tab opens.
    _cardItemTid = cardItemTid;
    _reopenDraw = reopenDraw;
    if (cardItemTid) {
        if (const auto class_ = PetExchangeController::getModel().getTabClass(*cardItemTid)) tab = class_;
    }
    registerCloseCallback({whileOpen(), [this] { closeToTheDraw(); }});
    FullScreenMasterRosterView::active();
    // A tab that can't be opened falls back to the first; with no tab asked for, the base class's
    // choice stands.
    if (tab && !openTabViewByIndex(*tab)) openTabViewByIndex(PetExchangeDefine::TAB_INDEX_SDMR);
}

RosterTabList PetExchangeMasterView::getRosterTabs() {
    return PetExchangeDefine::TAB_LIST();
}

void PetExchangeMasterView::onRefreshCallback(int tab, const ViewArg& /*argument*/) {
    // Lowered before showRedDot, so the redraw already leaves this tab's dot out.
    PetExchangeController::getModel().disableTabRedPtFlag(tab);
    showRedDot();
    setBgImg(std::string("jpg/") + PetExchangeDefine::backgroundOf(tab));
    if (auto* const page = dynamic_cast<PetExchangeView*>(getCurrentUI().get())) page->showClass(tab, _cardItemTid);
}

void PetExchangeMasterView::closeToTheDraw() {
    // Copied first, so nothing is read from the view once it has been closed.
    const bool reopen = _reopenDraw;
    close();
    if (reopen) BeautyLotteryController::get().openBeautyLotteryView();
}
