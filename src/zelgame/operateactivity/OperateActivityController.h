// The controller of the activities that the server configures: their records, the rebates' rows and claims, the
// limited sale, and the festival lucky wheel's requests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class OperateActivityModel;
struct SC_ADMIN_ACTIVITY_INFO;
struct SC_ADMIN_ACTIVITY_STATE_UP;
struct SC_CONSUME_FEEDBACK;
struct SC_FETCH_CONSUME_FEEDBACK;
struct SC_FETCH_PAY_FEEDBACK;
struct SC_PAY_FEEDBACK;
struct SC_HAPPY_ROLL;
struct SC_HAPPY_ROLL_ACTIVE_AWARD;
struct SC_HAPPY_ROLL_CFG;
struct SC_HAPPY_ROLL_INFO;
struct SC_HAPPY_ROLL_LOG;
struct SC_HAPPY_ROLL_RANK;
struct SC_SALE_ITEM_LIST;
struct SC_SHOP_BUY_INFO1;

class OperateActivityController : public Controller<OperateActivityController, OperateActivityModel> {
public:
    OperateActivityController();

    void backLogin() override;

    bool isOpen() const;
    /// Opens the operating window at a kind's tab while some page can be shown; otherwise tells when the earliest
    /// activity starts.
    void openEnter() override { openEnter(std::nullopt); }
    void openEnter(std::optional<int> tab);
    int getCurOpenedThemeType() const;

    void csGetAccPayAward(int id, int index);
    void csGetAccCostAward(int id, int index);
    void csLimitSaleBuy(int id, int cycle, int saleId);
    /// The festival lucky wheel's requests.
    void csHappyRollRank();
    void csHappyRollLog();
    void csHappyRoll(int count);
    void csHappyRollGet();
    void csHappyRollActiveAward(int need);

    void onSCAdminActivityInfo(const SC_ADMIN_ACTIVITY_INFO& packet);
    void onSCAdminActivityStateUp(const SC_ADMIN_ACTIVITY_STATE_UP& packet);
    void onSCPayFeedback(const SC_PAY_FEEDBACK& packet);
    void onSCFetchPayFeedback(const SC_FETCH_PAY_FEEDBACK& packet);
    void onSCConsumeFeedback(const SC_CONSUME_FEEDBACK& packet);
    void onSCFetchConsumeFeedback(const SC_FETCH_CONSUME_FEEDBACK& packet);
    /// The limited sale's items and purchases, which reach the shop's protocol.
    void onSCSaleItemList(const SC_SALE_ITEM_LIST& packet);
    void onSCShopBuyInfo1(const SC_SHOP_BUY_INFO1& packet);
    /// The wheel's answers go on to the festival feature's model.
    void onSCHappyRollCfg(const SC_HAPPY_ROLL_CFG& packet);
    void onSCHappyRollInfo(const SC_HAPPY_ROLL_INFO& packet);
    void onSCHappyRollRank(const SC_HAPPY_ROLL_RANK& packet);
    void onSCHappyRollLog(const SC_HAPPY_ROLL_LOG& packet);
    void onSCHappyRoll(const SC_HAPPY_ROLL& packet);
    /// A claimed roll-count award; any result but 1 tells that the claim failed.
    void onSCHappyRollActiveAward(const SC_HAPPY_ROLL_ACTIVE_AWARD& packet);

private:
    void addAllGlobalEventHandler() override;
    void onPlayerLevel();

    /// A claim in flight for each row of each rebate: the row stays claimable until the server's answer.
    RequestLatches _payClaims;
    RequestLatches _costClaims;
};
