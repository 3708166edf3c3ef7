// The controller of the exchange of pets.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class PetExchangeModel;

class PetExchangeController : public Controller<PetExchangeController, PetExchangeModel> {
public:
    Ptr<BaseView> openView(std::optional<int> /*tab*/ = {}) { return notYetBuilt(nullptr); }
};
