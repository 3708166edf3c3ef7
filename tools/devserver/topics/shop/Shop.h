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

/// How a make-up purchase of a missing material went.
enum class MadeUp {
    Taken,
    /// The bag lacks units that may not be bought, or that nothing sells.
    MaterialShort,
    /// What the shop sells of it is beyond what its limits leave.
    SoldOut,
    MoneyShort,
    /// The safety lock guards shop purchases; the client is asked for the password.
    Locked,
};

/// What a make-up purchase of a missing material takes besides the shop's prices.
struct MakeUpTerms {
    /// What a unit costs in gold when the shop sells the material in neither gold; none when 0.
    std::int64_t unlistedPrice = 0;
    /// Paid in the same payment as the make-up, or not at all: the fee of the action that needs the material.
    std::vector<Purse::Price> alongside;
    /// The purchase is one that the safety lock guards with the shop's own.
    bool isGuarded = false;
};

class Shop : public Topic {
public:
    explicit Shop(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void update(double dt) override;

    /// The currency's attribute; 0 for a pay type that has none.
    static int attributeOf(int payType);
    /// What one of the item costs in gold now, when the shop sells it for gold without a limit.
    std::optional<std::int64_t> goldPriceOf(int itemTid) const;
    /// Takes `needed` units of a material from the bag; with `autoBuy`, what the bag lacks is bought as a quick buy
    /// buys it: through the goods the shop shows, bound gold first, within what their limits leave and counted
    /// against them. Anything but `Taken` takes nothing.
    MadeUp takeMadeUp(Session& session, int itemTid, std::int64_t needed, bool autoBuy, const MakeUpTerms& terms = {});
    /// The text that tells the player why a make-up purchase took nothing.
    static int refusalOf(MadeUp result);

private:
    struct Goods {
        ShopGoodsRecord record;
        /// Its discount window is the game master's.
        bool hasGmDiscount = false;
        bool isRank = false;
    };

    void onBuy(Session& session, const CS_SHOP_BUY& request);
    void onQuickBuy(Session& session, const CS_QUICK_SHOP_BUY& request);
    /// Takes a price in a currency and gives the item, or does neither.
    bool pay(Session& session, int payType, std::int64_t total, const RewardRecord& item);
    bool isLocked(Session& session);
    void addGmCommands();
    void onNewDay(std::int64_t day);

    Ptr<const Goods> find(int goodsId) const;
    Ptr<const Goods> findForSale(int itemTid, int payType) const;
    /// The goods of the lowest id that the client lists for the item in a currency, limited or not.
    Ptr<const Goods> firstListed(int itemTid, int payType) const;
    /// The units of a purchase that go through one goods.
    struct Leg {
        Ptr<const Goods> goods;
        std::int64_t units = 0;
    };
    /// How a purchase of some units goes through the goods that the shop shows for the item: bound gold for what its
    /// balance covers, gold for the rest, each within what its goods' limit leaves.
    struct Split {
        /// The goods shown in bound gold and in gold, either absent.
        Ptr<const Goods> bound;
        Ptr<const Goods> gold;
        std::vector<Leg> legs;
        /// Every unit has its goods.
        bool fits = false;
    };
    /// With `alongChains`, a goods whose limit is reached hands the rest on to the next stage of its chain, as the
    /// shop would show it after the purchase; otherwise each currency buys through the one goods shown.
    /// `bindGold` in place of the character's, to ask what the limits alone allow.
    Split splitOf(Session& session, int itemTid, std::int64_t count, bool alongChains,
                  std::optional<std::int64_t> bindGold = {});
    /// Why a make-up finds no goods for some units: the limits, or, where no gold goods takes the rest, the bound
    /// gold.
    MadeUp unfitOf(Session& session, int itemTid, std::int64_t missing, const Split& split);
    /// Takes the legs of one currency from `from` on; what `count` has left.
    std::int64_t addLegs(Character& character, Split& split, Ptr<const Goods> from, std::int64_t count,
                         std::int64_t balance, bool alongChains);
    /// Adds the units that went through limited goods to their counts; the goods counted, in the order of the legs.
    std::vector<Ptr<const Goods>> countIn(Character& character, const Split& split);
    /// The price in bound gold, then the one in gold.
    std::vector<Purse::Price> pricesOf(const Split& split) const;
    /// What is left of a goods' limit for a character; no end for goods without one.
    std::int64_t roomOf(Character& character, const Goods& goods);
    /// Whether the shop offers a stage of a chain yet: every stage before it is sold out to the character.
    bool isReached(Character& character, const Goods& goods);
    Ptr<const Goods> quickGoods(Character& character, int itemTid, int payType);
    bool isOffered(const Goods& goods) const;
    /// Offered, and within its sale where it is timed.
    bool isOnSaleTo(Character& character, const Goods& goods) const;
    std::int64_t saleLeftOf(Character& character, const Goods& goods) const;
    std::int64_t nowPrice(const ShopGoodsRecord& record) const;
    SC_SHOP_DATA shopData(Character& character);
    std::int64_t timedOnSale(Character& character) const;
    /// The goods list and the character's counts of it.
    void tellGoodsTo(Session& session);
    /// Every player hears the goods list again.
    void tellGoods();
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
