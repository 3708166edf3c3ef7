// What the shop windows share: the painter of a goods row and the detail panel of the selected goods, with its info
// lines, its price line, its count and its purchase.
#pragma once

#include <functional>

#include "layout/ShopDetail.h"
#include "layout/ShopGoodsRow.h"
#include "platform/base/Owner.h"
#include "zelgame/common/CountStepper.h"
#include "zelgame/shop/model/vo/ShopVo.h"

namespace ShopRows {

enum class RowLook { Normal = 0, SoldOut = 1, Selected = 2 };

struct RowOptions {
    /// The limit's caption and a price picture that reacts while the row is selected.
    bool withLimitCaption = true;
    bool withPriceIcon = true;
};

void paint(const layout::ShopGoodsRow& row, const ShopVo& goods, bool isSelected, const RowOptions& options = {});
/// The look of a row that is not selected.
RowLook restingLook(const ShopVo& goods);
void setLook(const layout::ShopGoodsRow& row, RowLook look);

}  // namespace ShopRows

/// The detail panel. The activity shop's differs in its requirement line, its middle list, its info lines, its
/// currency links and texts, and in having no safety lock and no number pad.
class ShopDetailPanel : public Owner {
public:
    struct Options {
        bool isActivityShop = false;
    };

    ShopDetailPanel(const layout::ShopDetail& ui, Options options);

    /// Count 1. An empty goods leaves the panel doing nothing.
    void show(const ShopGoods& goods, const std::string& buyCaption);
    const ShopGoods& goods() const { return _goods; }
    void refreshInfoLines();
    void refreshPriceLine();
    void stop() { _stepper.stop(); }
    std::int64_t getCount() const { return _stepper.getCount(); }

    /// What a floor(balance / price) count would be, within 1 and 999; any count for a price of 0.
    static std::int64_t affordableCount(std::int64_t balance, std::int64_t price);

private:
    void showMiddleList(const ShopVo& goods);
    void onPriceIconClicked() const;
    void onBuyClicked();
    void buy() const;
    void tellShortage() const;

    layout::ShopDetail _ui;
    Options _options;
    ShopGoods _goods;
    CountStepper _stepper;
};
