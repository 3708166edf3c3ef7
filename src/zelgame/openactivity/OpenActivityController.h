// The controller of the activities of a server's first days.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OpenActivityModel;

class OpenActivityController : public Controller<OpenActivityController, OpenActivityModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
};
