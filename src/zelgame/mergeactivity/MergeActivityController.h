// The controller of the activities after a server merge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class MergeActivityModel;

class MergeActivityController : public Controller<MergeActivityController, MergeActivityModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
};
