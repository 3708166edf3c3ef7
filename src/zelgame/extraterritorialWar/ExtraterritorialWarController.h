// The controller of the extraterritorial field.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class ExtraterritorialWarModel;

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
