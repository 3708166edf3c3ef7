// The controller of the activities after a server merge: whether they run, the merge window, and the packets and
// requests of every tab and of the merge pet exchange, each tab's in a file of its own.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "core/ui/ViewArgs.h"

class MergeActivityModel;
struct SC_MERGE_BUYING_PANEL;
struct SC_MERGE_BUYING_ITEM_CHANGE;
struct SC_MERGE_BUYING_BUY;
struct SC_MERGE_LOGIN_PANEL;
struct SC_MERGE_LOGIN_AWARD;
struct SC_MERGE_DOUBLE_PAY_PANEL;
struct SC_MERGE_PAY_PANEL;
struct SC_MERGE_PAY_AWARD;
struct SC_MERGE_CONSUME_DATA;
struct SC_MERGE_CONSUME_INFO;
struct SC_MERGE_CONSUME_RANK;
struct SC_MERGE_CONSUME_AWARD;
struct SC_MERGE_INVEST_DATA;
struct SC_MERGE_INVEST_BUY;
struct SC_MERGE_INVEST_AWARD;
struct SC_MERGE_TERRITORY_PANEL;
struct SC_MERGE_TERRITORY_AWARD;
struct SC_MERGE_EXCHANGE_PET_INFOS;
struct SC_MERGE_EXCHANGE_PET;

namespace Event {
struct BagAdd;
}  // namespace Event

class MergeActivityController : public Controller<MergeActivityController, MergeActivityModel> {
public:
    MergeActivityController();

    void gameStartCallback() override;
    void backLogin() override;
    void onSysytemReset() override;

    /// The merge function is open and the end of the merge activities lies ahead.
    bool isOpen() const;
    /// Opens the merge window at a tab, with what that tab's page makes of `sub`; an open window turns to it.
    void openEnter(std::optional<int> tab, const ViewArg& sub = {});
    void openEnter() override { openEnter(std::nullopt); }

    // Buying.
    void csMergeBuyingBuy(int type, int id);
    void onSCMergeBuyingPanel(const SC_MERGE_BUYING_PANEL& packet);
    void onSCMergeBuyingItemChange(const SC_MERGE_BUYING_ITEM_CHANGE& packet);
    void onSCMergeBuyingBuy(const SC_MERGE_BUYING_BUY& packet);

    // Login gift, double pay and pay rewards.
    void csMergeLoginGetAward();
    void onSCMergeLoginPanel(const SC_MERGE_LOGIN_PANEL& packet);
    void onSCMergeLoginAward(const SC_MERGE_LOGIN_AWARD& packet);
    void onSCMergeDoublePayPanel(const SC_MERGE_DOUBLE_PAY_PANEL& packet);
    bool isShowMergeDoublePayIsShowRed() const;
    void reqMergePayAward(int listType, int day);
    bool isShowMergePayRed() const;
    void onSCMergePayPanel(const SC_MERGE_PAY_PANEL& packet);
    void onSCMergePayAward(const SC_MERGE_PAY_AWARD& packet);

    // Consume rank.
    void reqMergeConsumeInfo();
    void reqMergeConsumeRank();
    void reqMergeConsumeAward(int id);
    bool isShowMergeConsumeRed() const;
    void openMergeConsumeRankPopView();
    void openMergeConsumeRankListView();
    void onSCMergeConsumeData(const SC_MERGE_CONSUME_DATA& packet);
    void onSCMergeConsumeInfo(const SC_MERGE_CONSUME_INFO& packet);
    void onSCMergeConsumeRank(const SC_MERGE_CONSUME_RANK& packet);
    void onSCMergeConsumeAward(const SC_MERGE_CONSUME_AWARD& packet);

    // Invest.
    void csMergeInvestBuy();
    void csMergeInvestAward(int day, int type);
    void onSCMergeInvestData(const SC_MERGE_INVEST_DATA& packet);
    void onSCMergeInvestBuy(const SC_MERGE_INVEST_BUY& packet);
    void onSCMergeInvestAward(const SC_MERGE_INVEST_AWARD& packet);

    // Territory.
    void csGetMergeTerritoryAward();
    void onSCMergeTerritoryPanel(const SC_MERGE_TERRITORY_PANEL& packet);
    void onSCMergeTerritoryAward(const SC_MERGE_TERRITORY_AWARD& packet);

    // Pet exchange.
    void openMergeGirlExchange();
    void csMergeExchangeGirl(int index);
    void onSCMergeExchangePetInfos(const SC_MERGE_EXCHANGE_PET_INFOS& packet);
    void onSCMergeExchangePet(const SC_MERGE_EXCHANGE_PET& packet);

private:
    /// False while the same request for the same row of the same list waits for its answer; otherwise true, and it
    /// waits from now.
    [[nodiscard]] bool takeRequest(int requestId, int row = 0, int list = 0);
    /// The answer has come: the row may be asked for again.
    void answered(int requestId, int row = 0, int list = 0);

    void addAllGlobalEventHandler() override;
    void onBagAdd(const Event::BagAdd& event);
    /// A new VIP level or server date may make invest days claimable.
    void onVipLvUp();
    void onServerTimeUpdate();

    /// A purchase, claim or exchange in flight for each row: a second tap before the answer sends nothing.
    RequestLatches _requests;
};
