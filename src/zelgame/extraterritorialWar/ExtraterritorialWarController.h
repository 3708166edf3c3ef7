// The controller of the extraterritorial field.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ExtraterritorialWarModel;

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
