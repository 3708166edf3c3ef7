// The controller of the boss family maps.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BossFamilyModel;

class BossFamilyController : public Controller<BossFamilyController, BossFamilyModel> {
public:
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    bool isGrabBossBtn() const { return notYetBuilt(false); }
    void grabBossLogic() { notYetBuilt(); }
    void closeEnter() { notYetBuilt(); }
};
