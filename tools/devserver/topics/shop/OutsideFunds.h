// The extraterritorial fund: the recharge's fund goods buy it, unless an earlier purchase still has days to take;
// then for fifteen days from the purchase day's midnight a day's award comes due each day, and a one-time award
// besides. Days left untaken can be taken later, also after the fifteen days.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/ExtraterritorialInvestProtocol.h"

namespace dev {

class OutsideFunds : public Topic {
public:
    explicit OutsideFunds(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    void onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);
    void onCheck(Session& session, const CS_CHECK_BUY_OUTSIDE_FUNDS&);
    void onDayAward(Session& session, const CS_OUTSIDE_FUNDS_AWARD& request);
    void onOnceAward(Session& session, const CS_OUTSIDE_FUNDS_ONCE_AWARD&);
    void reset(Session& session);

    SC_OUTSIDE_FUNDS_PANEL& fundOf(Character& character) const;
    bool mayBuy(Character& character) const;
    /// From 1 on the purchase day; 0 once the fund has ended.
    int currentDay(const SC_OUTSIDE_FUNDS_PANEL& fund) const;
};

}  // namespace dev
