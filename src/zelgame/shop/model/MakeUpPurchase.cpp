#include "zelgame/shop/model/MakeUpPurchase.h"

#include <algorithm>
#include <limits>
#include <set>

#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/model/vo/ShopVo.h"

namespace {

using namespace ShopDefine;

constexpr std::int64_t NO_END = std::numeric_limits<std::int64_t>::max();

std::int64_t roomOf(const ShopVo& goods) {
    return goods.isLimitBuy() ? std::max<std::int64_t>(0, goods.getLimitRemainderNum()) : NO_END;
}

// The stage of the first listed goods that the shop shows now: past the stages whose limit is used up, each once.
ShopGoods shownGoods(int itemTid, int payType) {
    ShopGoods goods = ShopController::getModel().getGoodsByIdAndType(itemTid, payType);
    for (std::set<int> passed; goods && roomOf(*goods) == 0 && passed.insert(goods->getGoodsId()).second;) {
        const ShopGoods next = goods->getNexLinkShop();
        if (!next || passed.contains(next->getGoodsId())) break;
        goods = next;
    }
    return goods && !goods->getIsForbidBuy() ? goods : nullptr;
}

struct Spent {
    std::int64_t units = 0;
    std::int64_t money = 0;
};

// What a balance buys of `count` units from a goods on along its chain; a price of 0 lets the balance cover every
// unit. Each stage is met once: a chain that leads back on itself ends where it would come round again.
Spent buyAlong(ShopGoods goods, std::int64_t count, std::int64_t balance) {
    Spent spent;
    std::set<int> passed;
    for (; goods && spent.units < count && passed.insert(goods->getGoodsId()).second;) {
        const std::int64_t price = goods->getNowPrice();
        const std::int64_t covered = price > 0 ? std::max<std::int64_t>(0, (balance - spent.money) / price) : NO_END;
        const std::int64_t room = roomOf(*goods);
        const std::int64_t units = std::min({count - spent.units, room, covered});
        spent.units += units;
        spent.money += units * price;
        const ShopGoods next = units == room ? goods->getNexLinkShop() : nullptr;
        goods = next && !next->getIsForbidBuy() ? next : nullptr;
    }
    return spent;
}

}  // namespace

MakeUpPurchase MakeUpPurchase::of(int itemTid, std::int64_t missing) {
    if (missing <= 0) return {};
    const ShopModel& shop = ShopController::getModel();
    if (!shop.getGoodsByIdAndType(itemTid, PayType::BindGold) && !shop.getGoodsByIdAndType(itemTid, PayType::Gold))
        return {.outcome = Outcome::Unlisted};
    const ShopGoods bound = shownGoods(itemTid, PayType::BindGold);
    const ShopGoods gold = shownGoods(itemTid, PayType::Gold);
    if (!bound && !gold) return {.outcome = Outcome::NotSold};
    const ShopController& shopController = ShopController::get();
    const Spent inBindGold = buyAlong(bound, missing, shopController.getGoldByType(PayType::BindGold));
    const Spent inGold = buyAlong(gold, missing - inBindGold.units, NO_END);
    MakeUpPurchase purchase{.bindGold = inBindGold.money, .gold = inGold.money};
    if (inBindGold.units + inGold.units < missing) {
        // Gold pays for any unit its goods take, so a unit left over is past the limits, unless no gold goods took
        // the rest of what the bound gold could not pay.
        const bool limitsAllow = !gold && buyAlong(bound, missing, NO_END).units == missing;
        purchase.outcome = limitsAllow ? Outcome::GoldShort : Outcome::SoldOut;
    } else if (purchase.gold > shopController.getGoldByType(PayType::Gold)) {
        purchase.outcome = Outcome::GoldShort;
    }
    return purchase;
}
