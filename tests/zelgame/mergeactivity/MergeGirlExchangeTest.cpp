// The merge pet exchange window, fed through the real packets.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Picturebox.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/view/MergeGirlExchangeView.h"

using namespace std::chrono_literals;

namespace {

// The item the offered rows ask as their price, so holding it is what makes a row payable;
// OTHER_ITEM stands for an item no row asks for.
constexpr int TOKEN = 2910001;
constexpr int OTHER_ITEM = 2030001;
constexpr int FULL_PET_LIST = 12;
constexpr int STARS = 5;
// The effect id looked up on the star bar, together with the star's number from 0 as its key.
constexpr int STAR_FLASH = 70118;

// A reference to the model the controller keeps, so each call reads what the last packet left
// there.
MergeActivityModel& girls() {
    return MergeActivityController::getModel();
}

class MergeGirlExchange : public InGame {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // The end is counted in seconds from the server time at the moment of the call, three days
    // ahead unless a test says otherwise. The index doubles as the icon name, and is_exchanged is
    // left unset, which the tests read as 0. So offer(2, 11003802, 3) is row 2 at a price of 3
    // tokens.
    static MergeExchangePetInfo offer(int index, int petItem, int price, std::int64_t endIn = 3 * 86400) {
        return {.index = index,
                .pet_item_tid = petItem,
                .pet_name_icon = std::to_string(index),
                .item_tid = TOKEN,
                .item_num = price,
                .end_time = now() + endIn};
    }
    /// Rows sent out of order: the pets with prices 9, 3, 5 and 99 in index order.
    void offerFour() {
        receive(SC_MERGE_EXCHANGE_PET_INFOS{
            .infos = {offer(3, 11003803, 5), offer(1, 11003801, 9), offer(4, 11003804, 99), offer(2, 11003802, 3)}});
    }
    // The id is also the bag position, so two items held at once need different ids; a second call
    // with the same id names the same slot again.
    void hold(int tid, int count, std::int64_t id = 1) {
        receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                              .updates = {{.id = id, .tid = tid, .count = count, .pos = static_cast<int>(id)}}});
    }
    // Opens by way of the controller, so its refusals apply, and takes a step before the window is
    // looked up. Call it only when a list has been received, as an empty one opens nothing.
    MergeGirlExchangeView& openExchange() {
        MergeActivityController::get().openMergeGirlExchange();
        step();
        return view<MergeGirlExchangeView>();
    }
    // Positions count from 1, as the head widgets are named.
    bool headIsRed(int position) { return isVisible("wtHead" + std::to_string(position) + "/redPot"); }
};

// The refusal must come first: once offerFour() has filled the list, the empty case is gone. The
// second half checks the row order and then the layout of the shown pet.
TEST_F(MergeGirlExchange, AnEmptyListRefusesTheWindowAndRowsShowByIndex) {
    receive(SC_MERGE_EXCHANGE_PET_INFOS{});
    EXPECT_FALSE(girls().isOpenOnMergeGirlExchange());
    MergeActivityController::get().openMergeGirlExchange();
    step();
    EXPECT_FALSE(isOpen<MergeGirlExchangeView>());
    EXPECT_TRUE(showsText(lang(text::ActivityNotThisRound)));

    offerFour();
    openExchange();
    // With no tokens held, the choice falls back to the first row.
    EXPECT_EQ(view<MergeGirlExchangeView>().getShownPosition(), 1) << "nothing can be paid for";
    // Row 1 was sent second and row 2 last, so these names fail if the heads keep the order of the
    // packet.
    EXPECT_EQ(textOf("wtHead1/labName"), "昭华");
    EXPECT_EQ(textOf("wtHead2/labName"), "云裳");
    advance(2s);  // the figure has faded in, the stars are filled and each has flashed
    inspect<MergeGirlExchangeView>("open");
    for (int star = 0; star < STARS; ++star) {
        EXPECT_FALSE(WidgetEffects::findEffect(&widget("wtShow/barStars"), STAR_FLASH, std::to_string(star)))
            << "star " << star + 1 << " shows clear of its flash";
    }
    // The shown head has slid out with its highlight: its name and stars stay inside it.
    const engine::Rect light = widget("wtHead1/imgLight").getDerivedRect();
    for (const char* const part : {"wtHead1/labName", "wtHead1/barStars"})
        EXPECT_LE(widget(part).getDerivedRect().right(), light.right()) << part;
    // The queen stands with her feet 50 below the show's middle, between her stars and the time left, clear of her
    // name, and grows until her head nears the stars.
    const auto& shown = widget("wtShow/modelArea").getWidgets();
    // An assertion that ends the test, since front() on an empty list would be undefined.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front()->getBox().offset, engine::Vec2(0, -50));
    const engine::Rect drawn = PictureLook::drawnArea(game().director(), *shown.front());
    // Heights grow upward here: this is the lower edge of the stars, the next line the upper edge
    // of the panel round the time left, and the figure has to fit between them.
    const float underStars = widget("wtShow/barStars").getDerivedRect().y;
    const float overTime = widget("wtShow/rlTime").getParentWidget()->getDerivedRect().top();
    EXPECT_GE(drawn.y, overTime);
    EXPECT_LE(drawn.top(), underStars);
    // The checks above would pass for a tiny figure too, so this one sets a least height: the head
    // ends less than two margins below the stars.
    EXPECT_GT(drawn.top(), underStars - 2 * UIModels::STAGE_MARGIN) << "as tall as her place lets her stand";
    EXPECT_GE(drawn.x, widget("wtShow/imgName").getDerivedRect().right()) << "clear of her name";
}

// Names are gathered in a set, where two pets sharing a figure collapse into one entry, so a size
// of 4 proves four different figures.
TEST_F(MergeGirlExchange, EachOfTheFourPetsShowsAFigureOfItsOwn) {
    offerFour();
    openExchange();
    std::set<std::string> figures;
    for (int head = 1; head <= 4; ++head) {
        click("wtHead" + std::to_string(head));
        advance(1s);
        for (const auto& shown : widget("wtShow/modelArea").getWidgets()) {
            // A figure that stays in the area but is hidden must not be counted for this head.
            if (shown->isVisible()) figures.insert(shown->getName());
        }
    }
    EXPECT_EQ(figures.size(), 4U) << fmt::format("{}", fmt::join(figures, " "));
}

// Follows the red mark through its life: a payable row lights it, closing the window puts it out
// although the row stays payable, and a new arrival of the price item lights it again.
TEST_F(MergeGirlExchange, TheFirstPayableRowShowsFirstUntilTheWindowIsClosedAndAPriceItemComes) {
    offerFour();
    // Prices are 9, 3, 5 and 99, so 5 tokens reach rows 2 and 3; a count equal to the price is
    // enough.
    hold(TOKEN, 5);
    auto& window = openExchange();
    EXPECT_EQ(window.getShownPosition(), 2) << "rows 2 and 3 can be paid for";
    EXPECT_FALSE(headIsRed(2)) << "the shown head loses its dot";
    EXPECT_TRUE(headIsRed(3));
    EXPECT_FALSE(headIsRed(1));
    EXPECT_TRUE(girls().isRedOnMergeGirlExchange());

    close<MergeGirlExchangeView>();
    EXPECT_FALSE(girls().isRedOnMergeGirlExchange()) << "looked at";
    openExchange();
    // Row 2 can still be paid for, yet the window starts at row 1, because the rows have been
    // looked at. The reference dates from the first opening, so this check needs the reopened
    // window to be the same object.
    EXPECT_EQ(window.getShownPosition(), 1);
    EXPECT_FALSE(headIsRed(3));
    close<MergeGirlExchangeView>();

    hold(OTHER_ITEM, 1, 2);
    EXPECT_FALSE(girls().isRedOnMergeGirlExchange()) << "no row asks for that item";
    // A count of 6 reaches the same rows as 5 did, so the mark returns because the price item
    // came, not because another row became payable.
    hold(TOKEN, 6);
    EXPECT_TRUE(girls().isRedOnMergeGirlExchange());
}

TEST_F(MergeGirlExchange, TheExchangeAsksForTheRowAndTurnsItToItsObtainedLookAfterTheReply) {
    offerFour();
    hold(TOKEN, 3);
    openExchange();
    // With 3 tokens the window opens on row 2, so the row asking 9 has to be chosen by hand.
    click("wtHead1");
    EXPECT_FALSE(widget<zel::Button>("btnExchange").isEnabled()) << "9 tokens asked, 3 held";
    // The disabled button still answers a tap: it tells what is short, and no request leaves.
    click("btnExchange");
    EXPECT_TRUE(showsText(lang(text::MergePetPriceShort)));
    EXPECT_TRUE(sent<CS_MERGE_EXCHANGE_PET>().empty());

    click("wtHead2");
    click("btnExchange");
    EXPECT_EQ(lastSent<CS_MERGE_EXCHANGE_PET>().index, 2);
    // The unknown index comes before the real reply, which must still take effect after it.
    receive(SC_MERGE_EXCHANGE_PET{.index = 77});
    receive(SC_MERGE_EXCHANGE_PET{.index = 2});
    step();
    EXPECT_TRUE(isVisible("btnExchange")) << "the look turns half a second after the reply";
    advance(1s);
    EXPECT_FALSE(isVisible("btnExchange"));
    EXPECT_TRUE(isVisible("imgGot"));
    // Positions in the data count from 0 in index order, so at(1) is the row with index 2.
    EXPECT_EQ(girls().getMergeGirlExchangeData().at(1).is_exchanged, 1);
    EXPECT_EQ(girls().getMergeGirlExchangeData().at(0).is_exchanged, 0) << "the unknown index changed nothing";
    letMessagesPass();
    advance(2s);  // the refreshed stars have filled again and flashed
    inspect<MergeGirlExchangeView>("exchanged");
    // 云裳's talent strip names 云舞之赐 once, in its label; the picture beside it says what the talent does (neither
    // its lettered name again nor the default picture, which names another talent).
    EXPECT_EQ(textOf("labTalentName"), "云舞之赐");
    EXPECT_EQ(widget<zel::Picturebox>("imgTalentDes").getPictureName(), "img_BeautyGiftDes07.png");
}

// The shown row is payable, so the number of pets is the one thing left that can refuse the
// exchange.
TEST_F(MergeGirlExchange, AFullPetListRefusesTheExchangeWithoutAsking) {
    std::vector<PetRecord> pets;
    for (int n = 1; n <= FULL_PET_LIST; ++n) {
        // Each record gets an id of its own, p1 to p12, so that all of them count as separate
        // pets.
        pets.push_back({.id = "p" + std::to_string(n), .tid = 220, .name = "宠", .level = 1, .star = 5});
    }
    receive(SC_PET_LIST{.pets = pets});
    offerFour();
    // Exactly the price of row 1, which makes it the first payable row and the one shown.
    hold(TOKEN, 9);
    openExchange();
    click("btnExchange");
    EXPECT_TRUE(showsText(lang(text::TooManyPetsAsk)));
    EXPECT_TRUE(sent<CS_MERGE_EXCHANGE_PET>().empty());
}

// The rows end 5 and 60 seconds from now. The window follows the end of the row being shown, so
// changing the head changes when it closes.
TEST_F(MergeGirlExchange, TheShownRowsTimeClosesTheWindowAndALaterRowKeepsItOpen) {
    receive(SC_MERGE_EXCHANGE_PET_INFOS{.infos = {offer(1, 11003801, 9, 5), offer(2, 11003802, 3, 60)}});
    openExchange();
    EXPECT_TRUE(showsText("0分5秒"));
    // Row 1 has about 3 seconds left here, so the window is still open for the tap on the second
    // head.
    advance(2s);
    click("wtHead2");
    // About 12 seconds have passed: beyond the end of row 1, well before that of row 2.
    advance(10s);
    EXPECT_TRUE(isOpen<MergeGirlExchangeView>()) << "the later row's minute counts";
    // About 62 seconds in all, just past the 60 of row 2.
    advance(50s);
    EXPECT_FALSE(isOpen<MergeGirlExchangeView>());
}

TEST_F(MergeGirlExchange, TheInformationShowsTheItemsAptitudeAndIntimacyAndItsGrowths) {
    auto bare = offer(1, 11003801, 9);
    // A path in place of a bare name. The window must still open and show its information, and the
    // name is reported instead of being followed.
    bare.pet_name_icon = "../hud/anything";
    receive(SC_MERGE_EXCHANGE_PET_INFOS{.infos = {bare}});
    openExchange();
    // 5000 reads as 50.0%, so the whole is 10000.
    EXPECT_EQ(textOf("labIntimacy"), "5000(50.0%)");
    // More text follows the number, so only its first two characters are compared; the next line
    // looks for the remark on the highest value.
    EXPECT_EQ(textOf("labAptitude").substr(0, 2), "31");
    EXPECT_NE(textOf("labAptitude").find("最高"), std::string::npos);
    // Only the closing bracket of each line is checked, leaving the base value free. The three
    // additions are 31 times 1, 0.5 and 20.
    EXPECT_NE(textOf("wtNature1/rlGrow").find("+31)"), std::string::npos);
    EXPECT_NE(textOf("wtNature2/rlGrow").find("+15.5)"), std::string::npos);
    EXPECT_NE(textOf("wtNature3/rlGrow").find("+620)"), std::string::npos);
    const auto errors = takeErrors();
    // Counts just the lines about the name, so other errors in the list do not disturb the number.
    EXPECT_EQ(std::ranges::count_if(
                  errors, [](const std::string& line) { return line.find("not a bare name") != std::string::npos; }),
              2)
        << "the head and the name picture";
}

}  // namespace
