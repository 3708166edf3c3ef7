// The pet card exchange: its window's entry and the exchange request.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"

class BaseView;
class PetExchangeModel;
class PetExchangeVo;
namespace Event {
struct BagRefresh;
}

class PetExchangeController : public Controller<PetExchangeController, PetExchangeModel> {
public:
    /// At the class of the card when one is given, else at the tab; closing reopens the draw when asked.
    Ptr<BaseView> openView(std::optional<int> cardItemTid = {}, std::optional<int> tab = {}, bool reopenDraw = false);
    void reqExchange(const PetExchangeVo& entry);

private:
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& change);
};
