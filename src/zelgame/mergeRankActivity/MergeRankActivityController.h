// The controller of the rush ranks after a server merge: its packets, its three requests, its windows and the
// refreshes that the player's progress asks for.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class MergeRankActivityModel;
struct SC_MERGE_RANK_ACTIVITY_PANEL;
struct SC_MERGE_RANK_ACTIVITY_RANK;
struct SC_MERGE_RANK_ACTIVITY_STATE;
struct SC_MERGE_RANK_ACTIVITY_TYPE_LIST;
namespace Event {
struct UpdateGold;
struct UpdateBindGold;
}  // namespace Event

class MergeRankActivityController : public Controller<MergeRankActivityController, MergeRankActivityModel> {
public:
    MergeRankActivityController();

    void backLogin() override;
    void onSysytemReset() override;

    /// Shows the type first, or else the current one; refused while the rush ranks are closed.
    void openMergeRankActivityMainView(std::optional<int> type = {});
    void openMergeRankActivityRankListView(int type);
    bool isShowMergeRankActivityRed() const;

    void reqMergeRankActivityPanel(int type);
    void reqMergeRankActivityRank(int type);
    void reqMergeRankActivityAward(int type, int sort);

    void onSCMergeRankActivityPanel(const SC_MERGE_RANK_ACTIVITY_PANEL& packet);
    void onSCMergeRankActivityRank(const SC_MERGE_RANK_ACTIVITY_RANK& packet);
    void onSCMergeRankActivityState(const SC_MERGE_RANK_ACTIVITY_STATE& packet);
    void onSCMergeRankActivityTypeList(const SC_MERGE_RANK_ACTIVITY_TYPE_LIST& packet);

private:
    void addAllGlobalEventHandler() override;
    void onBondsRaised();
    void onGoldChanged(std::int64_t before, std::int64_t after);

    /// A claim in flight for each award row: the claim has no answer of its own, and the row waits for its type's
    /// next panel.
    RequestLatches _claims;
};
