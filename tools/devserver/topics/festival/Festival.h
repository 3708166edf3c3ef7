// The festival's tabs for each character, under the theme that the operating activities set: the mall's entries and
// buy counts, and the fireworks that the festival hands out. Rows come from a file, which a game master's command
// reads again.
#pragma once

#include <map>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/NewYearActivityProtocol.h"

struct ItemDataRow;

namespace dev {

class Festival : public Topic {
public:
    explicit Festival(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    void load();
    void addGmCommands();
    /// Sends each open tab's rows and state.
    void sendOpenTabs(Session& session);
    bool isOpen(Session& session, int type) const;

    FestivalShopItem entryFor(Character& character, const FestivalShopItem& entry) const;
    std::vector<FestivalShopItem> mallOf(Character& character) const;
    void onMallBuy(Session& session, const CS_FESIVAL_SHOP_BUY& request);
    void refuse(Session& session, int packetId, int textId);

    /// The bind-exact, unexpired count of a cost in the bag.
    std::int64_t holding(Session& session, const RewardRecord& cost) const;
    bool takeCost(Session& session, const RewardRecord& cost, std::int64_t count);
    std::vector<FestivalExchangeRow> exchangeOf(Character& character) const;
    void onExchange(Session& session, const CS_AA_EXCHANGE& request);

    void onUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void reset(Session& session);

    std::vector<FestivalShopItem> _mall;
    std::vector<FestivalExchangeRow> _exchange;
    /// What setting off each firework gives.
    std::map<int, std::vector<RewardRecord>> _fireworkAwards;
};

}  // namespace dev
