// The merge invest plan, bought on merge days 1 to 3 and paying a normal and a VIP award each merge day, and the
// merge pet exchange, whose pets are paid with items once each until the offer ends. The rows come from the merge
// activities' file.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/MergeActivityProtocol.h"

namespace dev {

class MergeOffers : public Topic {
public:
    explicit MergeOffers(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    void load();
    void addGmCommands();
    void tellEveryone();
    void onInvestBuy(Session& session, const CS_MERGE_INVEST_BUY&);
    void onInvestAward(Session& session, const CS_MERGE_INVEST_AWARD& request);
    void onExchange(Session& session, const CS_MERGE_EXCHANGE_PET& request);

    SC_MERGE_INVEST_DATA investOf(Character& character) const;
    /// Empty once the pets' offer is over, or before any merge.
    SC_MERGE_EXCHANGE_PET_INFOS petsOf(Character& character) const;
    bool isPetOfferOn() const;

    std::int64_t _investPrice = 0;
    int _investDays = 0;
    std::vector<MergeInvestDayAward> _investAwards;
    std::vector<MergeExchangePetInfo> _pets;
    int _petDays = 0;
};

}  // namespace dev
