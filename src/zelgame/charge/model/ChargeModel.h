// The recharge goods that the server offers this build, the goods the player has bought, and the merge bulletin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ChargeProtocol.h"

namespace ChargeRules {

/// The goods whose gold covers the missing gold at the lowest price, else the dearest; nothing for an empty list or
/// nothing missing. Amounts that are no number are passed over; the earlier goods wins a tie.
std::optional<PayGoodsRecord> chooseFastCharge(const std::vector<PayGoodsRecord>& goods, std::int64_t missingGold);

/// The bonus area of a recharge cell: 0 the first-purchase and merge bonuses, 1 the merge bonus, 2 outside a merge.
struct Bonus {
    int state = 2;
    bool showsDoubleBadge = false;
    /// Outside a merge: empty hides the bonus.
    std::optional<std::int64_t> bonusGold;
    std::int64_t mergeGold = 0;
};
Bonus bonusOf(const PayGoodsRecord& goods, bool isPaidBefore, bool isMergePeriod);

/// The price in yuan; nothing when the amount is no number.
std::optional<double> yuanOf(const PayGoodsRecord& goods);

}  // namespace ChargeRules

class ChargeModel : public BaseModel {
public:
    /// Keeps the goods of this build's tag, in the server's order.
    void initData(const std::vector<PayGoodsRecord>& goods, const std::string& buildTag);
    void initHasPaidGoods(const std::vector<std::string>& itemIds);
    const std::vector<PayGoodsRecord>& getGoodsList() const { return _goodsList; }
    /// Without the extraterritorial fund.
    std::vector<PayGoodsRecord> getGoodsShowList() const;
    const std::vector<std::string>& getHasPaidGoods() const { return _hasPaidGoods; }
    bool isPaidBefore(const std::string& itemId) const;
    void clearData();
    void updateMergeBulletin(std::string title, std::string message);
    std::pair<std::optional<std::string>, std::optional<std::string>> getMergerBulletinInfo() const {
        return {_bulletinTitle, _bulletinMessage};
    }
    void clearMergeBulletin();

private:
    std::vector<PayGoodsRecord> _goodsList;
    std::vector<std::string> _hasPaidGoods;
    std::optional<std::string> _bulletinTitle, _bulletinMessage;
};
