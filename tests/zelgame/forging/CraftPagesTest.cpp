/*
 * Works the smithy's compose, convert and make pages, and the make log, by clicks in a running
 * game. The tests set purse and holdings, open a page through the controller and let time pass,
 * then click and compare the counts, the messages and the requests sent. No server answers by
 * itself: a test that needs an answer or a refusal hands it in with receive(), and until then a
 * craft page that has sent its request holds back the next. clearSent() drops the requests
 * recorded so far, so that what follows is counted alone.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Smithing.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/item_trade.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/topics/ComposeRules.h"
#include "zelgame/forging/model/topics/ConvertRules.h"
#include "zelgame/forging/view/ComposeView.h"
#include "zelgame/forging/view/ForgingConvertView.h"
#include "zelgame/forging/view/ForgingMakeLogView.h"
#include "zelgame/forging/view/ForgingMakeView.h"
#include "zelgame/forging/view/ForgingView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

namespace {

class CraftPages : public Smithing {
protected:
    // Gives the page as its own type, so that its own accessors can be asked. The pointer is
    // followed unchecked, so the page must have been opened before the call.
    template <class Page>
    Page& page() {
        return *game().ui().findView<Page>();
    }
};

// Ten stones at three each and 100,000 copper at 1000 each allow three compositions, so count()
// starts at 3 and lab5 shows the fee for all of them, 3000.
TEST_F(CraftPages, ComposeOpensOnTheRecipeAskedForAndStartsAtTheMostCompositions) {
    purse(100'000, 500);
    hold(STONE, 10);
    ForgingController::get().openComposeView(1, 1);
    advance(1s);
    ASSERT_TRUE(isOpen<ComposeView>());
    EXPECT_EQ(page<ComposeView>().shownRecipe(), 2030002);
    EXPECT_EQ(page<ComposeView>().count(), 3);
    EXPECT_EQ(textOf("lab5"), "3000");
    inspect<ForgingView>("compose");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvType")));
    clearSent();
    click("btnCompose");
    advance(1s);
    ASSERT_TRUE(isOpen<TipNomoreHintInGameView>()) << "a material not worth a red dot is asked about";
}

// The page object is kept between openings, so a middle left from the last would offer a recipe that is not chosen.
TEST_F(CraftPages, ComposeOpenedPastTheEndOfAClassShowsNoRecipeUntilOneIsChosen) {
    purse(100'000, 500);
    hold(STONE, 10);
    // This first opening and closing leaves recipe 2030002 behind in the kept page, which the
    // second opening must clear.
    ForgingController::get().openComposeView(1, 1);
    advance(1s);
    ForgingController::get().closeExit();
    advance(1s);
    ForgingController::get().openComposeView(1, 99);
    advance(1s);
    EXPECT_EQ(page<ComposeView>().shownRecipe(), 0);
    EXPECT_FALSE(isVisible("btnCompose"));
    EXPECT_TRUE(isVisible("labPickRecipe")) << "the empty page says what to do";
    inspect<ForgingView>("compose-nothing-chosen");
    click("pgvType/1");
    advance(1s);
    EXPECT_EQ(page<ComposeView>().shownRecipe(), 2030002);
    EXPECT_TRUE(isVisible("btnCompose"));
    EXPECT_FALSE(isVisible("labPickRecipe"));
}

TEST_F(CraftPages, ComposeMakesUpMissingMaterialWithGold) {
    purse(100'000, 100);
    hold(STONE, 2);
    ForgingController::get().openComposeView(1, 1);
    advance(1s);
    // Two stones of the three needed make none, yet the count stays at 1, and the make-up for that
    // one is offered beside it.
    EXPECT_EQ(page<ComposeView>().count(), 1);
    EXPECT_TRUE(isVisible("wtNotenough"));
    click("wtNotenough/wtCheck");
    EXPECT_EQ(textOf("rlab1"), lang(text::MakeUpGold, 5)) << "one missing stone at 5 gold";
    ComposeView& compose = page<ComposeView>();
    EXPECT_TRUE(compose.isMakeUpOn());
    // The second click turns the make-up off again, so the button below must refuse for want of
    // material and send nothing.
    click("wtNotenough/wtCheck");
    EXPECT_EQ(compose.count(), 1);
    click("btnCompose");
    EXPECT_TRUE(sent<CS_REQUEST_COMBI>().empty());
    EXPECT_TRUE(showsText(lang(text::ComposeMaterialShort)));
}

// The artifact's fee and its shards' make-up are both in gold; the heart's both in bound gold, where gold may pay
// the make-up that the bound gold left beside the fee cannot.
TEST_F(CraftPages, ComposeAsksTheFeeAndTheMakeUpOfOneCurrencyTogether) {
    // Eight of ten materials are held in every case, so two are made up. For the heart, 59 bound
    // gold less the fee of 50 leaves 9, one short of the 10 for the make-up; 10 gold pays that
    // instead, and 60 bound gold pays both.
    struct Case {
        int composeClass;
        std::int64_t gold;
        std::int64_t bindGold;
        int shortText;  // 0: the composition is asked for
    };
    constexpr int ARTIFACT_CLASS = 9;
    constexpr int HEART_CLASS = 6;
    const Case cases[] = {
        {ARTIFACT_CLASS, 139, 0, text::MakeUpGoldShort},  // 100 fee + 2 × 20 make-up
        {ARTIFACT_CLASS, 140, 0, 0},
        {HEART_CLASS, 0, 59, text::MakeUpBindGoldShort},  // 50 fee + 2 × 5 make-up
        {HEART_CLASS, 10, 59, 0},
        {HEART_CLASS, 0, 60, 0},
    };
    // Taken by reference: the comparison with cases further down finds the first case by its
    // address, which a copy would not have.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("class {} with {} gold and {} bound gold", c.composeClass, c.gold, c.bindGold));
        purse(0, c.gold, c.bindGold);
        // The list counts from 0 and openComposeView from 1, so at(0) and the 1 passed below mean
        // the same recipe, as the ASSERT confirms.
        const int recipe = ::ComposeRules::getTabBoxDatas(c.composeClass).at(0);
        hold(::ComposeRules::getMaterials(recipe).at(0).tid, 8);  // of the 10 a composition takes
        ForgingController::get().openComposeView(c.composeClass, 1);
        advance(1s);
        ASSERT_EQ(page<ComposeView>().shownRecipe(), recipe);
        click("wtNotenough/wtCheck");
        if (&c == cases) inspect<ForgingView>("compose-make-up");
        clearSent();
        click("btnCompose");
        // The question may come up before the request goes out; it is answered yes where it does,
        // and the checks below hold either way.
        if (isOpen<TipNomoreHintInGameView>()) click("btn_sure");
        if (c.shortText != 0) {
            EXPECT_TRUE(showsText(lang(c.shortText)));
            EXPECT_TRUE(sent<CS_REQUEST_COMBI>().empty());
        } else {
            ASSERT_EQ(sent<CS_REQUEST_COMBI>().size(), 1U);
            EXPECT_EQ(sent<CS_REQUEST_COMBI>().front().use_gold, 1);
            // Answered so that the page is not left waiting: an open request would swallow the
            // next round's click.
            receive(SC_REQUEST_COMBI{.count = 1, .tid = recipe});
        }
        ForgingController::get().closeExit();
        advance(3s);
    }
}

// The mount appearance is composed once at a time from its shards, until one is held.
TEST_F(CraftPages, AnAppearanceIsComposedOnceAndRefusedWhileOneIsHeld) {
    constexpr int APPEARANCE_CLASS = 7;
    constexpr int APPEARANCE = 30010001;
    constexpr int SHARD = 2260001;
    purse(100'000);
    hold(SHARD, 60);
    ForgingController::get().openComposeView(APPEARANCE_CLASS, 1);
    advance(1s);
    ASSERT_EQ(page<ComposeView>().shownRecipe(), APPEARANCE);
    EXPECT_EQ(page<ComposeView>().count(), 1) << "shards enough for two still make one";
    click("btnCompose");
    ASSERT_EQ(sent<CS_REQUEST_COMBI>().size(), 1U);
    EXPECT_EQ(sent<CS_REQUEST_COMBI>().front().tid, APPEARANCE);
    EXPECT_EQ(sent<CS_REQUEST_COMBI>().front().count, 1);

    hold(APPEARANCE, 1);
    advance(1s);
    // The first request is dropped from the record, so that an empty record proves the second tap
    // sent nothing.
    clearSent();
    click("btnCompose");
    EXPECT_TRUE(showsText(lang(text::AppearanceOwned)));
    EXPECT_TRUE(sent<CS_REQUEST_COMBI>().empty());
}

// A second tap before the answer would compose, convert or make again from what the first spends; the answer, or
// the server's refusal of the first, lets the next tap through.
TEST_F(CraftPages, ASecondTapBeforeTheAnswerSendsNothing) {
    constexpr int APPEARANCE = 30010001;
    constexpr int MADE_PIECE = 36701003;
    struct Case {
        const char* craft;
        std::function<void()> open;
        const char* button;
        int request;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"compose", [] { ForgingController::get().openComposeView(7, 1); }, "btnCompose", CS_REQUEST_COMBI::ID,
         [this] { receive(SC_REQUEST_COMBI{.count = 1, .tid = APPEARANCE}); }},
        {"convert", [] { ForgingController::get().openSubView(3); }, "btnConvert", CS_ITEM_CONVERT::ID,
         [this] { receive(SC_ITEM_CONVERT{.result = 1, .tid = Smithing::FRAGMENT, .target_tid = 2180003}); }},
        {"make", [] { ForgingController::get().openForgingMakeView(1, 1); }, "btnMake", CS_REQUEST_DAZAO::ID,
         [this] { receive(SC_REQUEST_DAZAO{.result = 1, .tid = MADE_PIECE}); }},
    };
    // Enough for every tap of all three crafts, so that a tap that sends nothing is held back by
    // the wait, not by a shortage.
    purse(100'000, 1000);
    hold(2260001, 60);  // the appearance's shards
    hold(Smithing::FRAGMENT, 5);
    hold(Smithing::IRON, 20);
    hold(Smithing::STARDUST, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.craft);
        c.open();
        advance(1s);
        clearSent();
        // The request types differ, so the frames are counted by id; the count is taken afresh at
        // each call.
        const auto sentCount = [&] { return std::ranges::count(transport.sent, c.request, &ZV::Frame::id); };
        click(c.button);
        click(c.button);
        EXPECT_EQ(sentCount(), 1);
        c.answer();
        click(c.button);
        EXPECT_EQ(sentCount(), 2) << "the answer frees it";
        // packet_id ties the refusal to this craft's request; the text is what the player is told.
        receive(SC_SYS_ERROR{.packet_id = c.request, .text_id = text::ComposeMaterialShort});
        click(c.button);
        EXPECT_EQ(sentCount(), 3) << "so does a refusal";
        c.answer();
        ForgingController::get().closeExit();
        advance(3s);
    }
}

TEST_F(CraftPages, ConvertCountsWholeConversionsAndSendsTheChosenTarget) {
    purse(0, 1000);
    hold(Smithing::FRAGMENT, 5);
    ForgingController::get().openSubView(3);
    advance(1s);
    ASSERT_TRUE(isOpen<ForgingConvertView>());
    EXPECT_EQ(page<ForgingConvertView>().selectedSource(), Smithing::FRAGMENT);
    inspect<ForgingView>("convert");
    // A row of three targets stands centred on the page, as a row of four fills it.
    auto& targets = widget<zel::PagedGridView>("pgv");
    // Items count from 0, so item 1 of three is the middle one, and its centre must fall on the
    // list's, give or take 2.
    ASSERT_EQ(targets.getItemCount(), 3);
    EXPECT_NEAR(targets.getVisitItem(1)->getScreenCenter().x, targets.getScreenCenter().x, 2);
    // One fragment goes into each conversion, so 5 held allow 5; one more is refused with a
    // message and the count sent stays 5.
    click("btnMax");
    EXPECT_EQ(page<ForgingConvertView>().conversions(), 5);
    click("btnAdd");
    EXPECT_TRUE(showsText(lang(text::PickedCountAtMaximum)));
    click("btnConvert");
    const auto request = lastSent<CS_ITEM_CONVERT>();
    EXPECT_EQ(request.tid, Smithing::FRAGMENT);
    EXPECT_EQ(request.target_tid, 2180003);
    EXPECT_EQ(request.times, 5);
}

// The spirit fragment turns into any of the four others; they turn into one another, never into it.
TEST_F(CraftPages, TheSpiritFragmentConvertsIntoEachOfTheOthersAndNoneIntoIt) {
    constexpr int SPIRIT_FRAGMENT = 2180005;
    const std::vector<int> others{2180001, 2180003, 2180004, 2180006};
    purse(0, 1000);
    hold(SPIRIT_FRAGMENT, 1);
    ForgingController::get().openSubView(3);
    advance(1s);
    ASSERT_EQ(page<ForgingConvertView>().selectedSource(), SPIRIT_FRAGMENT);
    EXPECT_EQ(widget<zel::PagedGridView>("pgv").getItemCount(), 4);
    inspect<ForgingView>("convert-spirit");
    // Read from the table, not the page. The row's materials are the targets: three for each
    // source, namely the four less the source itself; the count after it rules the spirit fragment
    // out.
    for (const int source : others) {
        const auto row = ConvertRules::getConvertCfg(source);
        ASSERT_TRUE(row) << source;
        EXPECT_EQ(row->materials.size(), 3U) << source;
        EXPECT_EQ(std::ranges::count(row->materials, SPIRIT_FRAGMENT, &RewardRecord::tid), 0) << source;
    }
}

TEST_F(CraftPages, MakeShowsWhatThePieceMayRollAndTheLogsAskTheServer) {
    hold(Smithing::IRON, 20);
    hold(Smithing::STARDUST, 4);
    ForgingController::get().openForgingMakeView(1, 1);
    advance(1s);
    ASSERT_TRUE(isOpen<ForgingMakeView>());
    EXPECT_EQ(page<ForgingMakeView>().selectedPiece(), 36701003);
    EXPECT_TRUE(showsText("战力可达")) << "the floating fight value says what it is";
    inspect<ForgingView>("make");
    // A rect's x and y are its lower left corner and y grows upwards, so top() is the larger value
    // and the y of a panel is its lower edge.
    const engine::Rect piece = widget("imgGoal").getDerivedRect();
    const engine::Rect materials = widget("lvProps").getDerivedRect();
    const engine::Rect rolls = widget("lvAttrs").getDerivedRect();
    EXPECT_GT(materials.x, textFrameOf("blabFight").right()) << "the materials stand beside the piece and its fight";
    EXPECT_GT(materials.top(), piece.y) << "in the piece's row, not under it";
    EXPECT_LT(rolls.x, piece.center().x) << "what the piece may roll runs under both";
    EXPECT_GE(rolls.right(), materials.right() - 20) << "what the piece may roll runs under both";
    const auto rows = widget<zel::ListView>("lvAttrs").getItems();
    ASSERT_EQ(rows.size(), 3U) << "the ring may roll three attributes";
    EXPECT_NEAR(rolls.y, rows.back()->getDerivedRect().y, 1) << "the panel ends after its last row, with no empty part";
    EXPECT_LT(rolls.y - widget("btnMake").getDerivedRect().top(), 40) << "the buttons come right under it";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvList")))
        << "the pieces below their group are scrolled to";
    EXPECT_GE(contrastOf("pgvList/1/labName"), READABLE_CONTRAST) << "a red piece's name on its row, under its group";
    click("btnMake");
    EXPECT_EQ(lastSent<CS_REQUEST_DAZAO>().tid, 36701003);

    // Opening the log asks for the player's own pieces, type 1, by itself; the second tab asks for
    // the server's, type 2.
    click("btnRecord");
    advance(1s);
    EXPECT_EQ(lastSent<CS_REQUEST_DAZAO_LOG>().type, 1);
    const auto anHourAgo = GameData::get().getServerTime() - 3600;
    receive(SC_REPONSE_DAZAO_LOG{.type = 1,
                                 .list = {{.name = "云长风", .time = anHourAgo, .num = 1, .item_tid = 36701003}}});
    inspect<ForgingMakeLogView>("own");
    clearSent();
    click("pgvTabs/1");
    EXPECT_EQ(lastSent<CS_REQUEST_DAZAO_LOG>().type, 2);
    // The server's log gives its items as text. The second entry's is no number, so the page has
    // to bear an id that cannot be read, and takeErrors() follows each such log to collect the
    // errors it brings.
    const auto serverLog = [anHourAgo](const std::string& maker) {
        return SC_REPONSE_DAZAO_LOG{
            .type = 2,
            .list = {{.name = maker, .time = anHourAgo, .num = 1, .item_tid_text = "36010001"},
                     {.name = "沈孤鸿", .time = anHourAgo, .num = 1, .item_tid_text = "not a number"}}};
    };
    receive(serverLog("夜枭"));
    takeErrors();
    inspect<ForgingMakeLogView>("server");
    // The name carries markup to show that it is not obeyed: the plain text must still hold the
    // tags, where a name taken as markup would lose them and turn red.
    receive(serverLog("<font color='#ff0000'>夜枭</font>"));
    takeErrors();
    EXPECT_THAT(widget<zel::RichLabel>("pgvList/0/rlab1").getPlainText(),
                testing::HasSubstr("<font color='#ff0000'>夜枭</font>"))
        << "markup in a name shows as written";
    clearSent();
    click("pgvTabs/1");
    EXPECT_TRUE(sent<CS_REQUEST_DAZAO_LOG>().empty()) << "the page shown is not asked again";
}

TEST_F(CraftPages, TheRebornButtonOpensTheCompanionReincarnationOverTheSmithy) {
    openAllFunctions();
    receive(SC_PET_LIST{{{.id = "a",
                          .tid = 101,
                          .name = "青鸾",
                          .level = 30,
                          .star = 4,
                          .state = 1,
                          .dress = 4100,
                          .attr_list = {{AttributeConsts::PET_FIGHT, 5000}, {AttributeConsts::UPDATE_ATTACK, 300}}}}});
    ForgingController::get().openForgingMakeView(1, 1);
    advance(1s);
    click("btnReborn");
    advance(1s);
    EXPECT_TRUE(isOpen<PetBreakView>());
    EXPECT_TRUE(isOpen<ForgingView>()) << "the smithy stays open beneath";
    inspect<PetViewMaster>("over-the-smithy");
    // Full screen covers the smithy but does not close it, which is why closing this view alone
    // brings the make page back.
    EXPECT_EQ(game().ui().getEntry("PetViewMaster").style, UIDefine::FULLSCREEN);
    game().ui().close<PetViewMaster>();
    EXPECT_TRUE(isOpen<ForgingMakeView>());
}

TEST_F(CraftPages, LongLogsOfMadePiecesScrollOnWholeRows) {
    ForgingController::get().openForgingMakeView(1, 1);
    advance(1s);
    click("btnRecord");
    advance(1s);
    ASSERT_TRUE(isOpen<ForgingMakeLogView>());
    const auto now = GameData::get().getServerTime();
    // Enough rows that the list has to be scrolled to see them all.
    constexpr int PIECES = 16;
    // Type 1 repeats the player's own name, as the pieces there are theirs; type 2 takes a long
    // name for each row, the harder case for the layout.
    const auto logOf = [now](int type) {
        SC_REPONSE_DAZAO_LOG log{.type = type};
        // Entries lie 86,000 seconds apart, 400 short of a day, so the times shown run over nearly
        // fifteen days; the two items alternate.
        for (int at = 0; at < PIECES; ++at) {
            log.list.push_back({.name = type == 1 ? MainPlayData::get().getPlayerName()
                                                  : LongNames::player(static_cast<std::size_t>(at)),
                                .time = now - at * 86'000,
                                .num = 1,
                                .item_tid = at % 2 ? 36701003 : 36010001});
        }
        return log;
    };
    receive(logOf(1));
    step();
    inspectThroughList<ForgingMakeLogView>("pgvList", "many");
    click("pgvTabs/1");
    receive(logOf(2));
    step();
    inspectThroughList<ForgingMakeLogView>("pgvList", "many-server");
}

}  // namespace
