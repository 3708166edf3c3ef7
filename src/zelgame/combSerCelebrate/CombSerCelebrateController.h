// The controller of the celebration after a server merge.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class CombSerCelebrateModel;
struct AchievementRecord;
struct SC_MERGE_KH_ACHIEVE_LIST;
struct SC_UPDATE_MERGE_KH_ACHIEVE_LIST;
struct SC_MERGE_KH_BOX;
struct SC_GET_MERGE_KH_ACHI_AWARD;
struct SC_GET_MERGE_KH_BOX_AWARD;

class CombSerCelebrateController : public Controller<CombSerCelebrateController, CombSerCelebrateModel> {
public:
    void openCombSerCelebrateView() { notYetBuilt(); }
    /// The merge count first, then the achievements.
    void onSCMergeKhAchieveList(const SC_MERGE_KH_ACHIEVE_LIST& packet);
    void onSCGetmergeCountReturn(int /*mergeCount*/) { notYetBuilt(); }
    void setMergeKhAchieveList(const std::vector<AchievementRecord>& /*list*/) { notYetBuilt(); }
    void onSCUpdateMergeKhAchieveList(const SC_UPDATE_MERGE_KH_ACHIEVE_LIST& /*packet*/) { notYetBuilt(); }
    void onSCMergeKhBox(const SC_MERGE_KH_BOX& /*packet*/) { notYetBuilt(); }
    void onSCGetMergeKhAchiAward(const SC_GET_MERGE_KH_ACHI_AWARD& /*packet*/) { notYetBuilt(); }
    void onSCGetMergeKhBoxAward(const SC_GET_MERGE_KH_BOX_AWARD& /*packet*/) { notYetBuilt(); }
};
