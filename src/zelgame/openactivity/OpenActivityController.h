// The controller of the activities of a server's first days: the promotion rank activities' requests, replies and
// windows, and the entries of the pages still to come.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class OpenActivityModel;
struct SC_RANK_ACTIVITY_PANEL;
struct SC_RANK_ACTIVITY_RANK;
struct SC_RANK_ACTIVITY_STATE;
struct SC_RANK_ACTIVITY_TYPE_LIST;

class OpenActivityController : public Controller<OpenActivityController, OpenActivityModel> {
public:
    void backLogin() override;

    /// The rank activities' window on a listed type, else on the running one; nothing while they are shut.
    Ptr<BaseView> openPromtRankView(std::optional<int> rankType = {});
    void sendRankActivityPanel(int rankType);
    void sendRankActivityRank(int rankType);
    void reqRankActivityAward(int rankType, int sort);

    void onSCRankActivityPanel(const SC_RANK_ACTIVITY_PANEL& packet);
    void onSCRankActivityRank(const SC_RANK_ACTIVITY_RANK& packet);
    void onSCRankActivityState(const SC_RANK_ACTIVITY_STATE& packet);
    void onSCRankActivityTypeList(const SC_RANK_ACTIVITY_TYPE_LIST& packet);

    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void open7DaysPayView() { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    void openXFFeedback() { notYetBuilt(); }
};
