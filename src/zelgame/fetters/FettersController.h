// The controller of the bonds between pets.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FettersModel;

class FettersController : public Controller<FettersController, FettersModel> {
public:
    void openFettersView() { notYetBuilt(); }
    void openFettersUpgrade() { notYetBuilt(); }
};
