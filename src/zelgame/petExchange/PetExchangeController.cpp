/*
 * Opens the exchange window, sends one exchange at a time and passes bag changes to the model. A
 * latch links the request to its answer: reqExchange takes it, onExchangeReturn releases it.
 */
#include "zelgame/petExchange/PetExchangeController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/DrawProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"

PetExchangeController::PetExchangeController() {
    guardRequests(_exchanging, {CS_BEAUTY_BOX_EXCHANGE::ID});
}

void PetExchangeController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetExchangeController::onBagRefresh);
}

// A refresh without a packet becomes an empty list, on which the model does nothing.
void PetExchangeController::onBagRefresh(const Event::BagRefresh& change) {
    getModel().bagUpdateHandler(change.packet ? change.packet->updates : std::vector<ItemRecord>{});
}

Ptr<BaseView> PetExchangeController::openView(std::optional<int> cardItemTid, std::optional<int> tab, bool reopenDraw) {
    return game().ui().open<PetExchangeMasterView>(cardItemTid, tab, reopenDraw);
}

void PetExchangeController::reqExchange(const PetExchangeVo& entry) {
    // While the latch is held nothing is sent and no message is shown.
    if (!_exchanging.take()) return;
    sendNetMsg(CS_BEAUTY_BOX_EXCHANGE{.id = entry.id, .count = 1});
}

void PetExchangeController::onExchangeReturn(const SC_BEAUTY_BOX_EXCHANGE_RETURN& /*packet*/) {
    _exchanging.release();
}
