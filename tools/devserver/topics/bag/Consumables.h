// Using items: gifts, currency cards, experience, and the potions with the pools that they fill.
#pragma once

#include "devserver/server/Interval.h"
#include "devserver/topics/bag/Bag.h"

namespace dev {

class Consumables : public Topic {
public:
    explicit Consumables(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

private:
    void onUseById(Session& session, const CS_USE_BY_ID& request);
    void onUseByTid(Session& session, const CS_USE_BY_TID& request);

    /// Refuses, telling the client, a use that nothing would take (the item would be lost for nothing) and a use
    /// before the level that the item asks for.
    bool isUseAllowed(Session& session, const ItemDataRow& item, const std::vector<int>& choices, int requestId);
    void apply(Session& session, const ItemDataRow& item, std::int64_t count, const std::vector<int>& choices);
    void openGift(Session& session, const ItemDataRow& item, std::int64_t count, const std::vector<int>& choices);
    void healFromPool(Session& session);

    Bag& _bag;
    Interval _healingInterval;
};

}  // namespace dev
