// The item cell and the coloured name that every market window draws for a listing, a deal or a bag stack.
#pragma once

#include <string>

#include "core/ui/QualityLooks.h"
#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct MarketDealRecord;
struct MarketGoodRecord;

namespace zel {
class Label;
}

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
/// The name inside a font element of its quality's colour, for a confirmation.
std::string nameMarkup(const PropsVo& item);

}  // namespace MarketCells
