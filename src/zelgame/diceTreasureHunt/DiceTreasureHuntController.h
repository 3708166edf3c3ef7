// The controller of the dice board.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class DiceTreasureHuntModel;

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
    Ptr<BaseView> openMainView() { return notYetBuilt(nullptr); }
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
    void openEnter() override { notYetBuilt(); }
};
