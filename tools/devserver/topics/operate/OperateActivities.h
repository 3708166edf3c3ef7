// The activities that the server's administrators configure: records from a file, each with its kind, its period
// counted in days from the first day the server ran on (kept with its data; `offerday` moves it), its display
// parameters and its reward rows or sale items. Their states follow the server's clock. The pay rebate counts what each
// payment credits and the cost rebate the gold spent in the period; claims give a row's rewards once, and the sale
// sells each item once a day, stocked again at midnight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/ShopProtocol.h"

namespace dev {

class OperateActivities : public Topic {
public:
    explicit OperateActivities(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

    /// Gold credited by a payment, counted by every pay rebate that runs.
    void addPay(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);

    /// The open record of a kind; empty when none runs.
    Ptr<const OperateActivityRecord> openRecord(int type) const;
    /// The festival theme that a character of that level is under: that of the first festival kind, in the festival
    /// window's order, whose record runs and shows at the level; -1 for none.
    int festivalTheme(int level) const;
    /// The local midnight from which the periods of the server's paid offers count.
    std::int64_t firstDay() const { return _firstDay; }
    /// The festival kind runs for a character of that level under its theme.
    bool isFestivalOpen(int type, int level) const;
    /// A festival record opened, closed or changed its theme.
    Signal<> festivalChanged;

    /// The game master's "offerreload" and "offerreset", which the other paid offers hear too: the files are read
    /// again, or one player's offers start afresh.
    Signal<> reloading;
    Signal<Session&> resetting;

private:
    /// Gold spent, counted by every cost rebate that runs.
    void onSpent(Session& session, int attribute, std::int64_t amount);
    struct RebateRow {
        int index = 0;
        std::int64_t condition = 0;
        std::vector<RewardRecord> awards;
    };
    struct Activity {
        OperateActivityRecord record;
        std::vector<RebateRow> rows;
        std::vector<LimitSaleItem> items;
    };

    void loadFirstDay();
    void saveFirstDay() const;
    void load();
    void addGmCommands();
    int stateAt(const OperateActivityRecord& record, std::int64_t time) const;
    std::optional<std::int64_t> nextChange(std::int64_t after) const;
    std::vector<OperateActivityRecord> shownRecords() const;
    /// Tells the players of every record whose state has moved on.
    void followClock();
    /// Every festival record runs from today's midnight for a week under the theme, shown from the level; a theme
    /// below 0 ends them.
    void setFestival(int theme, int showLevel);
    void tellState(const Activity& activity);
    void sendDetails(Session& session, const Activity& activity);
    void sendRebate(Session& session, const Activity& activity);
    std::vector<OperateAwardRow> rowsOf(Character& character, const Activity& activity);
    void count(Character& character, Ptr<Session> session, int type, std::int64_t amount);
    void reset(Session& session);

    void onFetchPay(Session& session, const CS_FETCH_PAY_FEEDBACK& request);
    void onFetchConsume(Session& session, const CS_FETCH_CONSUME_FEEDBACK& request);
    static bool isOpenTo(Session& session, const Activity& activity);
    /// Gives the row once while its activity runs and its amount is reached; true when it was given, otherwise the
    /// request is refused with its reason.
    bool claim(Session& session, int requestId, int type, int id, int index);
    void onSaleBuy(Session& session, const CS_LIMIT_SALE_BUY& request);
    /// The sale's day, from 1 on the day it starts: the cycle of its items and of what a character bought.
    int saleCycle(const OperateActivityRecord& record) const;
    /// What the character bought in the sale today; yesterday's purchases count no more.
    SC_SHOP_BUY_INFO1& boughtToday(Character& character, const Activity& activity);
    /// At midnight every player is offered the running sale anew.
    void restockSales();

    Activity* findActivity(int id, int type);

    std::vector<Activity> _activities;
    /// The local midnight of the first day, from which the periods count.
    std::int64_t _firstDay = 0;
};

}  // namespace dev
