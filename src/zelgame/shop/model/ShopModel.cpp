/*
 * Keeps the shop's goods in two arrangements: _index finds any goods by its id, and _lists holds
 * what the tabs show, by currency. Both point to the same goods, so a count or discount set
 * through _index shows in the lists too. The red dots come from comparing prices with balances and
 * are remembered in _tabRedFlags, so that an event goes out only on a change. The awakening stock
 * lives apart in _awaken and is replaced as a whole.
 */
#include "zelgame/shop/model/ShopModel.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ShopDefine;

constexpr int RED_DOT_TABS[] = {ViewTab::XianLing, ViewTab::Feats, ViewTab::ForceFeats};

// Activity goods go under Gold2 whatever they are paid with, which lets the presence of that key
// tell whether the activity shop is open.
int listKeyOf(const ShopVo& goods) {
    return goods.isActivityGoods() ? PayType::Gold2 : goods.getPayType();
}

// Getters return this by reference when there is no list, so it has to outlive every call.
const ShopGoodsList NO_GOODS;

}  // namespace

// Sorts upward by order and reverses goods of equal order, because neighbours are swapped unless
// the first is strictly smaller: orders 2a, 1, 2b become 1, 2b, 2a. Sorting again turns the equal
// ones round once more. The test is no strict ordering, so it cannot simply be handed to
// std::sort.
void sortShopGoodsByOrder(ShopGoodsList& list) {
    const std::size_t count = list.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        for (std::size_t at = 0; at + pass < count; ++at) {
            if (!(list[at]->getOrder() < list[at + 1]->getOrder())) std::swap(list[at], list[at + 1]);
        }
    }
}

void ShopModel::initShopModelByNetData(const std::vector<ShopGoodsRecord>& records) {
    _index.clear();
    _lists.clear();
    for (const ShopGoodsRecord& record : records) {
        const ShopGoods goods = ShopVo::initDataByNet(record);
        if (!goods) continue;
        // Goods that may not be bought and the later stages of a chain stay out of the lists. They
        // still enter _index, where a chain or a purchase can find them.
        if (!goods->getIsForbidBuy() && !goods->hasPreLinkShop()) _lists[listKeyOf(*goods)].push_back(goods);
        _index[goods->getGoodsId()] = goods;
    }
    _isActivityShopOpen = _lists.contains(PayType::Gold2);
    retsetAllList();
    // A copy of the old flags, since the next call overwrites them without firing an event.
    const auto before = _tabRedFlags;
    initTabRedFlag();
    // The HUD's dots hear only of a change: a list sent again may light or clear one.
    for (const int tab : RED_DOT_TABS) {
        const auto was = findIn(before, tab);
        // A tab without an earlier flag counts as dark, so its first lighting is reported and a
        // first dark result is not.
        if ((was && *was) != hasRedPtByType(tab)) fireGlobalEvent(Event::ShopTabRedChange{tab});
    }
}

void ShopModel::updateShopDataByNet(const std::vector<ShopDiscountRecord>& records) {
    for (const ShopDiscountRecord& record : records) {
        if (const auto goods = findIn(_index, record.id)) (*goods)->updateNetData(record);
    }
}

void ShopModel::resetBuyCount() {
    for (auto& [goodsId, goods] : _index) goods->setBuyedNum(0);
}

void ShopModel::setLimitCount(int goodsId, int count) {
    storeLimitCount(goodsId, count);
    fireGlobalEvent(Event::ShopLimitNumChange{goodsId});
}

void ShopModel::setLimitCounts(const std::vector<ShopBoughtRecord>& bought) {
    for (const ShopBoughtRecord& entry : bought) storeLimitCount(entry.id, entry.num);
    // A single event with goods id 0 covers the whole list, in place of one for each entry.
    fireGlobalEvent(Event::ShopLimitNumChange{});
}

void ShopModel::storeLimitCount(int goodsId, int count) {
    // The count is kept even when no goods with this id is in the index.
    _boughtCounts[goodsId] = count;
    if (const auto goods = findIn(_index, goodsId)) (*goods)->setBuyedNum(count);
}

void ShopModel::retsetAllList() {
    for (auto& [key, list] : _lists) sortShopGoodsByOrder(list);
}

void ShopModel::sellOutInBack(int viewTab) {
    const TabView* tab = findTabView(viewTab);
    if (!tab) return;
    const auto list = findIn(_lists, tab->goldType);
    if (!list) return;
    // Sold-out goods move behind the rest, and both groups keep their order. Goods of a chain stay
    // in front, as a later stage may still be on sale: A sold out, B, C sold out but chained, D
    // becomes B, C, D, A. The next retsetAllList() undoes this.
    std::ranges::stable_partition(*list,
                                  [](const ShopGoods& goods) { return goods->isLinkShop() || !goods->isSoldOut(); });
}

ShopGoods ShopModel::getGoodsByGoodsId(int goodsId) const {
    const auto goods = findIn(_index, goodsId);
    return goods ? *goods : nullptr;
}

// Searches the index and not the lists, so the result may be a goods that no tab shows.
ShopGoods ShopModel::getGoodsByIdAndType(int itemTid, int payType) const {
    for (const auto& [goodsId, goods] : _index) {
        if (goods->getId() == itemTid && goods->getPayType() == payType) return goods;
    }
    return nullptr;
}

ShopGoods ShopModel::getQuickBuyGoods(int itemTid, int payType) const {
    const ShopGoods goods = getGoodsByIdAndType(itemTid, payType);
    return goods ? goods->getLinkCurShopVo(goods) : nullptr;
}

const ShopGoodsList* ShopModel::listOfTab(int viewTab) const {
    const TabView* tab = findTabView(viewTab);
    return tab ? findIn(_lists, tab->goldType).get() : nullptr;
}

const ShopGoodsList& ShopModel::getGoodsListByIndex(int viewTab) const {
    const ShopGoodsList* list = listOfTab(viewTab);
    return list ? *list : NO_GOODS;
}

int ShopModel::getGoodsCountByType(int viewTab) const {
    return countOf(getGoodsListByIndex(viewTab));
}

ShopGoods ShopModel::getGoodInfoByTypeAndIndex(int viewTab, int position) {
    auto* list = const_cast<ShopGoodsList*>(listOfTab(viewTab));
    if (!list || position < 1 || position > countOf(*list)) return nullptr;
    ShopGoods& goods = nth(*list, position);
    // The stage now on sale replaces the old one in the list itself, so later sorting and the red
    // dot work with that stage too.
    goods = goods->getLinkCurShopVo(goods);
    return goods;
}

std::optional<std::int64_t> ShopModel::getPriceByItemId(int itemTid, std::int64_t count, int payType) const {
    const ShopGoods goods = getGoodsByIdAndType(itemTid, payType);
    // No value means the item is not listed for this currency, which getNowPrice() reports as 0.
    // At a price of 30, a count of 4 gives 120.
    if (!goods) return std::nullopt;
    return goods->getNowPrice() * count;
}

std::int64_t ShopModel::getNowPrice(int itemTid, int payType) const {
    const ShopGoods goods = getGoodsByIdAndType(itemTid, payType);
    return goods ? goods->getNowPrice() : 0;
}

std::vector<TabEntry> ShopModel::getTabList() const {
    std::vector<TabEntry> tabs;
    // The rank tab comes first, ahead of the fixed ones, and only while there are activity goods.
    if (_isActivityShopOpen) tabs.push_back(activityRankTab());
    std::ranges::copy(TabViewList(), std::back_inserter(tabs));
    return tabs;
}

void ShopModel::initTabRedFlag() {
    for (const int tab : RED_DOT_TABS) _tabRedFlags[tab] = canBuySomeGoopdsByType(tab);
}

void ShopModel::updateTabRedFlag(int viewTab) {
    const bool canBuy = canBuySomeGoopdsByType(viewTab);
    log_debug("shop tab {} can buy: {}", viewTab, canBuy);
    if (hasRedPtByType(viewTab) == canBuy) return;
    _tabRedFlags[viewTab] = canBuy;
    fireGlobalEvent(Event::ShopTabRedChange{viewTab});
}

// One goods whose price the balance covers is enough. An unknown tab or an empty list gives false.
bool ShopModel::canBuySomeGoopdsByType(int viewTab) const {
    const TabView* tab = findTabView(viewTab);
    if (!tab) return false;
    return std::ranges::any_of(getGoodsListByIndex(viewTab), [&](const ShopGoods& goods) {
        return ShopController::get().isMoneyEnough(tab->goldType, goods->getNowPrice());
    });
}

// Puts the dot out without looking at the balance; a later updateTabRedFlag() can light it again.
void ShopModel::removeTabRedFlag(int viewTab) {
    if (!hasRedPtByType(viewTab)) return;
    _tabRedFlags[viewTab] = false;
    fireGlobalEvent(Event::ShopTabRedChange{viewTab});
}

bool ShopModel::hasRedPt() const {
    return std::ranges::any_of(_tabRedFlags, [](const auto& entry) { return entry.second; });
}

bool ShopModel::hasRedPtByType(int viewTab) const {
    const auto flag = findIn(_tabRedFlags, viewTab);
    return flag && *flag;
}

void ShopModel::initAwakenShopData(int freeLeft, int freePerDay, std::int64_t refreshGold,
                                   const std::vector<AwakenGoodsRecord>& records) {
    // The assignment also empties the goods list, so nothing of the former stock mixes with the
    // new one.
    _awaken = {.freeLeft = freeLeft, .freePerDay = freePerDay, .refreshGold = refreshGold};
    for (const AwakenGoodsRecord& record : records) {
        if (const ShopGoods goods = ShopVo::initDataByAwakenShop(record)) _awaken.goods.push_back(goods);
    }
    std::ranges::stable_sort(_awaken.goods, {}, [](const ShopGoods& goods) { return goods->getGoodsId(); });
    fireGlobalEvent(Event::AwakenShopInit{});
}

void ShopModel::setAwakenShopBuyed(int goodsId) {
    const auto found =
        std::ranges::find(_awaken.goods, goodsId, [](const ShopGoods& goods) { return goods->getGoodsId(); });
    // An id that is not in the present stock changes nothing and shows no message.
    if (found == _awaken.goods.end()) return;
    const ShopVo& goods = **found;
    (*found)->setBuyedNum(1);
    TipController::get().showMsgOnNode(gotItemsText(goods.getId(), goods.getShowNum()));
    fireGlobalEvent(Event::AwakenShopRefresh{goodsId});
}

const ShopGoodsList& ShopModel::getActivityShopData(int activityType) const {
    const auto list = findIn(_activityShop, activityType);
    return list ? *list : NO_GOODS;
}

// Forgets everything without firing an event; ShopController::backLogin() calls it so that the
// next login starts empty.
void ShopModel::clear() {
    _index.clear();
    _lists.clear();
    _boughtCounts.clear();
    _tabRedFlags.clear();
    _isActivityShopOpen = false;
    _activityShop.clear();
    _awaken = {};
    _reopenAwakenView = false;
}
