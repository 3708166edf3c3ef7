// The investment plan and the hundred-times gift, bought with gold: the plan is on sale until a day from its file and
// reaches one more day at each of the server's days after buying; the gift is on sale for days from the character's
// creation. Both come from a file that "offerreload" reads again.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"
#include "protocol/HundredProtocol.h"
#include "protocol/InvestPlanProtocol.h"

namespace dev {

class InvestPlans : public Topic {
public:
    explicit InvestPlans(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// The plan is sold for its days from the first day of the operating activities, which a restart keeps.
    std::int64_t saleEnd() const;

private:
    void load();
    void onAsk(Session& session, const CS_INVEST_DATA&);
    void onInvest(Session& session, const CS_INVEST&);
    void onAward(Session& session, const CS_INVEST_AWARD& request);
    void onHundred(Session& session, const CS_HUNDRED_AWARD&);
    /// Takes the price when the plan or the gift can be bought, and answers 0; otherwise the text of why not.
    int investRefusal(Session& session);
    int giftRefusal(Session& session);
    void tellEveryone();
    void reset(Session& session);

    SC_INVEST_DATA planOf(Character& character) const;
    SC_HUNDRED_AWARD giftOf(Character& character) const;

    int _saleDays = 0;
    int _tableFlag = 0;
    int _giftDays = 0;
};

}  // namespace dev
