// The market's constants: categories, filters, orders, pages, limits and the deal-record tabs.
#pragma once

#include <array>
#include <cstdint>

namespace MarketDefine {

// Category ids.
constexpr int All = 0;
constexpr int RoleEquip = 1;
constexpr int GridEquip = 2;
constexpr int RebornEquip = 6;

// The sub-tab panel, in layout units.
constexpr int SubTabsTopGap = 5;
constexpr int SubTabsBotGap = 5;
constexpr int SubTabInterval = 2;

constexpr std::array<int, 6> ColorOptions{0, 1, 2, 3, 4, 5};
constexpr std::array<int, 11> LevelOptions{0, 1, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<int, 9> RebornOptions{0, 1, 2, 3, 4, 5, 6, 7, 8};

// Option kinds of a query change.
constexpr int NoOption = 0;
constexpr int ColorType = 1;
constexpr int LevelType = 2;

constexpr float OptionsPanelOffsetX = 0;
constexpr int OrderTitleNum = 3;

// Orders.
constexpr int NumASC = 1;
constexpr int NumDESC = 2;
constexpr int PriceASC = 3;
constexpr int PriceDESC = 4;
constexpr int TotalPriceASC = 5;
constexpr int TotalPriceDESC = 6;

constexpr int SearchInputWordNumLimit = 10;
/// Where search results are kept.
constexpr int SearchResultType = 99999;
constexpr int PageItemNum = 10;
/// The next page is asked for when the last visible row is this near the end of the list.
constexpr int ItemNumLeft = 3;
constexpr std::int64_t GoodOnSaleTime = 86400;
constexpr std::size_t DealRecordMaxNum = 100;

// Deal records: every one, a sale, a purchase.
constexpr int DealAll = -1;
constexpr int DealSale = 0;
constexpr int DealBuy = 1;

struct DealTab {
    int nameText = 0;
    int type = 0;
};
/// The records window's tabs; their names are texts.
constexpr std::array<DealTab, 2> DealTabList{{{18244, DealSale}, {18033, DealBuy}}};

/// Search types of the answers to a name search and to a market link.
constexpr int InputSearchType = -1;
constexpr int CallSearchType = -2;

constexpr int GoodOnSaleMaxNum = 999;
constexpr int GoodCallInterval = 30;
constexpr int CanOnSaleGoodNum = 5;
constexpr std::int64_t GoodOnSaleMaxTotal = 99999;

/// The answers of SC_SALE_OP_SUCC.
namespace Operation {
constexpr int Bought = 1;
constexpr int Called = 2;
constexpr int TakenDown = 3;
constexpr int PutUpAgain = 4;
}  // namespace Operation

}  // namespace MarketDefine
