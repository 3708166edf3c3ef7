/*
 * Drives the market's windows by clicking and typing on named widgets, and feeds the server's
 * replies as packets. Apart from the link scenario, each test opens the market through openMarket,
 * which also supplies a first page of goods. Bag contents and deal records are sent in before the
 * window that shows them opens, and a step lets a window take up a reply before its widgets are
 * read. The checks cover the requests sent, texts and visibility, and how widgets lie in relation
 * to one another.
 */
#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Handle.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/MarketProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "texts/market.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketRecordView.h"
#include "zelgame/market/view/MarketSaleView.h"
#include "zelgame/market/view/MarketView.h"
#include "zelgame/tip/view/TipNumPadView.h"

using namespace std::chrono_literals;
using namespace MarketDefine;

namespace {

constexpr int LISTED_SWORD = 26010004;
constexpr int LISTED_STONE = 2030001;
constexpr int PET_BEAD = 10010004;

// Seller p9 stands for another player; a listing of the player's own needs MainPlayData's playerId
// as the last argument.
MarketGoodRecord good(std::int64_t index, int tid, int count, std::int64_t total, std::string seller = "p9") {
    return {.index = index,
            .item_tid = std::to_string(tid),
            .item_num = count,
            .total_money = total,
            .seller_id = std::move(seller)};
}

}  // namespace

class MarketWindow : public InGame {
protected:
    MarketModel& model() { return MarketController::getModel(); }
    // openEnter comes first, since the reply answers the query in force. The reply is page 1 of 3,
    // and its third good has the player himself as seller. The closing step lets the list take up
    // the rows, so callers may click at once.
    void openMarket() {
        MarketController::get().openEnter();
        receive(
            SC_SALE_ITEMLIST{0,
                             0,
                             0,
                             3,
                             1,
                             {good(1, LISTED_SWORD, 1, 480), good(2, LISTED_STONE, 20, 99),
                              good(3, PET_BEAD, 1, 2500, MainPlayData::get().playerId), good(4, LISTED_STONE, 3, 10)}});
        step();
    }
};

// Each column's values stand centred under their title, whose sort arrow stands aside.
TEST_F(MarketWindow, TheGoodsValuesStandUnderTheirTitles) {
    openMarket();
    // A full page of listings, more than the list shows at once, so that its bar shows beside them.
    constexpr int FULL_PAGE = 10;
    std::vector<MarketGoodRecord> page;
    for (int at = 1; at <= FULL_PAGE; ++at) {
        // Stones cost 7 * at for 2 * at pieces, 3.5 each; every third row is a single sword at a
        // higher price, 490 for the third. The columns so hold both short and long values.
        page.push_back(at % 3 == 0 ? good(at, LISTED_SWORD, 1, 460 + 10 * at) : good(at, LISTED_STONE, 2 * at, 7 * at));
    }
    receive(SC_SALE_ITEMLIST{0, 0, 0, 3, 1, page});
    step();
    ASSERT_TRUE(widget<zel::PagedGridView>("pgvGoods").showsScrollBar());
    constexpr float TOLERANCE = 3;
    struct Column {
        const char* title;
        const char* value;
        bool hasCoin;  // drawn with its coin, the two centred together
    };
    for (const Column& column : {Column{"wtTitle1/labTitle", "pgvGoods/1/labNum", false},
                                 Column{"wtTitle2/labTitle", "pgvGoods/1/labPrice", true},
                                 Column{"wtTitle3/labTitle", "pgvGoods/1/labTotal", true}}) {
        zel::Widget& shown = widget<zel::Widget>(column.value);
        // For the two price columns the value's parent is measured, as it holds the coin as well;
        // the value alone would stand off centre by the coin's share.
        const auto group = dynamic_cast<zel::Widget*>(shown.getParent().get());
        ASSERT_TRUE(group);
        const engine::Rect drawn = column.hasCoin ? group->getDerivedRect() : shown.getDerivedRect();
        EXPECT_NEAR(widget<zel::Widget>(column.title).getDerivedRect().center().x, drawn.center().x, TOLERANCE)
            << column.title;
    }
    inspect<MarketView>("full page");
}

TEST_F(MarketWindow, CategoriesSubTabsAndFiltersAskTheServerOnceEach) {
    openMarket();
    inspect<MarketView>("goods");
    // The longest category's name keeps clear of its arrow.
    zel::Widget& name = widget<zel::Widget>("tab2/labName");
    EXPECT_EQ(textOf("tab2/labName"), "美人装备");
    EXPECT_LT(name.convertToWorldSpace({name.getWidth(), 0}).x,
              widget<zel::Widget>("tab2/btnExpand").convertToWorldSpace({}).x);
    // Opening a category just unfolds its sub tabs; the query waits for a sub tab.
    click("tab1");
    EXPECT_TRUE(sent<CS_SALE_SEARCH_TAG>().empty());
    inspect<MarketView>("sub-tabs");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvTabList")))
        << "brought to the opened category, the side list ends on the last category that it shows whole";
    click("sub1");
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().search_type, 101);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_kind, NoOption);
    // The sub tab already in force asks nothing when clicked again.
    click("sub1");
    EXPECT_EQ(sent<CS_SALE_SEARCH_TAG>().size(), 1U);
    receive(SC_SALE_ITEMLIST{101, 0, 0, 0, 1, {}});
    step();
    EXPECT_TRUE(isVisible("wtNoSale"));
    inspect<MarketView>("empty");

    click("wtColor");
    inspect<MarketView>("drop-down");
    // The drop-down leaves out the colour in force: with 0 in force its places run 1, 2, 3, so
    // place 2 counted from zero is colour 3. Once 3 is chosen, the options are 0, 1, 2, 4 and 5.
    click("lvOptions/2");
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_kind, ColorType);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_value, 3);
    click("wtColor");
    EXPECT_EQ(model().getColorOptions(), (std::vector<int>{0, 1, 2, 4, 5}));

    click("tab1");  // the expanded category collapses, and asks nothing
    EXPECT_EQ(sent<CS_SALE_SEARCH_TAG>().size(), 2U);
    click("tab4");
    EXPECT_TRUE(isVisible("sub6"));
    EXPECT_FALSE(isVisible("sub7"));
    click("sub1");
    // The number in a tab's name is no category number: the first sub tab under tab4 asks for 301.
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().search_type, 301);
    // The closed box shows its general caption again: colour 3 belonged to sub-category 101 and
    // did not come along.
    EXPECT_TRUE(textOf("wtColor/wtClosed/rlName").find(lang(text::MarketColorFilter)) != std::string::npos);
}

// Back on the sub tab whose query is still in force, nothing is asked and the filters show what still filters it.
TEST_F(MarketWindow, ASubTabChosenAgainShowsTheFilterStillInForce) {
    openMarket();
    click("tab1");
    click("sub1");
    click("wtColor");
    click("lvOptions/2");
    ASSERT_EQ(model().getCurTypeInfo().color, 3);
    click("tab1");  // collapsed and expanded again, with no sub tab marked: nothing is asked
    click("tab1");
    click("sub1");
    // One request for the sub tab and one for the colour; folding the category and choosing the
    // same sub tab added none.
    EXPECT_EQ(sent<CS_SALE_SEARCH_TAG>().size(), 2U);
    EXPECT_EQ(model().getCurTypeInfo().color, 3);
    EXPECT_TRUE(textOf("wtColor/wtClosed/rlName").find(MarketModel::getColorName(3)) != std::string::npos);
    click("sub2");
    EXPECT_TRUE(textOf("wtColor/wtClosed/rlName").find(MarketModel::getColorName(0)) != std::string::npos)
        << "a new sub-category starts unfiltered";
}

TEST_F(MarketWindow, TheRebornCategoryCountsReincarnationsAndKeepsColourGrey) {
    openMarket();
    click("tab6");
    click("sub2");
    ASSERT_EQ(lastSent<CS_SALE_SEARCH_TAG>().search_type, 602);
    // Nobody sells a reborn cloak: the page answers with the empty list, not the goods of the page before.
    receive(SC_SALE_ITEMLIST{602, 0, 0, 0, 1, {}});
    step();
    EXPECT_TRUE(isVisible("wtNoSale"));
    click("wtLevel");
    // For RebornEquip the level filter offers reincarnations, 1 to 8, in place of ordinary levels.
    EXPECT_EQ(model().getLevelOptions(RebornEquip), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    inspect<MarketView>("reborn");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvTabList")));
}

TEST_F(MarketWindow, SortTitlesTurnOverAndOwnListingsCannotBeBought) {
    openMarket();
    // The list opens in TotalPriceASC, so the first click on the total's title turns it to
    // descending and the second turns it back. A click on another title starts that column
    // ascending.
    click("wtTitle3");
    EXPECT_EQ(lastSent<CS_SALE_ORDER>().order, TotalPriceDESC);
    click("wtTitle3");
    EXPECT_EQ(lastSent<CS_SALE_ORDER>().order, TotalPriceASC);
    click("wtTitle1");
    EXPECT_EQ(lastSent<CS_SALE_ORDER>().order, NumASC);
    // Row 0 has to be the player's own listing: a new first page of one good replaces the four
    // from openMarket.
    receive(SC_SALE_ITEMLIST{0, 0, 0, 1, 1, {good(3, PET_BEAD, 1, 2500, MainPlayData::get().playerId)}});
    step();
    click("pgvGoods/0/btnBuy");
    EXPECT_TRUE(showsText(lang(text::MarketOwnListing)));
    EXPECT_TRUE(sent<CS_SALE_BUY>().empty());
}

TEST_F(MarketWindow, AListingBeyondTheGoldHeldIsRefusedWithoutAQuestion) {
    openMarket();
    receive(SC_SALE_ITEMLIST{0, 0, 0, 1, 1, {good(3, PET_BEAD, 4, 2500)}});
    step();
    // 2500 is the price of the whole lot of four, so it is compared with the gold as it stands,
    // not times the count. 2499 is one short, and 2500 is exactly enough.
    MainPlayData::get().gold = 2499;
    click("pgvGoods/0/btnBuy");
    EXPECT_TRUE(showsText(lang(text::MarketGoldShort)));
    EXPECT_FALSE(game().ui().isOpened("TipDialogView"));
    MainPlayData::get().gold = 2500;
    click("pgvGoods/0/btnBuy");
    EXPECT_TRUE(game().ui().isOpened("TipDialogView")) << "the whole price held is asked about";
    // Opening the question sends nothing yet; the buy waits for the answer to it.
    EXPECT_TRUE(sent<CS_SALE_BUY>().empty());
}

TEST_F(MarketWindow, TheNameSearchDropsSpacesAndCountsCharacters) {
    openMarket();
    // The spaces drop out and leave an empty name, which matches items instead of none, so a
    // request with ids goes out.
    type("ebInput", "   ");
    click("btnSearch");
    EXPECT_EQ(sent<CS_SALE_SEARCH_ITEM>().size(), 1U);
    EXPECT_FALSE(lastSent<CS_SALE_SEARCH_ITEM>().item_tids.empty());
    // Twelve characters, 36 bytes in UTF-8, are refused with a message. The name typed next has
    // four characters once its spaces are gone, and passes.
    type("ebInput", "紫霄长剑紫霄长剑紫霄长剑");
    click("btnSearch");
    EXPECT_TRUE(showsText(lang(text::MarketSearchTooLong)));
    type("ebInput", "紫 霄 长剑");
    click("btnSearch");
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_ITEM>().item_tids, (std::vector<int>{LISTED_SWORD}));
    // The reply bears -1, not a category's number, and is still taken as the answer to the name
    // search.
    receive(SC_SALE_ITEMLIST{-1, 0, 0, 1, 1, {good(1, LISTED_SWORD, 1, 480)}});
    step();
    EXPECT_EQ(model().getCurTypeGoodDatas().size(), 1U);
}

TEST_F(MarketWindow, AMarketLinkOpensTheWindowWithNoCategoryMarked) {
    MarketController::get().tryToOpenMarketBySearch(LISTED_SWORD);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_ONE_ITEM>().item_tids, (std::vector<int>{LISTED_SWORD}));
    // An empty answer to a link leaves the market shut; the window opens when a reply with goods
    // comes.
    receive(SC_SALE_ITEMLIST{-2, 0, 0, 1, 1, {}});
    EXPECT_FALSE(isOpen<MarketView>());
    receive(SC_SALE_ITEMLIST{-2, 0, 0, 1, 1, {good(1, LISTED_SWORD, 1, 480)}});
    step();
    ASSERT_TRUE(isOpen<MarketView>());
    EXPECT_EQ(model().getCurTypeInfo().searchType, SearchResultType);
    inspect<MarketView>("link");
}

// A popup of the market lies over the market's own frame: its ribbon and close button stand where the market's do, so
// that neither peeks out beside the popup's.
TEST_F(MarketWindow, ItsPopupsCoverTheMarketsRibbonAndCloseButton) {
    openMarket();
    for (const auto& [button, popup] :
         {std::pair{"btnSale", "MarketSaleView"}, std::pair{"btnRecord", "MarketRecordView"}}) {
        click(button);
        ASSERT_TRUE(game().ui().isOpened(popup)) << popup;
        const auto front = game().ui().getOpenedUI(popup)->getRootWidget();
        const auto behind = game().ui().getOpenedUI("MarketView")->getRootWidget();
        for (const std::string_view chrome : {"dialogTitle", "btn_close"}) {
            const engine::Rect own = zel::needMember(front, chrome)->getDerivedRect();
            const engine::Rect under = zel::needMember(behind, chrome)->getDerivedRect();
            // Two opposite corners of the market's piece, drawn in by one unit, have to lie within
            // the popup's. For upright rectangles that puts the whole piece inside, give or take
            // that unit.
            const bool isCovered =
                own.contains({under.x + 1, under.y + 1}) && own.contains({under.right() - 1, under.top() - 1});
            EXPECT_TRUE(isCovered) << popup << " leaves the market's " << chrome << " in sight";
        }
        game().ui().close(popup);
        step();
    }
}

// A bag fuller than the grid's room opens on whole lines of cells, no last line cut by the frame.
TEST_F(MarketWindow, TheSaleWindowsBagGridShowsNoCutLine) {
    // The bag holds forty of the sample's goods that the market takes, a stack of each as play gathers them.
    constexpr int STACKS = 40;
    constexpr std::array HELD{5, 12, 3, 30, 8, 2, 20, 15, 6, 50};
    std::vector<ItemRecord> stacks;
    for (const ItemDataRow& row : conf(table::item_data)) {
        if (row.market_ftype == 0) continue;
        const int at = countOf(stacks) + 1;
        // The first stack takes HELD[1], 12, and the tenth HELD[0], 5, each cut to the item's
        // maxnum. The lower bound of 1 keeps a cell for the stack, since a count of 0 in a bag
        // update takes the item out of the list.
        const auto held = std::min<std::int64_t>(HELD.at(static_cast<std::size_t>(at) % HELD.size()), row.maxnum);
        stacks.push_back({.id = 100 + at, .tid = row.id, .count = std::max<std::int64_t>(held, 1), .pos = at});
        if (at == STACKS) break;
    }
    // Guards against item data with fewer than forty marketable rows, which might leave the grid
    // without a line to cut.
    ASSERT_EQ(countOf(stacks), STACKS);
    receive(SC_BAG_UPDATE{1, stacks});
    openMarket();
    click("btnSale");
    ASSERT_TRUE(isOpen<MarketSaleView>());
    step();
    inspect<MarketSaleView>("full bag");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgv2")));
}

TEST_F(MarketWindow, TheSaleWindowListsAndShowsTheOwnListings) {
    // The stones lie in three stacks, 2 and 1 free and 5 bound. A listing may draw on the free
    // ones, so btnMax gives 2 + 1 = 3.
    receive(SC_BAG_UPDATE{1,
                          {{.id = 11, .tid = LISTED_STONE, .count = 2, .pos = 1},
                           {.id = 12, .tid = LISTED_STONE, .count = 1, .pos = 2},
                           {.id = 13, .tid = LISTED_SWORD, .count = 1, .pos = 3},
                           {.id = 14, .tid = LISTED_STONE, .count = 5, .pos = 4, .is_bind = 1}}});
    openMarket();
    click("btnSale");
    ASSERT_TRUE(isOpen<MarketSaleView>());
    const std::int64_t now = GameData::get().getServerTime();
    MarketGoodRecord live = good(21, LISTED_STONE, 2, 30);
    live.deadline = now + 600;
    MarketGoodRecord expired = good(22, LISTED_SWORD, 1, 500);
    expired.deadline = now - 5;
    receive(SC_SALE_MYOWN{{live, expired}});
    step();
    click("pgv2/0");
    // The reference price is in hundredths: 12.34, shown rounded up to a tenth.
    receive(SC_SALE_ITEM_MIN_PRICE{LISTED_STONE, 1234});
    EXPECT_EQ(textOf("labMinPrice"), "12.4");
    click("btnMax");
    EXPECT_EQ(textOf("ebNum"), "3");
    EXPECT_EQ(textOf("wtTipsItem/lblCnt"), "3") << "the panel's cell counts the stacks that the listing may take";
    inspect<MarketSaleView>("reference");
    // The pad opens over neither the other box nor the prices that its typing changes.
    for (const auto& [box, other] : {std::pair{"ebTotal", "wtCount"}, std::pair{"ebNum", "wtTotal"}}) {
        click(box);
        const auto pad = game().ui().findView<TipNumPadView>();
        ASSERT_TRUE(pad) << box;
        inspect<TipNumPadView>(std::string("market ") + box);
        const engine::Rect padRect = pad->getChildByPath("panel")->getDerivedRect();
        for (const std::string_view kept : {other, "labOnePrice", "scChoose"}) {
            EXPECT_FALSE(padRect.intersects(widget(kept).getDerivedRect())) << box << " covers " << kept;
        }
        game().ui().close<TipNumPadView>();
        step();
    }
    click("btnOnSale");
    // The request names one stack, 11, yet asks for 3, more than the 2 lying in it: the count
    // covers the stone's free stacks together.
    EXPECT_EQ(lastSent<CS_SALE_ADDNEW>().item_id, 11);
    EXPECT_EQ(lastSent<CS_SALE_ADDNEW>().count, 3);
    // The second click sends nothing while the first listing has no answer.
    click("btnOnSale");
    EXPECT_EQ(sent<CS_SALE_ADDNEW>().size(), 1U);
    inspect<MarketSaleView>("listings");
    const engine::Rect expiredMark = widget("imgOver").getDerivedRect();
    // The mark is compared with every row's picture, not just its own row's, so it may not spill
    // over a neighbour either.
    for (const auto row : widget<zel::ListView>("lv").getItems()) {
        EXPECT_FALSE(expiredMark.intersects(row->getChildByPath("wtTool")->getDerivedRect()))
            << "the expired mark keeps off the item's picture";
    }
}

TEST_F(MarketWindow, TheSaleWindowsBagListFollowsTheBag) {
    // Bag places 1 and 3 fill cells 0 and 1: the list closes the gap between them.
    receive(SC_BAG_UPDATE{1,
                          {{.id = 11, .tid = LISTED_STONE, .count = 2, .pos = 1},
                           {.id = 13, .tid = LISTED_SWORD, .count = 1, .pos = 3}}});
    openMarket();
    click("btnSale");
    ASSERT_TRUE(isVisible("pgv2/1"));
    // The sword leaves the bag (sold, listed or used): its cell goes.
    receive(SC_BAG_UPDATE{1, {{.id = 13, .tid = LISTED_SWORD, .count = 0, .pos = 3}}});
    step();
    EXPECT_TRUE(isVisible("pgv2/0"));
    EXPECT_FALSE(isVisible("pgv2/1"));
}

TEST_F(MarketWindow, TheRecordsWindowShowsSalesAndPurchases) {
    // A week of a busy seller's sales: more than the page shows at once.
    std::vector<MarketDealRecord> sales{{.type = DealSale,
                                         .item_tid = std::to_string(LISTED_STONE),
                                         .item_num = 3,
                                         .total_money = 10,
                                         .time = 1767787200},
                                        {.type = DealSale,
                                         .item_tid = std::to_string(LISTED_SWORD),
                                         .item_num = 1,
                                         .total_money = 480,
                                         .time = 1767700000}};
    constexpr int EARLIER_SALES = 8;
    constexpr std::int64_t HOURS_APART = 9 * 3600;
    for (int sale = 1; sale <= EARLIER_SALES; ++sale) {
        // Even sales are single swords and odd ones stones at exactly 3 apiece, so the 3.4 looked
        // for below comes from the first record, 10 for 3.
        sales.push_back({.type = DealSale,
                         .item_tid = std::to_string(sale % 2 == 0 ? LISTED_SWORD : LISTED_STONE),
                         .item_num = sale % 2 == 0 ? 1 : 5 * sale,
                         .total_money = sale % 2 == 0 ? 450 + 10 * sale : 3 * 5 * sale,
                         .time = 1767700000 - HOURS_APART * sale});
    }
    receive(SC_SALE_RECORD{sales});
    openMarket();
    click("btnRecord");
    ASSERT_TRUE(isOpen<MarketRecordView>());
    EXPECT_TRUE(showsText("3.4"));
    inspect<MarketRecordView>("sales");
    // The second tab holds purchases, and the packet had none.
    click("lv/1");
    inspect<MarketRecordView>("no-purchases");
}
