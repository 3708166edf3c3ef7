/*
 * Builds goods from server records joined with the item table, and answers what they cost now and
 * which member of a purchase chain stands for them. Both factories go through fillItem and return
 * null when the item is unknown, so the goods they do return carry their item's look. Chain links
 * are ids, resolved through the shop's model at each call. Discount checks use server time.
 */
#include "zelgame/shop/model/vo/ShopVo.h"

#include <set>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "protocol/ShopProtocol.h"
#include "schema/item_data.h"
#include "zelgame/global/GameData.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

constexpr int TENTHS = 10;

}  // namespace

bool ShopVo::fillItem(int itemTid) {
    const auto row = conf(table::item_data).find(itemTid);
    if (!row) return false;
    id = itemTid;
    name = row->name;
    icon = row->icon;
    color = row->defaultcolor;
    typeName = row->itemkind;
    useLv = row->minlv;
    type = row->type;
    subType = row->subtype;
    return true;
}

ShopGoods ShopVo::initDataByNet(const ShopGoodsRecord& record) {
    auto goods = makeShared<ShopVo>();
    const auto itemTid = parseInteger(record.item_id);
    if (!itemTid || !goods->fillItem(static_cast<int>(*itemTid))) {
        log_warn("the shop's goods {} sells an unknown item {}", record.id, record.item_id);
        return nullptr;
    }
    ShopVo& vo = *goods;
    vo.goodsId = record.id;
    vo.order = record.order;
    vo.desc = record.desc;
    vo.payType = record.pay_type;
    vo.state = record.state;
    vo.price = record.price;
    vo.isBind = record.is_bind;
    vo.maxBuy = record.max_buy;
    vo.guildLevel = record.guild_level;
    vo.isReset = record.is_reset;
    vo.shopType = record.category_id;
    vo.discountPrice = record.discount_price;
    vo.disStartTime = record.start_time;
    vo.disEndTime = record.end_time;
    vo.limitTime = record.limit_time;
    vo.forbidBuy = record.forbid_buy;
    vo.buyPreId = record.buy_front;
    vo.buyNextId = record.buy_post;
    return goods;
}

ShopGoods ShopVo::initDataByAwakenShop(const AwakenGoodsRecord& record) {
    auto goods = makeShared<ShopVo>();
    if (!goods->fillItem(record.item_id)) {
        log_warn("the awakening shop's goods {} sells an unknown item {}", record.id, record.item_id);
        return nullptr;
    }
    ShopVo& vo = *goods;
    vo.goodsId = record.id;
    vo.payType = record.price_type;
    vo.price = record.price;
    vo.isBind = record.is_bind;
    vo.showNum = record.num;
    vo.state = record.status;
    // A limit of 1 with the status as the bought count: status 0 leaves 1 to buy, status 1 leaves
    // 0 and isSoldOut() holds.
    vo.maxBuy = 1;
    vo.boughtNum = record.status;
    return goods;
}

void ShopVo::updateNetData(const ShopDiscountRecord& record) {
    // The full price and the bought count stay. The change is made in place, so holders of the
    // shared goods see the new discount.
    discountPrice = record.discount_price;
    disStartTime = record.start_time;
    disEndTime = record.end_time;
    forbidBuy = record.forbid_buy;
}

bool ShopVo::isInDiscountTime() const {
    const std::int64_t now = GameData::get().getServerTime();
    // The end is excluded: a window from 100 to 200 holds at 100 and no longer at 200. With both
    // times 0 it never holds, and getNowPrice() gives the full price.
    return disStartTime <= now && now < disEndTime;
}

int ShopVo::getDiscountRatio() const {
    if (price <= 0) return 0;
    // Multiplying first keeps the fraction: 85 / 100 in integers would already be 0 before the
    // scaling.
    return static_cast<int>(floorDiv(discountPrice * TENTHS, price));
}

bool ShopVo::isActivityGoods() const {
    return ShopDefine::isActivityType(shopType);
}

ShopGoods ShopVo::getNexLinkShop() const {
    if (buyNextId == 0) return nullptr;
    return ShopController::getModel().getGoodsByGoodsId(buyNextId);
}

ShopGoods ShopVo::getLinkCurShopVo(const ShopGoods& self) const {
    ShopGoods current = self;
    // Seeded with this goods' own id, so self must be this same goods. If A and B are both used up
    // and B links back to A, the second A is refused and the walk returns B; without the set it
    // would not end.
    std::set<int> passed{goodsId};
    while (current->getLimitRemainderNum() <= 0) {
        const ShopGoods next = current->getNexLinkShop();
        if (!next) break;
        if (!passed.insert(next->getGoodsId()).second) {
            Logger::logOnce(LL_WARN, fmt::format("the shop's chain of goods {} leads back to goods {}", goodsId,
                                                 next->getGoodsId()));
            break;
        }
        current = next;
    }
    return current;
}
