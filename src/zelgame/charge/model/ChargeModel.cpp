/*
 * Picks goods, works out their bonuses and prices, and holds what the server has sent. ChargeRules
 * keeps no state and takes its goods as arguments, while ChargeModel keeps the lists and the
 * bulletin. Prices come as text and are parsed when needed, so an unreadable one drops out instead
 * of counting as free.
 */
#include "zelgame/charge/model/ChargeModel.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace {

constexpr const char* FUND_GOODS = "outside_funds";
// A goods must cost less than this to win the first pass; a dearer one can still win the second.
constexpr double CHEAPEST_BOUND = 99999999;
constexpr double HUNDREDTHS = 100;

std::optional<double> amountOf(const PayGoodsRecord& goods) {
    return parseNumber(goods.amount);
}

}  // namespace

namespace ChargeRules {

std::optional<PayGoodsRecord> chooseFastCharge(const std::vector<PayGoodsRecord>& goods, std::int64_t missingGold) {
    if (missingGold <= 0) return std::nullopt;
    std::optional<PayGoodsRecord> chosen;
    double cheapest = CHEAPEST_BOUND;
    for (const PayGoodsRecord& entry : goods) {
        const auto amount = amountOf(entry);
        // With 60 gold at 600, 300 at 3000 and 680 at 6800, a missing 100 picks the 300; a missing
        // 1000 is covered by none and falls through to the dearest, the 680.
        if (amount && entry.gold >= missingGold && *amount < cheapest) {
            cheapest = *amount;
            chosen = entry;
        }
    }
    if (chosen) return chosen;
    double dearest = 0;
    for (const PayGoodsRecord& entry : goods) {
        const auto amount = amountOf(entry);
        if (amount && *amount > dearest) {
            dearest = *amount;
            chosen = entry;
        }
    }
    return chosen;
}

Bonus bonusOf(const PayGoodsRecord& goods, bool isPaidBefore, bool isMergePeriod) {
    if (isMergePeriod)
        return {
            .state = isPaidBefore || goods.plus_gold == 0 ? 1 : 0, .bonusGold = goods.gold, .mergeGold = goods.gold};
    // For 300 gold with plus_gold 30 and a nonzero first_gold, a first purchase shows 300 and the
    // badge, a later one 30 without it.
    Bonus bonus{.state = 2, .showsDoubleBadge = goods.first_gold != 0 && !isPaidBefore};
    if (goods.plus_gold != 0) bonus.bonusGold = isPaidBefore ? goods.plus_gold : goods.gold;
    return bonus;
}

std::optional<double> yuanOf(const PayGoodsRecord& goods) {
    const auto amount = amountOf(goods);
    if (!amount) return std::nullopt;
    return *amount / HUNDREDTHS;
}

}  // namespace ChargeRules

void ChargeModel::initData(const std::vector<PayGoodsRecord>& goods, const std::string& buildTag) {
    _goodsList.clear();
    std::ranges::copy_if(goods, std::back_inserter(_goodsList),
                         [&](const PayGoodsRecord& entry) { return entry.attr3 == buildTag; });
}

void ChargeModel::initHasPaidGoods(const std::vector<std::string>& itemIds) {
    // Ids are appended, so a repeated packet leaves duplicates, which don't change the answer of
    // isPaidBefore; clearData empties the list.
    _hasPaidGoods.insert(_hasPaidGoods.end(), itemIds.begin(), itemIds.end());
}

std::vector<PayGoodsRecord> ChargeModel::getGoodsShowList() const {
    std::vector<PayGoodsRecord> shown;
    std::ranges::copy_if(_goodsList, std::back_inserter(shown),
                         [](const PayGoodsRecord& entry) { return entry.attr1 != FUND_GOODS; });
    return shown;
}

bool ChargeModel::isPaidBefore(const std::string& itemId) const {
    return std::ranges::find(_hasPaidGoods, itemId) != _hasPaidGoods.end();
}

void ChargeModel::clearData() {
    _goodsList.clear();
    _hasPaidGoods.clear();
    clearMergeBulletin();
}

void ChargeModel::updateMergeBulletin(std::string title, std::string message) {
    _bulletinTitle = std::move(title);
    _bulletinMessage = std::move(message);
}

void ChargeModel::clearMergeBulletin() {
    _bulletinTitle.reset();
    _bulletinMessage.reset();
}
