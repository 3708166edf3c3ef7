/*
 * Opens the loft's window at a chosen tab and passes bag and pet gift changes on as red dot
 * updates. Its overall red dot is gathered from the tabs.
 */
#include "zelgame/petTalentLoft/PetTalentLoftController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/petTalentLoft/PetTalentLoftEvents.h"
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"
#include "zelgame/petTalentLoft/model/constData/PetTalentLoftConst.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftMasterView.h"

void PetTalentLoftController::addAllGlobalEventHandler() {
    // Either event sends the same three updates, so listeners work out their dots afresh.
    addGlobalEventHandler<Event::BagRefresh, Event::PetAcitveGift>([] {
        fireGlobalEvent(Event::UpdateMasterRosterRedDot{});
        fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
        fireGlobalEvent(Event::UpdatePetTalentLoftRedDot{});
    });
}

void PetTalentLoftController::openEnter(int tab, bool reopenDraw) {
    // The tab is chosen only if opening gave a window.
    if (const auto frame = game().ui().open<PetTalentLoftMasterView>(reopenDraw)) frame->openTabViewByIndex(tab);
}

bool PetTalentLoftController::isShowRedDotAll() const {
    for (const RosterTabEntry& tab : PetTalentLoftConst::TAB_LIST()) {
        // A tab without a red dot function is passed over; the first that shows one settles the
        // answer.
        if (tab.showRedDot && tab.showRedDot()) return true;
    }
    return false;
}
