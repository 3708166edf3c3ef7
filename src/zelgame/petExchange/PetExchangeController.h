// The pet card exchange: its window's entry and the exchange request.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class BaseView;
class PetExchangeModel;
class PetExchangeVo;
namespace Event {
struct BagRefresh;
}
struct SC_BEAUTY_BOX_EXCHANGE_RETURN;

class PetExchangeController : public Controller<PetExchangeController, PetExchangeModel> {
public:
    PetExchangeController();

    /// At the class of the card when one is given, else at the tab; closing reopens the draw when asked.
    Ptr<BaseView> openView(std::optional<int> cardItemTid = {}, std::optional<int> tab = {}, bool reopenDraw = false);
    /// One exchange at a time: a second press before the server's answer sends nothing, so that each press is seen
    /// to trade its materials before the next.
    void reqExchange(const PetExchangeVo& entry);
    /// The server's answer, whatever it says: the bag update tells the outcome.
    void onExchangeReturn(const SC_BEAUTY_BOX_EXCHANGE_RETURN& packet);

private:
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& change);

    RequestLatch _exchanging;
};
