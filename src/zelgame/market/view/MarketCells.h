// The item cell and the coloured name that every market window draws for a listing, a deal or a bag stack.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/QualityLooks.h"
#include "platform/base/Owner.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/Widget.h"
#include "zelgame/market/model/MarketPrices.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct MarketDealRecord;
struct MarketGoodRecord;

namespace MarketCells {

/// The piece a listing or a deal stands for, with its attributes and its maker.
Item itemOf(const MarketGoodRecord& good);
Item itemOf(const MarketDealRecord& deal);

/// With the not-usable mask and the better-than-worn arrow. Player equipment with a worn piece in its place shows both
/// side by side on a tap; anything else its own tip, unless `withTip` is false.
void showItem(Ptr<zel::Widget> cell, const Item& item, bool withTip = true);
/// Only the record's own tip.
void showPlainItem(Ptr<zel::Widget> cell, const Item& item);

/// The template's name in its quality's colour, by default that of names outside the bag.
void showName(Ptr<zel::Label> label, const PropsVo& item, NameColors colours = NameColors::ExceptBag);
/// A goods or record row's name, count, unit price and total, with the stripe of every second row (from 0).
template <class Row>
void showLine(const Row& row, const PropsVo& item, std::int64_t count, std::int64_t total, int index) {
    showName(row.labName, item);
    row.labNum->setText(std::to_string(count));
    row.labPrice->setText(MarketPrices::unitPriceText(total, count));
    row.labTotal->setText(std::to_string(total));
    row.imgBg->setVisible(index % 2 == 1);
}

/// The name inside a font element of its quality's colour, for a confirmation.
std::string nameMarkup(const PropsVo& item);

}  // namespace MarketCells
