// The controller of the celebration after a server merge: its window, its claims and the server's progress. It
// opens only while the merge activities do.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"

class CombSerCelebrateModel;
struct AchievementRecord;
struct CelebrationPreviewArgs;
struct SC_MERGE_KH_ACHIEVE_LIST;
struct SC_UPDATE_MERGE_KH_ACHIEVE_LIST;
struct SC_MERGE_KH_BOX;
struct SC_GET_MERGE_KH_ACHI_AWARD;
struct SC_GET_MERGE_KH_BOX_AWARD;

class CombSerCelebrateController : public Controller<CombSerCelebrateController, CombSerCelebrateModel> {
public:
    CombSerCelebrateController();

    void backLogin() override;

    void openCombSerCelebrateView();
    void openCombSerCelebrationPreview(const CelebrationPreviewArgs& args);
    bool isCombSerCelOpen() const;

    void reqGetAchiAward(int type, int id);
    void reqGetBoxAward(int boxId);

    /// The merge count first, then the achievements.
    void onSCMergeKhAchieveList(const SC_MERGE_KH_ACHIEVE_LIST& packet);
    void onSCGetmergeCountReturn(int mergeCount);
    void setMergeKhAchieveList(const std::vector<AchievementRecord>& list);
    void onSCUpdateMergeKhAchieveList(const SC_UPDATE_MERGE_KH_ACHIEVE_LIST& packet);
    void onSCMergeKhBox(const SC_MERGE_KH_BOX& packet);
    void onSCGetMergeKhAchiAward(const SC_GET_MERGE_KH_ACHI_AWARD& packet);
    void onSCGetMergeKhBoxAward(const SC_GET_MERGE_KH_BOX_AWARD& packet);
};
