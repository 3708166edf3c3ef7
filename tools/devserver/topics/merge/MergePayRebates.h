// The recharge rebate after a server merge: the pay accumulated since the merge against each merge day's rows, and
// today's pay against the day's rows. Every payment that the recharge credits on merge days 1 to 7 counts; today's
// pay starts again each merge day. The rows come from the merge activities' file.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/MergePayRebateProtocol.h"

namespace dev {

class MergePayRebates : public Topic {
public:
    explicit MergePayRebates(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    void load();
    void tellEveryone();
    void onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);
    void onAccClaim(Session& session, const mergepayrebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD& request);
    void onTodayClaim(Session& session, const mergepayrebate::CS_MERGE_PAY_FEEDBACK_AWARD& request);

    mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO accumulated(Character& character) const;
    mergepayrebate::SC_CYCLE_PAY_FEEDBACK today(Character& character) const;

    std::vector<mergepayrebate::MergeAccRebateRow> _dayRows;
    std::vector<mergepayrebate::MergeDayRebateRow> _todayRows;
};

}  // namespace dev
