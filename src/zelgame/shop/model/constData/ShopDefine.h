// The shop's vocabulary: the currencies that prices are in, the tabs of the shop window, and what each currency shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

namespace ShopDefine {

/// The currency of a price; the same code names the goods list of a tab.
namespace PayType {
constexpr int Gold = 1;
constexpr int BindGold = 2;
constexpr int Fame = 3;
constexpr int Honor = 4;
constexpr int Essence = 5;
constexpr int GuildDonate = 6;
constexpr int Copper = 7;
constexpr int XFChip = 8;
constexpr int Feats = 9;
constexpr int PetAwake = 10;
constexpr int ForceFeats = 11;
constexpr int XianLing = 12;
/// Gold, as the key of the rank-activity goods list; it has no picture.
constexpr int Gold2 = 999;
}  // namespace PayType

namespace ViewTab {
constexpr int Gold = 1;
constexpr int BindGold = 2;
constexpr int Feats = 3;
constexpr int XFChip = 4;
constexpr int Fame = 5;
constexpr int Honor = 6;
constexpr int GuildDonate = 7;
constexpr int Essence = 8;
constexpr int ActivityRank = 9;
constexpr int ForceFeats = 10;
constexpr int XianLing = 11;
}  // namespace ViewTab

/// The shop categories of the rank-activity goods.
namespace ActivityType {
constexpr int Normal = 22;
constexpr int FightUp = 23;
constexpr int newFightUp = 24;
constexpr int HefuRank = 31;
constexpr int AnjinOne = 32;
constexpr int AnjinTwo = 33;
constexpr int AnjinThree = 34;
}  // namespace ActivityType
bool isActivityType(int category);

/// Everything the shop windows do with one currency.
struct Currency {
    int payType = 0;
    /// Empty: no picture.
    std::string_view icon;
    std::string_view name;
    /// Empty: no balance here, which is never enough.
    std::int64_t (*balance)() = nullptr;
    /// The how-to-get list; empty for none.
    std::optional<TipDefine::GoldType> wayKind{};
    engine::Vec2 wayPosition{};
    /// Whether the activity shop's currency icon opens the list.
    bool opensWaysInActivityShop = false;
    /// The floating texts of a shortage in the shop window and in the activity shop; empty for none.
    int shortText = 0;
    std::string_view activityShortText{};
    /// Opens the recharge in place of a how-to-get list.
    bool isGold = false;
};

/// Nothing for a currency outside the table.
const Currency* findCurrency(int payType);
/// The picture of a price; empty for none.
std::string PayType2Icon(int payType);
std::string PayType2Name(int payType);
/// What a click on a price's currency picture does: the recharge, a how-to-get list, or nothing.
void payIconLink(int payType);

/// "Got" with the item's name in its quality colour, and how many.
std::string gotItemsText(int itemTid, std::int64_t count);

/// One tab of the shop window.
struct TabView {
    int goldType = 0;
    std::string_view icon;
    /// A text of the language table, or else the literal.
    int nameText = 0;
    std::string_view literalName{};
    TopCurrencyConst::ExtraType topIconType = TopCurrencyConst::ExtraType::Copper;

    std::string name() const;
};
struct TabEntry {
    int type = 0;
    TabView data;
};

/// Nothing for a tab outside the table.
const TabView* findTabView(int viewTab);
/// The ordinary tabs, without the rank-activity one.
std::span<const TabEntry> TabViewList();
TabEntry activityRankTab();

}  // namespace ShopDefine
