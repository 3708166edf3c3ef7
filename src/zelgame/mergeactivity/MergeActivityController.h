// The controller of the activities after a server merge.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MergeActivityModel;

class MergeActivityController : public Controller<MergeActivityController, MergeActivityModel> {
public:
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    void openMergeGirlExchange() { notYetBuilt(); }
};
