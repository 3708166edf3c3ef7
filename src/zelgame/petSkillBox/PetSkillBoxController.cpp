/*
 * Links the server's skill box and stone shop packets with the model and the windows. Requests go
 * out at game start, at a system reset, when the function opens, and when a window is opened while
 * its data is still empty. Answers are written to the model first and then, for openings and the
 * shop, announced by an event, so that listeners find the new state. Buying and opening each pass
 * a latch that is taken before sending and released by the answer.
 */
#include "zelgame/petSkillBox/PetSkillBoxController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/PetProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/petSkillBox/PetSkillBoxEvents.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSettingTipsView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSuccessView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/petSkillBox/view/PetSkillStoneShopView.h"

namespace {

/// Every offer's buy shares one latch, and every box's opening another.
constexpr std::int64_t ANY_OFFER = 0;

// With tellWhyNot false the check is silent, for requests the player did not ask for; the window
// openers pass true so that a press on a locked function is explained.
bool isBoxFuncOpen(bool tellWhyNot) {
    return FuncOpenController::get().isFuncOpen(FuncId::PetSkillBox, tellWhyNot);
}

}  // namespace

PetSkillBoxController::PetSkillBoxController() {
    // Each latch is tied to the id of the packet it guards, so an id given here must be that of
    // the packet sent after taking the latch.
    guardRequests(_buying, {CS_PET_XINFA_STONE_SHOP_BUY::ID});
    guardRequests(_opening, {CS_PET_XINFA_BOX_OPEN::ID});
}

void PetSkillBoxController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::SystemReset>(&PetSkillBoxController::requestWhenOpen);
    addGlobalEventHandler(&PetSkillBoxController::onNewFuncOpen);
    addGlobalEventHandler(&PetSkillBoxController::onDepotUpdate);
    addGlobalEventHandler<Event::PetXFDecomposeSucc>([] { getModel().resetWarehouseSkillData(); });
    addGlobalEventHandler<Event::BagRefresh>(
        [](const Event::BagRefresh& change) { getModel().onKeyCntUpdateHandler(change); });
    // A refused purchase never comes back as offers, so the next shop answer must not play it.
    addGlobalEventHandler<Event::PetRequestRefused>([](const Event::PetRequestRefused& refused) {
        if (refused.packetId == CS_PET_XINFA_STONE_SHOP_BUY::ID) getModel()._itemIndex = 0;
    });
}

void PetSkillBoxController::gameStartCallback() {
    requestWhenOpen();
}

// Nothing is sent while the function is still locked; onNewFuncOpen makes up for it once the
// function opens.
void PetSkillBoxController::requestWhenOpen() {
    if (isBoxFuncOpen(false)) requestViewData();
}

void PetSkillBoxController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    if (event.funcId == FuncId::PetSkillBox) requestViewData();
}

void PetSkillBoxController::onDepotUpdate(const Event::PetSkillDepotUpdate& event) {
    // Single changes are applied just when the box window is open and the event carries them. In
    // the other cases, such as changes arriving with the window closed, the warehouse data is
    // reset as a whole.
    if (game().ui().findView<PetSkillBoxView>() && event.changes) {
        getModel().updateWarehouseSkillData(*event.changes);
    } else {
        getModel().resetWarehouseSkillData();
    }
}

void PetSkillBoxController::openEnter(SkillBoxOpening params) {
    if (!isBoxFuncOpen(true)) return;
    // Functions that a jump of several levels opened together announce no opening of their own.
    if (getModel().getBoxDataList().empty()) requestViewData();
    // The window opens without waiting for the answer to the request above, so it must cope with
    // an empty box list at first.
    game().ui().open<PetSkillBoxView>(params);
}

void PetSkillBoxController::closePetSkillBoxView() {
    game().ui().close<PetSkillBoxView>();
}

// As with the box window, an empty offer list triggers a request and the shop opens at once; its
// offers then arrive with UpdateStoneShopView.
void PetSkillBoxController::openStoneShopView() {
    if (!isBoxFuncOpen(true)) return;
    if (getModel().getStoneShopDataList().empty()) requestStoneShopInfo();
    game().ui().open<PetSkillStoneShopView>();
}

void PetSkillBoxController::closeStoneShopView() {
    game().ui().close<PetSkillStoneShopView>();
}

void PetSkillBoxController::openPetSkillGainView(const RewardRecord& skillData, Callback<> callBack) {
    game().ui().open<PetSkillGainView>(skillData, std::move(callBack));
}

void PetSkillBoxController::openPetSkillPartGainView(Callback<> callBack) {
    game().ui().open<PetSkillPartGainView>(std::move(callBack));
}

void PetSkillBoxController::closePetSkillGainView() {
    game().ui().close<PetSkillGainView>();
}

void PetSkillBoxController::OpenPetSkillBoxSettingTipsView() {
    game().ui().open<PetSkillBoxSettingTipsView>();
}

void PetSkillBoxController::openPetSkillBoxSuccessView() {
    game().ui().open<PetSkillBoxSuccessView>();
}

void PetSkillBoxController::requestViewData() {
    requestPetSkillBoxViewInfo();
    requestStoneShopInfo();
}

void PetSkillBoxController::requestPetSkillBoxViewInfo() {
    sendNetMsg(CS_PET_XINFA_BOX_PANEL{});
}

// Returns false, with nothing sent, while an earlier opening is unanswered. The key is the same
// for all box types, so a second call with another openType is held back too. Callers can use the
// result to tell whether an answer is to be expected.
bool PetSkillBoxController::requestOpenSkillBox(int openType) {
    if (!_opening.take(ANY_OFFER)) return false;
    sendNetMsg(CS_PET_XINFA_BOX_OPEN{.open_type = openType});
    return true;
}

void PetSkillBoxController::requestStoneShopInfo() {
    sendNetMsg(CS_PET_XINFA_STONE_SHOP_INFO{});
}

// Works like requestOpenSkillBox, with a latch of its own: a buy of offer 2 is refused while one
// of offer 1 is pending, but a box can still be opened meanwhile.
bool PetSkillBoxController::requestBuyStoneItem(int offerId) {
    if (!_buying.take(ANY_OFFER)) return false;
    sendNetMsg(CS_PET_XINFA_STONE_SHOP_BUY{.id = offerId});
    return true;
}

void PetSkillBoxController::requestSuperOpenInfo(const std::vector<int>& colors) {
    sendNetMsg(CS_PET_XINFA_BOX_SUPER_OPEN{.colors = colors});
}

void PetSkillBoxController::onPetSkillBoxPanel(const SC_PET_XINFA_BOX_PANEL& packet) {
    getModel().updateSkillBoxViewData(packet);
}

void PetSkillBoxController::onPetSkillBoxOpen(const SC_PET_XINFA_BOX_OPEN& packet) {
    // The latch is released before the event is fired, so a listener of SkillBoxOpened may ask for
    // the next opening straight away. The model is updated in between, so that listener also reads
    // the state after this opening.
    _opening.releaseAll();
    getModel().updateSkillBoxOpenData(packet);
    fireGlobalEvent(Event::SkillBoxOpened{.boxIdx = packet.box_index,
                                          .skillChip = packet.chips,
                                          .skillData = packet.award,
                                          .isNewbie = packet.is_newbie});
}

// This answer and the one to a purchase both carry the stone count and the full offers, and so
// share one model update and one event. The buying latch is left alone here, because a plain
// refresh may arrive while a purchase is still pending.
void PetSkillBoxController::onPetSkillStoneShopInfo(const SC_PET_XINFA_STONE_SHOP_INFO& packet) {
    getModel().updateStoneShopData(packet.stone_count, packet.offers);
    fireGlobalEvent(Event::UpdateStoneShopView{});
}

void PetSkillBoxController::onPetSkillStoneShopBuy(const SC_PET_XINFA_STONE_SHOP_BUY& packet) {
    // Releasing comes first, so that a view redrawn by the event below can already send the next
    // purchase.
    _buying.releaseAll();
    getModel().updateStoneShopData(packet.stone_count, packet.offers);
    fireGlobalEvent(Event::UpdateStoneShopView{});
}

void PetSkillBoxController::onPetOnekeyInlay(const SC_PET_ONEKEY_INLAY& packet) {
    getModel().updateInlayData(packet.inlays);
}

// The gains travel in the event itself, so listeners need not work them out from the model's new
// totals.
void PetSkillBoxController::onSCPetXinfaBoxSuperOpen(const SC_PET_XINFA_BOX_SUPER_OPEN& packet) {
    getModel().updateSkillBoxSuperOpenData(packet);
    fireGlobalEvent(Event::SkillBoxSuperOpened{packet.xinfa_list, packet.add_xinfa_exp, packet.add_xinfa_chip});
}
