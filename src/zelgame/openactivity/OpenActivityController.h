// The controller of the activities of a server's first seven days: the open rule, the two frames, the pages'
// claims and replies, and the promotion rank activities' requests, replies and windows.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"

class BaseView;
class OpenActivityModel;
struct SC_RANK_ACTIVITY_PANEL;
struct SC_RANK_ACTIVITY_RANK;
struct SC_RANK_ACTIVITY_STATE;
struct SC_RANK_ACTIVITY_TYPE_LIST;
namespace openactivity {
struct SC_SCTG_INFO;
struct SC_SCTG_AWARD;
struct SC_PAY_FEEDBACK;
struct SC_PAY_FEEDBACK_AWARD;
struct SC_QMZDY_INFO;
struct SC_QMZDY_AWARD;
struct SC_SEVENDAYS_TARGET;
struct SC_SEVENDAYS_TARGET_AWARD;
struct SC_XINFA_FEEDBACK;
struct SC_XINFA_FEEDBACK_AWARD;
struct SC_XINFA_FEEBACK_NUM;
struct SC_7DAYS_PAY;
struct SC_7DAYS_PAY_CFG;
}  // namespace openactivity

class OpenActivityController : public Controller<OpenActivityController, OpenActivityModel> {
public:
    void gameStartCallback() override;
    void backLogin() override;
    void addAllGlobalEventHandler() override;

    /// The function is open and the seventh day has not ended.
    bool isOpen() const;
    /// The pay rebate tab, whatever the argument; nothing while closed.
    void openEnter(int page);
    void openEnter() override { openEnter(0); }
    void open7DaysPayView();
    void openXFFeedback(std::optional<int> tab = std::nullopt);

    /// The rank activities' window on a listed type, else on the running one; nothing while they are shut.
    Ptr<BaseView> openPromtRankView(std::optional<int> rankType = {});
    void sendRankActivityPanel(int rankType);
    void sendRankActivityRank(int rankType);
    void reqRankActivityAward(int rankType, int sort);

    void csFirstPayGroupGetAward(int sort);
    void csAccPayRebateGetAward(int id);
    void csQmzdyInfo(int stage);
    void csSevendaysTargetAward(int id);
    void csXFFeedbackGetAward(int id);
    void send7daysPay(int day);

    void onSCRankActivityPanel(const SC_RANK_ACTIVITY_PANEL& packet);
    void onSCRankActivityRank(const SC_RANK_ACTIVITY_RANK& packet);
    void onSCRankActivityState(const SC_RANK_ACTIVITY_STATE& packet);
    void onSCRankActivityTypeList(const SC_RANK_ACTIVITY_TYPE_LIST& packet);

    void onSCSctgInfo(const openactivity::SC_SCTG_INFO& packet);
    void onSCSctgAward(const openactivity::SC_SCTG_AWARD& packet);
    void onSCPayFeedback(const openactivity::SC_PAY_FEEDBACK& packet);
    void onSCPayFeedbackAward(const openactivity::SC_PAY_FEEDBACK_AWARD& packet);
    void onSCQmzdyInfo(const openactivity::SC_QMZDY_INFO& packet);
    void onSCQmzdyAward(const openactivity::SC_QMZDY_AWARD& packet);
    void onSCSevendaysTarget(const openactivity::SC_SEVENDAYS_TARGET& packet);
    void onSCSevendaysTargetAward(const openactivity::SC_SEVENDAYS_TARGET_AWARD& packet);
    void onSCXinfaFeedback(const openactivity::SC_XINFA_FEEDBACK& packet);
    void onSCXinfaFeedbackAward(const openactivity::SC_XINFA_FEEDBACK_AWARD& packet);
    void onSCXinfaFeebackNum(const openactivity::SC_XINFA_FEEBACK_NUM& packet);
    void onSC7daysPay(const openactivity::SC_7DAYS_PAY& packet);
    void onSC7daysPayCfg(const openactivity::SC_7DAYS_PAY_CFG& packet);
};
