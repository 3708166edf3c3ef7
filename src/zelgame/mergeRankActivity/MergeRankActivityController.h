// The controller of the rush ranks after a server merge.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MergeRankActivityModel;
struct SC_MERGE_RANK_ACTIVITY_PANEL;
struct SC_MERGE_RANK_ACTIVITY_RANK;
struct SC_MERGE_RANK_ACTIVITY_STATE;
struct SC_MERGE_RANK_ACTIVITY_TYPE_LIST;

class MergeRankActivityController : public Controller<MergeRankActivityController, MergeRankActivityModel> {
public:
    void openMergeRankActivityMainView(std::optional<int> /*type*/ = {}) { notYetBuilt(); }
    bool isShowMergeRankActivityRed() const { return notYetBuilt(false); }
    void onSCMergeRankActivityPanel(const SC_MERGE_RANK_ACTIVITY_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCMergeRankActivityRank(const SC_MERGE_RANK_ACTIVITY_RANK& /*packet*/) { notYetBuilt(); }
    void onSCMergeRankActivityState(const SC_MERGE_RANK_ACTIVITY_STATE& /*packet*/) { notYetBuilt(); }
    void onSCMergeRankActivityTypeList(const SC_MERGE_RANK_ACTIVITY_TYPE_LIST& /*packet*/) { notYetBuilt(); }
};
