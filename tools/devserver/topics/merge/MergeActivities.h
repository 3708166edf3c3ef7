// The merge window's buying, login gift, double pay and pay rewards, which run on merge days 1 to 7. The goods, the
// gift and the pay rows come from a file that a game master may have read again.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/MergeActivityProtocol.h"

namespace dev {

class MergeActivities : public Topic {
public:
    explicit MergeActivities(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// The file was read again; the other merge topics that read it follow.
    Signal<> reloading;

private:
    /// A server row's stock is shared by everyone.
    struct ServerGoods {
        MergeBuyingItemInfo row;
        int stock = 0;
    };

    void load();
    void addGmCommands();
    void tellEveryone();
    void onBuy(Session& session, const CS_MERGE_BUYING_BUY& request);
    void onLoginAward(Session& session, const CS_MERGE_LOGIN_AWARD&);
    void onPayAward(Session& session, const CS_MERGE_PAY_AWARD& request);
    void onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);
    void tellStock(const std::vector<int>& ids);
    void resetStock();

    SC_MERGE_BUYING_PANEL buyingOf(Character& character) const;
    SC_MERGE_LOGIN_PANEL loginOf(Character& character) const;
    SC_MERGE_DOUBLE_PAY_PANEL doublePayOf(Character& character) const;
    SC_MERGE_PAY_PANEL payOf(Character& character) const;
    std::vector<MergePayDayInfo> payRowsOf(Character& character, int listType) const;
    std::int64_t doublePayEnd() const;

    std::vector<MergeBuyingItemInfo> _personal;
    std::map<int, ServerGoods> _serverGoods;
    std::vector<RewardRecord> _loginGift;
    int _doublePayDays = 0;
    std::int64_t _needPayNum = 0;
    std::vector<MergePayDayInfo> _lowRows;
    std::vector<MergePayDayInfo> _highRows;
};

}  // namespace dev
