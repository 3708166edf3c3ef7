// The controller of the rush ranks after a server merge.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MergeRankActivityModel;

class MergeRankActivityController : public Controller<MergeRankActivityController, MergeRankActivityModel> {
public:
    void openMergeRankActivityMainView(std::optional<int> /*type*/ = {}) { notYetBuilt(); }
    bool isShowMergeRankActivityRed() const { return notYetBuilt(false); }
};
