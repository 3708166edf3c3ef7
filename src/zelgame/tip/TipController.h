// The controller of floating messages, dialogs and tips.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TipController : public Controller<TipController> {
public:
    void showMsgOnNode(const std::string& /*text*/) { notYetBuilt(); }
};
