// The controller of the bonds between pets.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class FettersModel;

class FettersController : public Controller<FettersController, FettersModel> {
public:
    void openFettersView() { notYetBuilt(); }
    void openFettersUpgrade() { notYetBuilt(); }
};
