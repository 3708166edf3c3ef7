// The controller of the celebration after a server merge.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class CombSerCelebrateModel;

class CombSerCelebrateController : public Controller<CombSerCelebrateController, CombSerCelebrateModel> {
public:
    void openCombSerCelebrateView() { notYetBuilt(); }
};
