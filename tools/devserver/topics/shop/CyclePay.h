// The rebates for paying during an activity cycle: today's pay against its entries, the pay accumulated over the
// cycle against each day's rows, and the days on which the player paid against the days' rewards. Each rebate has its
// kind in the cycle: a payment that the recharge credits counts for it, and its claims are taken, only while that kind
// is open. Today's pay starts again each day, the rest with each cycle. The rows come from a file.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "protocol/PayFeedbackProtocol.h"
#include "protocol/WelfareProtocol.h"

namespace dev {

class CyclePay : public Topic {
public:
    explicit CyclePay(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    struct Progress;

    void load();
    void onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);
    void onTodayClaim(Session& session, const CS_CYCLE_PAY_FEEDBACK_AWARD& request);
    void onDayClaim(Session& session, const CS_CYCLE_ACC_PAY_FEEDBACK& request);
    void onDaysClaim(Session& session, const CS_NDAYS_PAY_SIGN& request);
    void tellEveryone();
    void reset(Session& session);

    /// The character's progress, started afresh for a new day or a new cycle.
    Progress progressOf(Character& character);
    bool isKindOpen(int kind) const;
    int cycleDay() const;
    SC_CYCLE_PAY_FEEDBACK today(Character& character);
    SC_CYCLE_DAY_PAY_FEEDBACK_INFO days(Character& character);
    SC_NDAYS_PAY_DATA paidDays(Character& character);
    bool isClaimed(Character& character, const std::string& what, int id);
    void markClaimed(Character& character, const std::string& what, int id);

    std::vector<AccPayRebateRow> _todayRows;
    std::vector<CyclePayDayRow> _dayRows;
    std::vector<NDaysPayDay> _paidDays;
};

}  // namespace dev
