// The shop: its goods from a file of the server's own, purchases within their limits, quick buys that pay with bound
// gold first, the daily limits, a discount and the rank-activity goods that a game master switches.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/session/Purse.h"
#include "protocol/ShopProtocol.h"

namespace dev {

class Shop : public Topic {
public:
    explicit Shop(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;

    /// The currency's attribute; 0 for a pay type that has none.
    static int attributeOf(int payType);
    /// What one of the item costs in gold now, when the shop sells it for gold without a limit.
    std::optional<std::int64_t> goldPriceOf(int itemTid) const;
    /// What the missing units of a material cost when they are made up at the shop's prices of the moment, bound
    /// gold first, as the windows reckon it. A material that the shop sells in neither gold costs `unlistedPrice` in
    /// gold a unit; none when that is 0.
    std::optional<std::vector<Purse::Price>> makeUpPrices(Session& session, int itemTid, std::int64_t missing,
                                                          std::int64_t unlistedPrice = 0) const;
    /// Takes `needed` units of a material from the bag; with `autoBuy`, what the bag lacks is bought at the make-up
    /// prices. False, with nothing taken, when the bag lacks units that may not or cannot be bought.
    bool takeMadeUp(Session& session, int itemTid, std::int64_t needed, bool autoBuy, std::int64_t unlistedPrice = 0);

private:
    struct Goods {
        ShopGoodsRecord record;
        /// Its discount window is the game master's.
        bool hasGmDiscount = false;
        bool isRank = false;
    };

    void onBuy(Session& session, const CS_SHOP_BUY& request);
    void onQuickBuy(Session& session, const CS_QUICK_SHOP_BUY& request);
    void addGmCommands();
    void onNewDay(std::int64_t day);

    Ptr<const Goods> find(int goodsId) const;
    Ptr<const Goods> findForSale(int itemTid, int payType) const;
    /// The goods of the lowest id that the client lists for the item in a currency, limited or not.
    Ptr<const Goods> firstListed(int itemTid, int payType) const;
    /// Bound gold pays at its goods' price for the units it covers, and gold at its own for the rest: the price in
    /// bound gold, then the one in gold. None when the rest has no goods in gold.
    std::optional<std::vector<Purse::Price>> boundGoldFirst(Session& session, Ptr<const Goods> bound,
                                                            Ptr<const Goods> gold, std::int64_t count) const;
    /// How many of `count` units the bound gold balance pays for at its goods' price.
    std::int64_t boundGoldCovers(Session& session, const Goods& bound, std::int64_t count) const;
    /// The price in bound gold of the units it pays for, then the one in gold of the rest.
    std::vector<Purse::Price> pricesOf(Ptr<const Goods> bound, std::int64_t byBoundGold, Ptr<const Goods> gold,
                                       std::int64_t byGold) const;
    /// What is left of a goods' limit for a character; no end for goods without one.
    std::int64_t roomOf(Character& character, const Goods& goods);
    Ptr<const Goods> quickGoods(Character& character, int itemTid, int payType);
    bool isOffered(const Goods& goods) const;
    std::int64_t nowPrice(const ShopGoodsRecord& record) const;
    SC_SHOP_DATA shopData() const;
    SC_SHOP_BUY_INFO boughtInfo(Character& character);
    /// The daily counts of a character that comes back on a later day are cleared.
    void catchUp(Character& character);
    std::int64_t& bought(Character& character, int goodsId);
    void answer(Session& session, const Goods& goods, std::int64_t count, std::int64_t goldSpent,
                std::int64_t bindGoldSpent);

    std::vector<Goods> _goods;
    bool _isRankOpen = false;
};

}  // namespace dev
