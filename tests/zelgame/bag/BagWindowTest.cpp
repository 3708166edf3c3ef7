/*
 * Drives the bag window, and the cards, tips and dialogs around it, the way a player would. A test
 * feeds game state in through `receive`, opens a view, clicks widgets by their path, then reads
 * labels, open views and the requests that were sent. The model and controllers are singletons
 * shared with the views, so the records have to arrive before the window that shows them opens.
 * Server time is moved on with `advance`, which is how cooldowns, expiries and fading messages are
 * reached. Some tests also measure the drawn frame, in rectangles whose y grows upwards.
 */
#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "platform/base/Preferences.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/scroll/ScrollView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagDrugUseView.h"
#include "zelgame/bag/view/BagUseView.h"
#include "zelgame/bag/view/BagView.h"
#include "zelgame/bag/view/ChooseGiftAwardView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/ConsumePropTipView.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"

using testing::ElementsAre;

namespace {

// `openWith` fills the bag and opens the window, `wear` fills the equipment bag, and `select`
// clicks an item by its template id. Tests that compare with worn gear call `wear` first, so the
// window has a piece to compare with from its first layout.
class BagWindow : public InGame {
protected:
    static constexpr int POTION = 5050001;
    static constexpr int STONE = 2030001;
    static constexpr int GOLD_CARD = 1030002;
    static constexpr int CHOICE_GIFT = 19020001;
    static constexpr int EXP_PILL = 1040003;
    static constexpr int PLAIN_SWORD = 26010001;
    static constexpr int FINE_SWORD = 26010002;
    static constexpr int PURPLE_SWORD = 26010004;
    static constexpr int PET_CARD = 11010104;

    // Server time in seconds, the clock that `expired_time` is measured against.
    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// Numbers the items and their slots from 1.
    void openWith(std::vector<ItemRecord> items) {
        // Level 30 is below the level 50 that two of the swords ask for, so one bag can hold both
        // usable and refused pieces.
        MainPlayData::get().level = 30;
        // The list is a copy, so the caller's records stay as written. The nth record gets id n
        // and slot n, which is why tests can name ids 1 and 2 in later updates and expected
        // requests. A record given without a count becomes a stack of one.
        for (int number = 1; ItemRecord & item : items) {
            item.id = item.pos = number++;
            item.count = std::max<std::int64_t>(1, item.count);
        }
        // The records go in before the window opens, so the first layout already has them.
        receive(SC_BAG_DATA{BagModel::BAG, 100, items});
        BagController::get().openEnter();
        step();
    }
    // The record reads id, template, count, slot. Id 99 keeps clear of the ids `openWith` hands
    // out from 1.
    void wear(int tid) { receive(SC_BAG_DATA{BagDefine::BagType::EQUIP, 8, {{99, tid, 1, 1}}}); }
    // Finds the template's place in the model's list for the ALL tab and clicks the cell of the
    // same index, counted from 0, so it holds only while the window shows that tab. Of several
    // stacks of one template the first is taken. A template that is not in the bag gives the
    // list's size as index, a cell past the last item.
    void select(int tid) {
        const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
        const auto found = std::ranges::find(shown, tid, [](const Item& item) { return item->itemTid; });
        click("gd_bag/" + std::to_string(found - shown.begin()));
    }
    /// How much of what a scrolled pane holds would show just below its bottom edge, were it not clipped: a line or a
    /// picture that the edge cuts across.
    int drawnPastTheBottom(zel::ScrollView& pane) {
        constexpr float EDGE = 3;
        const engine::Rect view = RowLook::viewAreaOf(pane);
        // Clipping is off only while the strip is counted; left off, the overflow would show in
        // later pictures too. The strip starts at `view.y - EDGE` because `view.y` is the bottom
        // edge.
        pane.setClippingEnabled(false);
        const int drawn = PictureLook::pixelsDrawnOver(game().director(), *pane.getInnerContainer(),
                                                       {view.x, view.y - EDGE, view.width, EDGE});
        pane.setClippingEnabled(true);
        return drawn;
    }
    // Lets half a second pass first, for text that does not stand there on the very next frame.
    bool comesToShow(std::string_view text) {
        advance(0.5s);
        return showsText(text);
    }
};

TEST_F(BagWindow, EveryKindOfItemHasItsPanel) {
    wear(FINE_SWORD);
    // The stone has 7384 seconds left, which is 2 hours, 3 minutes and 4 seconds, so no unit of
    // the time is zero. The level 50 sword stands last because the checks after the loop read the
    // panel it leaves selected.
    const std::vector<ItemRecord> items{
        {.tid = STONE, .count = 120, .is_bind = 1, .expired_time = now() + 7384},
        {.tid = PURPLE_SWORD, .attr_list = {{5133201, 201, 21}, {5133202, 202, 14}, {5133205, 205, 300}}},
        {.tid = 36010001, .attr_list = {{5135201, 201, 40}, {5235405, 405, 350}}, .create_name = "云中客"},
        {.tid = PET_CARD},
        {.tid = 12010001},
        {.tid = 31010001},
        {.tid = 35010002, .count = 3},
        {.tid = 29010001, .treasure_box_flag = 1, .treasure_box_times = 10},
        {.tid = CHOICE_GIFT},
        {.tid = EXP_PILL, .count = 3},
        {.tid = 26010006}};
    openWith(items);
    for (const ItemRecord& item : items) {
        select(item.tid);
        inspect<BagView>(std::to_string(item.tid));
    }
    EXPECT_EQ(textOf("Label_cannotues"), "角色达到50级可使用");
    // This name belongs to a sword selected earlier in the loop; it must not linger on the panel
    // of the sword selected now.
    EXPECT_FALSE(showsText("云中客"));

    // A short description is followed by where the item is had, not by a gap down to the middle of the pane.
    select(EXP_PILL);
    // The gap is the description's bottom edge less the title's top edge, both measured upwards.
    constexpr float UNDER_ITS_TEXT = 24;
    EXPECT_LE(widget("rich_detail").getDerivedRect().y - widget("getWays/title").getDerivedRect().top(),
              UNDER_ITS_TEXT);

    // The way leads to a stage that is still locked, so the click ends in a message and the bag
    // stays open for the tab click below.
    select(12010001);
    click("ways/item3");
    EXPECT_TRUE(comesToShow("该关卡未解锁"));
    click("tab3");
    EXPECT_TRUE(isVisible("btnTearApart"));
}

// An item the player cannot use yet is dimmed, and still reads: the dim keeps the outline of its picture, even on the
// red plate of the 赤霞 sword and on the rebirth piece's.
TEST_F(BagWindow, AnItemThePlayerCannotUseYetIsDimmedAndKeepsItsPicturesOutline) {
    if (!PictureLook::READS_PIXELS) GTEST_SKIP() << "the frame is not read under the leak checker";
    constexpr int RED_SWORD = 26010006;
    constexpr int REBIRTH_SWORD = 36010001;
    openWith({{.tid = RED_SWORD}, {.tid = REBIRTH_SWORD}, {.tid = PURPLE_SWORD}});
    // At least half of it: a dim that darkened the cell to two fifths kept 0.40 of the red sword's and 0.26 of the
    // rebirth sword's.
    constexpr double KEPT = 0.5;
    // All three cells are looked at, so the test need not know where the bag put each sword. A
    // cell without `imgMask` is one that is not dimmed. The count matters: with no mask found at
    // all, the loop would check nothing and still pass.
    int dimmed = 0;
    for (int cell = 0; cell < 3; ++cell) {
        const auto mask = findWidget("gd_bag/" + std::to_string(cell) + "/imgMask");
        if (!mask) continue;
        ++dimmed;
        const engine::Rect picture = PictureLook::itemPictureArea(mask->getDerivedRect());
        const double kept = PictureLook::outlineKeptUnder(game().director(), *mask, picture);
        EXPECT_GE(kept, KEPT) << "cell " << cell << " faded under its dim";
    }
    EXPECT_EQ(dimmed, 2) << "the two swords of level 50";
}

// The materials tab lays the field's tokens out as their runs go, the boss tokens one to four and then the realm
// tokens, whatever quality step the server sends with them: the realm tokens' run began on the boss tokens' last value.
TEST_F(BagWindow, ABagOfMorePagesThanOneKeepsItsCellsWholeInTheGrid) {
    constexpr int ITEMS = 45;
    // Nine templates over 45 items give five stacks of each.
    constexpr std::array TIDS{STONE,      POTION,       GOLD_CARD, EXP_PILL,   PLAIN_SWORD,
                              FINE_SWORD, PURPLE_SWORD, PET_CARD,  CHOICE_GIFT};
    std::vector<ItemRecord> items;
    for (int index = 0; index < ITEMS; ++index) {
        // Index 12 becomes an experience pill stack of 1 + 7 * 12 = 85, and bound, as 12 divides
        // by both 3 and 4. Since nine is a multiple of three, the large counts fall on the stone,
        // the pill and the purple sword alone, while binding reaches each template.
        items.push_back({.tid = TIDS.at(static_cast<std::size_t>(index) % TIDS.size()),
                         .count = index % 3 == 0 ? 1 + 7 * index : 1,
                         .is_bind = index % 4 == 0 ? 1 : 0});
    }
    openWith(items);
    inspect<BagView>("many items");
}

/// A colour's hue in degrees, round the wheel from red.
double hueOf(const engine::Pixel& pixel) {
    const int high = std::max({pixel.r, pixel.g, pixel.b}), low = std::min({pixel.r, pixel.g, pixel.b});
    // A grey has no hue and would divide by a zero span, so it counts as 0, the same as red.
    if (high == low) return 0;
    const double span = high - low;
    // The strongest channel picks the third of the wheel, and the difference of the other two
    // places the hue within it, in steps of 60 degrees. For (200, 100, 150) the span is 100, so
    // the value is (100 - 150) / 100 = -0.5.
    double hue = high == pixel.r   ? (pixel.g - pixel.b) / span
                 : high == pixel.g ? 2 + (pixel.b - pixel.r) / span
                                   : 4 + (pixel.r - pixel.g) / span;
    // Hues on the blue side of red come out negative; adding a full turn brings them into 0 to
    // 360. The -0.5 above gives -30 and then 330.
    return std::fmod(hue * 60 + 360, 360);
}

// Takes the shorter way round the wheel: 350 and 10 differ by 340, but lie 20 apart. Both hues
// must be within 0 to 360, as `hueOf` returns them.
double hueApart(double one, double other) {
    const double apart = std::abs(one - other);
    return std::min(apart, 360 - apart);
}

// An item stands on the plate of its quality, within the rim of that quality: the strengthening stone lay on blue and
// the better refined one on green, and the small experience pill's green plate stood in a blue rim.
TEST_F(BagWindow, EveryItemStandsOnAPlateOfItsRimsColour) {
    constexpr double SAME_HUE = 30;
    // Distances in from the cell's left edge: at 2 the sample falls on the rim, at 9 on the plate,
    // left of the picture in the middle.
    constexpr float RIM = 2, PLATE = 9;
    const std::vector<int> tids{STONE, 2030002, 2030003, 2030004, 2030005, 5040001, 5040002, 2190003, 2190004};
    std::vector<ItemRecord> items;
    for (const int tid : tids) items.push_back({.tid = tid});
    openWith(items);
    inspect<BagView>("plates");
    // One frame serves for all the samples, so rim and plate are read from the same moment.
    const engine::Image screen = game().director().captureFrame();
    const auto pixelAt = [&screen](float x, float y) {
        const engine::PixelRect at = PictureLook::pixelsOf({x, y, 1, 1}, screen);
        return screen.at(at.x, at.y);
    };
    const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
    // The loop runs over what the model shows, so an item left out would go unchecked without
    // this.
    ASSERT_EQ(shown.size(), tids.size());
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const engine::Rect cell = widget(fmt::format("gd_bag/{}", at)).getDerivedRect();
        // Half way up the cell, away from its corners.
        const float middle = cell.y + cell.height / 2;
        const engine::Pixel rim = pixelAt(cell.x + RIM, middle), plate = pixelAt(cell.x + PLATE, middle);
        EXPECT_LT(hueApart(hueOf(rim), hueOf(plate)), SAME_HUE) << shown.at(at)->getName();
    }
}

TEST_F(BagWindow, TheFieldsTokensLieInTheOrderOfTheirRuns) {
    const std::vector<std::string> runs{"域外首领令·一", "域外首领令·二", "域外首领令·三", "域外首领令·四",
                                        "幽冥界域令",    "烈焰界域令",    "灵域令",        "寒霜界域令"};
    std::vector<ItemRecord> items;
    // Sent in descending order of template id, so slots 1 to 8 run against the ids.
    for (const int tid : {34010041, 34010031, 34010021, 34010011, 34010004, 34010003, 34010002, 34010001})
        items.push_back({.tid = tid});
    openWith(items);
    // `openWith` has opened the window on its default tab; this second call takes it to the
    // materials tab.
    BagController::get().openEnter(BagDefine::BagTab::MATERIAL);
    step();
    std::vector<std::string> shown;
    // The name is read from the top panel, so each cell has to be clicked first. Collecting all
    // the names before comparing makes a failure print the whole order.
    for (std::size_t cell = 0; cell < runs.size(); ++cell) {
        click("gd_bag/" + std::to_string(cell));
        shown.push_back(textOf("topView/name"));
    }
    EXPECT_EQ(shown, runs);
}

TEST_F(BagWindow, TheSelectionFollowsItsItemAndThenItsNeighbour) {
    openWith({{.tid = STONE}, {.tid = POTION}});
    select(POTION);
    // A new item in slot 3 rebuilds the list, yet the potion must stay selected.
    receive(SC_BAG_UPDATE{BagModel::BAG, {{3, GOLD_CARD, 1, 3}}});
    EXPECT_EQ(textOf("topView/name"), "生命药水");
    // With the potion gone from between the two, the selection goes to the stone in the slot
    // before it, not to the gold card after it.
    receive(SC_BAG_UPDATE{BagModel::BAG, {}, {{2, POTION, 1}}});
    EXPECT_EQ(textOf("topView/name"), "强化石");
    // Both remaining items go in one message, which leaves no neighbour to select.
    receive(SC_BAG_UPDATE{BagModel::BAG, {}, {{1, STONE, 1}, {3, GOLD_CARD, 1}}});
    EXPECT_TRUE(isVisible("Label_noitem"));
    EXPECT_FALSE(isVisible("btn_use"));
}

TEST_F(BagWindow, TidyingIsRefusedDuringItsCooldown) {
    openWith({});
    click("btn_cleanup");
    // The second click falls within the cooldown and must send nothing, hence one request for two
    // clicks.
    click("btn_cleanup");
    EXPECT_EQ(sent<CS_BAG_TIDY>().size(), 1U);
    advance(5.1s);
    click("btn_cleanup");
    EXPECT_EQ(sent<CS_BAG_TIDY>().size(), 2U);
}

TEST_F(BagWindow, AnItemThatExpiresIsMarkedRefusedAndOfferedForClearing) {
    // Three seconds of life: still running at the first check, over after the five seconds below.
    openWith({{.tid = GOLD_CARD, .expired_time = now() + 3}});
    EXPECT_TRUE(isVisible("gd_bag/0/limit"));
    advance(5s);
    EXPECT_TRUE(isVisible("gd_bag/0/outline"));
    EXPECT_EQ(textOf("outTime"), "已过期");
    click("btn_use");
    EXPECT_TRUE(sent<CS_USE_BY_ID>().empty());

    // Clearing expired items goes out as the same tidy request that the tidy button sends.
    click("tab8");
    advance(0.3s);
    click("btn_sure");
    EXPECT_EQ(sent<CS_BAG_TIDY>().size(), 1U);
}

TEST_F(BagWindow, OnlyAPieceBetterThanTheWornOneIsAskedAboutBeforeDecomposing) {
    wear(FINE_SWORD);
    // The plain sword gets id 1 and the purple one id 2. The worn fine sword lies between them, so
    // one is worse than it and the other better.
    openWith({{.tid = PLAIN_SWORD, .is_bind = 1}, {.tid = PURPLE_SWORD}});
    select(PLAIN_SWORD);
    // The recommendation mark sits on the button that suits the piece: decompose for the worse
    // one, use for the better.
    EXPECT_TRUE(isVisible("btn_delete/imageRecommend"));
    click("btn_delete");
    select(PURPLE_SWORD);
    EXPECT_TRUE(isVisible("btn_use/imageRecommend"));
    // This click only raises the question. The last request is therefore still the plain sword's,
    // id 1, and id 2 follows once the box is ticked and the question confirmed.
    click("btn_delete");
    EXPECT_THAT(lastSent<CS_EQUIP_RESOLVE>().ids, ElementsAre(1));
    click("checkBox");
    click("btn_sure");
    EXPECT_THAT(lastSent<CS_EQUIP_RESOLVE>().ids, ElementsAre(2));
    // "0" is the fallback for a key never written, so any other value shows that the tick was
    // stored.
    EXPECT_NE(game().preferences().getString(MainPlayData::get().playerId + "EquipTearDown", "0"), "0")
        << "the silence of the day is kept under the player's own key";
    // No update has removed the purple sword, so it is still selected and the click goes straight
    // through as the third request.
    click("btn_delete");
    EXPECT_EQ(sent<CS_EQUIP_RESOLVE>().size(), 3) << "and asks no more that day";
}

TEST_F(BagWindow, AStackIsUsedByACountThatStaysWithinIt) {
    openWith({{.tid = GOLD_CARD, .count = 3}});
    click("btn_use");
    inspect<BagUseView>();
    // A count that started at 1 and was let down to 0 would read 1 after the step up, not 2. The
    // second that passes before reading would also show a step that went on repeating.
    click("btnDecrease");
    click("btnPlus");
    advance(1s);
    EXPECT_EQ(textOf("labCount"), "2");
    click("btnMax");
    // One more step at the maximum must add nothing: 3 are held and 3 are sent.
    click("btnPlus");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_USE_BY_ID>().count, 3);
    EXPECT_FALSE(isOpen<BagUseView>());
    advance(2s);
}

TEST_F(BagWindow, AGiftNeedsAChoiceAndOneInspectedOnTopReturnsToIt) {
    openWith({{.tid = CHOICE_GIFT, .count = 2}});
    click("btn_use");
    // This choice is made before another gift is inspected on top, and it is gone on the return:
    // confirming asks for a choice and sends nothing.
    click("lvAwards/0/btnChoose");
    // A gift built from its template alone, not from the bag, so it can be looked at but has no
    // item id.
    BagController::get().checkChooseAwardInfo(PropsController::createPropsVo({.itemTid = CHOICE_GIFT}));
    step();
    click("btnConfirm");
    click("btnConfirmMore");
    EXPECT_TRUE(sent<CS_USE_BY_ID>().empty());
    EXPECT_TRUE(comesToShow("请选择要获得的奖励"));
    // Gone before the picture, which is of the window.
    advanceUntil([&] { return !showsText("请选择要获得的奖励"); });

    click("lvAwards/2/btnChoose");
    click("btnPlus");
    inspect<ChooseGiftAwardView>();
    click("btnConfirmMore");
    // Item id 1, two of them, and the template of the reward chosen in the third row.
    EXPECT_EQ(lastSent<CS_USE_BY_ID>(), (CS_USE_BY_ID{1, 2, {STONE}}));
    EXPECT_FALSE(isOpen<ChooseGiftAwardView>());
}

TEST_F(BagWindow, AnEmptiedPoolOffersARefillUntilThatIsSilencedForTheDay) {
    // The offer comes when the pool falls to zero, so 5 is sent first to give each call a fall to
    // make.
    const auto drain = [this] {
        receive(SC_PLAYER_DRUG_BAG{5});
        receive(SC_PLAYER_DRUG_BAG{0});
        step();
    };
    receive(SC_BAG_DATA{BagModel::BAG, 100, {{1, POTION, 2, 1}}});
    drain();
    inspect<BagDrugUseView>();
    // The box has to be ticked before confirming, since confirming closes the offer and moves on
    // to the use view.
    click("cbNoHint");
    click("btn_sure");
    EXPECT_TRUE(isOpen<BagUseView>());
    drain();
    EXPECT_FALSE(isOpen<BagDrugUseView>());
}

TEST_F(BagWindow, ATipTellsALengthOfUseFromAPointInTime) {
    // Small values are lengths of use and large ones points in time: 90000 is 86400 + 3600, a day
    // and an hour, and 5400 is an hour and a half. In the last case the 5000 seconds beyond three
    // days are dropped from the text, and they keep it at three days while the test's clock moves.
    const std::pair<std::int64_t, const char*> cases[] = {{90000, "限时使用时间:1天1小时"},
                                                          {5400, "限时使用时间:1小时30分钟"},
                                                          {now() - 1, "已过期"},
                                                          {now() + 3 * 86400 + 5000, "限时：3天"}};
    for (const auto& [expiry, line] : cases) {
        PropsController::get().showItemTips(PropsController::createPropsVo({.itemTid = STONE, .expTime = expiry}));
        step();
        EXPECT_EQ(textOf("outTime"), line);
    }
    inspect<ItemTipsView>();
    close<ItemTipsView>();

    PropsController::get().showConsumeItemTips(PropsController::createPropsVo({.itemTid = 2110001}), {}, 1, 1,
                                               MountPills{.step = 4, .innerNum = 4, .bonus = {.inner = 5}});
    step();
    EXPECT_TRUE(showsText("4/13"));
    inspect<ConsumePropTipView>();
}

// A tip stands above every window; one opened over the HUD (a chat line's item) has no window under it to close it.
TEST_F(BagWindow, ATipGivesWayToAWindowOpenedUnderItButNotToAQuestionAboveIt) {
    PropsController::get().showItemTips(PropsController::createPropsVo({.itemTid = STONE}));
    step();
    // The question has to come before the bag, as opening the bag takes the tip away. It is closed
    // again so that the bag alone accounts for that.
    TipController::get().showConfirm("提示", "确定吗？");
    step();
    EXPECT_TRUE(isOpen<ItemTipsView>());
    close<TipDialogView>();
    BagController::get().openEnter();
    step();
    EXPECT_FALSE(isOpen<ItemTipsView>());
}

TEST_F(BagWindow, APetCardWhoseTalentHasNoDescriptionShowsTheTalentByItsName) {
    constexpr int CARD_OF_A_BOND_PET = 11010214;
    openWith({{.tid = CARD_OF_A_BOND_PET}});
    select(CARD_OF_A_BOND_PET);
    EXPECT_TRUE(comesToShow("玄冰之赐"));
}

TEST_F(BagWindow, TheDetailPaneEndsOnAWholeLineWhereverItRests) {
    // A companion card is longer than the pane: its talent and its skill lie below the attributes.
    openWith({{.tid = PET_CARD}});
    select(PET_CARD);
    auto& pane = widget<zel::ScrollView>("detail/scroll");
    // Checked twice, at rest and after scrolling, because the pane has to end on a whole line in
    // both positions.
    EXPECT_EQ(drawnPastTheBottom(pane), 0) << "a line or the talent's icon cut across at the bottom";
    EXPECT_FALSE(RowLook::shownAreaOf(pane).intersects(widget("wtTransfer").getDerivedRect()))
        << "the talent's heading left at the bottom without the talent";

    turnWheel(pane.getScreenCenter(), 1);
    // Time for the scroll to settle; measured while moving, an edge could cross a line.
    advance(1s);
    inspect<BagView>("card-scrolled");
    EXPECT_EQ(drawnPastTheBottom(pane), 0);
    const engine::Rect view = RowLook::viewAreaOf(pane);
    const engine::Rect talent = textFrameOf("wtTransfer/des");
    // The lower left and the upper right corner both inside means the whole text is inside.
    EXPECT_TRUE(view.contains(talent.origin()) && view.contains({talent.right(), talent.top()}));
}

TEST_F(BagWindow, TheQuickUseCardSkipsTwinCardsAndHandsAnUnansweredOfferOn) {
    const auto entry = [](int tid) { return GetPropNotifiEntry{PropsController::createPropsVo({tid, 1})}; };
    // The same card stands at both ends with the sword between them, so closing the first must
    // lead to the sword and not to its twin.
    PromptQueue queue{{entry(PET_CARD), entry(FINE_SWORD), entry(PET_CARD)}};
    Owner listener;
    std::vector<int> slots;
    EventBus::get().addEventListener<Event::MODULE_OPRATE_NOTIFICATION>(
        &listener, [&](const Event::MODULE_OPRATE_NOTIFICATION& notice) {
            // Gathers the slot from each notice that shows a mark on the role's attributes, which
            // is where the unanswered sword is handed on.
            if (notice.funId == FuncId::Role_Attr && notice.show) slots.push_back(notice.params.subType);
        });
    open<PropUse>().setNotifiQueue(queue);
    step();
    click("panel/btnClose");
    EXPECT_EQ(textOf("btnUse"), "穿戴");
    inspect<PropUse>();
    // Long enough for the sword's offer to run out unanswered. The card is closed afterwards, so
    // no twin was left waiting in the queue.
    advance(10.2s);
    EXPECT_THAT(slots, ElementsAre(1));
    EXPECT_FALSE(isOpen<PropUse>());
}

TEST_F(BagWindow, AQuickUsePetCardPastThePetLimitAsksToGoToTheMergeAndSendsNothing) {
    SC_PET_LIST pets;
    // Exactly as many pets as the limit allows, so the card would bring one too many.
    for (int i = 0; i < PetConst::PetFullNumber; ++i)
        pets.pets.push_back({.id = std::to_string(i + 1), .tid = 101, .level = 20, .star = 1});
    receive(pets);
    // The card really is in the bag, so a missing item cannot be why nothing is sent.
    receive(SC_BAG_DATA{BagModel::BAG, 100, {{.id = 1, .tid = PET_CARD, .count = 1, .pos = 1}}});
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(queue);
    step();
    click("panel/btnUse");
    step();
    EXPECT_TRUE(showsText(lang(text::TooManyPetsAsk)));
    EXPECT_TRUE(showsText("前往合体"));
    EXPECT_TRUE(sent<CS_USE_BY_TID>().empty());
}

}  // namespace
