#include <array>

#include "Mounting.h"
#include "core/utils/Lang.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/PictureLook.h"
#include "texts/common.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/view/TipConsumeView.h"

namespace {

class MountPage : public Mounting {
protected:
    /// The server takes the material of each attempt and adds `gain` to the blessing.
    void answerAttempts(int type, int gain) {
        onRequest<CS_CONSUME_STEP>([this, type, gain](const CS_CONSUME_STEP&) {
            const auto [tid, needed] = MountController::get().getFitCurStepMateriaTid(type);
            hold(tid, BagModel::get().getCntByItemTId(tid) - needed);
            receive(SC_CONSUME_STEP{.type = type, .step = record(type).step, .lucky = record(type).lucky + gain});
        });
    }
    void openMount(int tab = CharacterDefine::ViewIndex::Mount) { openTab(tab); }
    void holdDown(std::string_view path, std::chrono::duration<double> time) {
        widget(path).raise(zel::TouchBegan);
        advance(time);
        widget(path).raise(zel::TouchEnded);
    }
};

TEST_F(MountPage, OneKeyGrowRunsWhileMaterialLastsAndStopsSilently) {
    report(MOUNT, 1);
    hold(MOUNT_STONE, 6);
    answerAttempts(MOUNT, 5);
    openMount();
    EXPECT_EQ(textOf("propNum"), "6/2");
    inspect<MountContent>();
    click("oneKeyGrow");
    EXPECT_TRUE(isVisible("cancelGrow"));
    advance(3s);
    EXPECT_EQ(sent<CS_CONSUME_STEP>().size(), 3U);
    EXPECT_FALSE(isVisible("cancelGrow"));
    EXPECT_FALSE(showsText("进阶材料不足")) << "no quick-buy message while one-key grow runs";
    EXPECT_EQ(textOf("blesValue"), "15");
}

TEST_F(MountPage, ClosingThePageDropsTheWaitingAttempt) {
    report(MOUNT, 1);
    hold(MOUNT_STONE, 20);
    answerAttempts(MOUNT, 5);
    openMount();
    click("oneKeyGrow");
    close<CharacterView>();
    advance(2s);
    EXPECT_EQ(sent<CS_CONSUME_STEP>().size(), 1U);
}

TEST_F(MountPage, EveryWindowClosingWhileTheMountGuideGrowsEndsTheGuide) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    report(MOUNT, 1);
    hold(MOUNT_STONE, 20);
    guide.doGuide(nullptr, Id::MOUNT_GUIDE1);
    advance(1s);
    click("guideBtn");
    step();
    // The growth runs under the page's clear mask; the server has not answered its attempt yet.
    ASSERT_TRUE(guide.checkGuideById(Id::MOUNT_GUIDE1, 3));
    // Every window closes at once, as at the player's death or a story's start.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(1s);
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_FALSE(guide.isHeldBack(Id::GUILD_OPEN_GUIDE)) << "a later guide may start";
    EXPECT_FALSE(isVisible("GuideLayer"));
}

TEST_F(MountPage, AShortfallWithoutAutoBuyTellsAndSendsNothing) {
    report(MOUNT, 1);
    hold(MOUNT_STONE, 1);
    openMount();
    EXPECT_EQ(textOf("propNum"), "1/2");
    click("grow");
    EXPECT_TRUE(sent<CS_CONSUME_STEP>().empty());
    EXPECT_TRUE(showsText("材料不足")) << "the shop sells nothing here yet";
}

// Auto-buy reckons the missing stones as the server buys them: through the gold goods shown, within its limit.
TEST_F(MountPage, AutoBuyTellsBeforeAskingWhatTheShopsLimitOrTheGoldRefuses) {
    constexpr int ONE_A_DAY = 1004;
    report(MOUNT, 1);
    hold(MOUNT_STONE, 0);
    receive(SC_SHOP_DATA{{{.id = ONE_A_DAY,
                           .item_id = std::to_string(MOUNT_STONE),
                           .pay_type = ShopDefine::PayType::Gold,
                           .price = 20,
                           .max_buy = 2}}});
    receive(SC_SHOP_BUY_INFO{.bought = {{ONE_A_DAY, 1}}});
    MainPlayData::get().gold = 1000;
    openMount();
    click("selectAutoBuyNode");
    click("oneKeyGrow");
    EXPECT_TRUE(sent<CS_CONSUME_STEP>().empty());
    EXPECT_TRUE(showsText(lang(text::NoPurchasesLeft)));
    EXPECT_FALSE(isVisible("cancelGrow"));

    receive(SC_SHOP_BUY_INFO{});
    MainPlayData::get().gold = 39;
    click("grow");
    EXPECT_TRUE(sent<CS_CONSUME_STEP>().empty());
    EXPECT_TRUE(showsText(lang(text::RechargeAsk)));
    click("btn_cancel");
    MainPlayData::get().gold = 40;
    click("grow");
    EXPECT_EQ(sent<CS_CONSUME_STEP>().size(), 1U);
}

// The server may still refuse a try the page let through (a material it prices itself): one-key grow stops, and the
// page is free for the next try.
TEST_F(MountPage, ARefusedTryEndsOneKeyGrowAndFreesThePage) {
    report(MOUNT, 1);
    hold(MOUNT_STONE, 2);
    onRequest<CS_CONSUME_STEP>([this](const CS_CONSUME_STEP&) {
        if (BagModel::get().getCntByItemTId(MOUNT_STONE) == 0)
            return receive(SC_SYS_ERROR{.packet_id = CS_CONSUME_STEP::ID, .text_id = text::NotEnoughGold});
        hold(MOUNT_STONE, 0);
        receive(SC_CONSUME_STEP{.type = MOUNT, .step = 1, .lucky = record(MOUNT).lucky + 5});
    });
    openMount();
    click("selectAutoBuyNode");
    click("oneKeyGrow");
    advance(2s);
    EXPECT_EQ(sent<CS_CONSUME_STEP>().size(), 2U);
    EXPECT_TRUE(showsText(lang(text::NotEnoughGold)));
    EXPECT_FALSE(isVisible("cancelGrow"));
    EXPECT_TRUE(isVisible("grow"));
    click("grow");
    EXPECT_EQ(sent<CS_CONSUME_STEP>().size(), 3U) << "the page is free again";
}

TEST_F(MountPage, AStepUpShowsTheNewFigureAndTheLastStepHidesTheCosts) {
    report(MOUNT, 12);
    openMount();
    EXPECT_TRUE(isVisible("grow"));
    report(MOUNT, 13);
    EXPECT_FALSE(isVisible("grow"));
    EXPECT_TRUE(isVisible("maxLevel"));
    EXPECT_FALSE(isVisible("rightArrow"));
}

TEST_F(MountPage, AnExpiryAlreadyPastShowsTheBlessingClearedWithoutACountdown) {
    report(WING, 6, 10, now() - 5);
    close<TipConsumeView>();
    openMount(CharacterDefine::ViewIndex::Wing);
    EXPECT_TRUE(showsText("本阶祝福值将限时清空"));
    report(WING, 6, 10, now() + 3);
    advance(1s);
    EXPECT_TRUE(showsText("祝福值将在00:00:02后清空"));
    advance(3s);
    EXPECT_TRUE(showsText("本阶祝福值将限时清空"));
}

TEST_F(MountPage, LeavingTheWingsWithTheirBlessingOnTheClockAsksFirst) {
    report(WING, 6, 10, now() + 7200);
    close<TipConsumeView>();
    openMount(CharacterDefine::ViewIndex::Wing);
    click("btn_close");
    EXPECT_TRUE(isOpen<TipConsumeView>());
    EXPECT_TRUE(isOpen<CharacterView>());
    click("btn_cancel");
    advance(1s);
    EXPECT_FALSE(isOpen<CharacterView>()) << "putting it off carries on with the close";
}

TEST_F(MountPage, AHeldPillButtonEatsOneThenWaitsTwoSecondsThenRepeats) {
    report(MOUNT, 4);
    hold(MOUNT_GROWTH_PILL, 50);
    openMount();
    EXPECT_EQ(textOf("inner/propgressNum"), "0/8");
    holdDown("inner/btn", 1.9s);
    EXPECT_EQ(sent<CS_USE_BY_TID>().size(), 1U);
    holdDown("inner/btn", 2.75s);
    EXPECT_EQ(sent<CS_USE_BY_TID>().size(), 1U + 4U) << "at once, then at 2.1 s, 2.4 s and 2.7 s";
}

TEST_F(MountPage, PillsOpenAtTheirStep) {
    report(MOUNT, 2);
    openMount();
    EXPECT_FALSE(isVisible("inner"));
    EXPECT_TRUE(showsText("坐骑3阶开启"));
}

}  // namespace

namespace {

class MountPageLooks : public MountPage {
protected:
    /// A page of a kind at a step, with the material it grows by, the blessing an attempt gains and the tab it is on.
    struct Page {
        int type, step, material, gain, tab;
    };

    /// The wings' page and the mount's, each a step short of its next with material for attempts at hand.
    static std::array<Page, 2> pages() {
        return {Page{WING, 6, 2020002, 10, CharacterDefine::ViewIndex::Wing},
                Page{MOUNT, 4, MOUNT_STONE, 5, CharacterDefine::ViewIndex::Mount}};
    }

    /// Opens the page at its step, holding its material and answering each attempt with the page's gain.
    void openAtStep(const Page& page) {
        report(page.type, page.step);
        close<TipConsumeView>();
        hold(page.material, 40);
        answerAttempts(page.type, page.gain);
        openMount(page.tab);
    }

    /// The pixels of the figures that lie under a step plate that shows: in the box that each drawn plate covers,
    /// those that a figure draws.
    int figurePixelsUnderShownPlates() {
        engine::Director& director = game().director();
        int covered = 0;
        for (const Ptr<zel::Widget>& holder : widget("figureArea").getWidgets()) {
            const auto plate = holder->getChild("stepPlate");
            if (!plate) continue;
            const engine::Rect drawn = PictureLook::drawnArea(director, *plate);
            if (drawn.isEmpty()) continue;
            for (const Ptr<zel::Widget>& figure : widget("showBody").getWidgets())
                covered += PictureLook::pixelsDrawnOver(director, *figure, drawn);
        }
        return covered;
    }
    /// The pixels of the figures that lie under both browse arrows.
    int figurePixelsUnderArrows() {
        engine::Director& director = game().director();
        int covered = 0;
        for (const char* arrow : {"leftArrow", "rightArrow"}) {
            const engine::Rect drawn = PictureLook::drawnArea(director, widget(arrow));
            for (const Ptr<zel::Widget>& figure : widget("showBody").getWidgets())
                covered += PictureLook::pixelsDrawnOver(director, *figure, drawn);
        }
        return covered;
    }
};

// The preview slides the current figure out to the left and brings the next one in at the right: the browse arrows,
// which stay shown, lie on neither, nor on the figure at rest.
TEST_F(MountPageLooks, NoBrowseArrowLiesOnAFigureAtRestOrWhileTheNextStepIsPreviewed) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.type == WING ? "wings" : "mount");
        openAtStep(page);
        advance(1s);
        EXPECT_EQ(figurePixelsUnderArrows(), 0) << "at rest";
        click("grow");
        advance(1.1s);
        ASSERT_TRUE(isVisible("nextArrow")) << "the preview is up";
        EXPECT_EQ(figurePixelsUnderArrows(), 0) << "in the preview";
        close<CharacterView>();
    }
}

// While the next step's figure is previewed the current one slides aside, across the corner where its step plate
// stands: no plate that shows lies on a figure, the mount's or the wings', and the plate is back when the preview goes.
TEST_F(MountPageLooks, NoStepPlateLiesOnAFigureWhileTheNextStepIsPreviewed) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.type == WING ? "wings" : "mount");
        openAtStep(page);
        ASSERT_FALSE(PictureLook::drawnArea(game().director(), widget("stepPlate")).isEmpty());
        EXPECT_EQ(figurePixelsUnderShownPlates(), 0) << "the standing figure keeps clear of its plate";
        click("grow");
        advance(1.1s);
        ASSERT_TRUE(isVisible("nextArrow")) << "the preview is up";
        EXPECT_EQ(figurePixelsUnderShownPlates(), 0);
        advance(3s);
        ASSERT_FALSE(isVisible("nextArrow"));
        EXPECT_FALSE(PictureLook::drawnArea(game().director(), widget("stepPlate")).isEmpty()) << "the plate is back";
        EXPECT_EQ(figurePixelsUnderShownPlates(), 0);
        click("grow");
        advance(1.1s);
        report(page.type, page.step + 1);
        close<ConsumeLvUpView>();
        advance(0.2s);
        EXPECT_FALSE(PictureLook::drawnArea(game().director(), widget("stepPlate")).isEmpty())
            << "a step gained takes the preview down at once, the plate back with it";
        EXPECT_EQ(figurePixelsUnderShownPlates(), 0);
        close<CharacterView>();
    }
}

// The next step's name comes in with its figure and stands over the middle of it, whole inside the figure area, at the
// height of the current name.
TEST_F(MountPageLooks, TheNextStepsNameStandsOverTheMiddleOfItsFigure) {
    constexpr float NEAR_THE_MIDDLE = 16;
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.type == WING ? "wings" : "mount");
        openAtStep(page);
        click("grow");
        advance(1.1s);
        ASSERT_TRUE(isVisible("nextArrow")) << "the preview is up";
        engine::Director& director = game().director();
        const engine::Rect area = widget("figureArea").getDerivedRect();
        const engine::Rect current = PictureLook::drawnArea(director, widget("nameNode"));
        std::vector<engine::Rect> names;
        for (const Ptr<zel::Widget>& holder : widget("figureArea").getWidgets()) {
            if (holder->getName() == "nameNode") names.push_back(PictureLook::drawnArea(director, *holder));
        }
        ASSERT_EQ(names.size(), 2u);
        const engine::Rect next = names.back();
        // The next figure stands half the preview's spread to the right of the area's middle.
        const float figureMiddle = area.x + area.width / 2 + MountDefine::DoubleMountOffset / 2;
        EXPECT_NEAR(next.x + next.width / 2, figureMiddle, NEAR_THE_MIDDLE);
        EXPECT_GE(next.x, area.x);
        EXPECT_LE(next.x + next.width, area.x + area.width) << "whole inside the area";
        EXPECT_NEAR(next.y, current.y, 4) << "at the height of the current name";
        close<CharacterView>();
    }
}

TEST_F(MountPageLooks, TheWingTabPreviewsTheNextStepAfterAGainAndTheLastStepShowsNoCosts) {
    report(WING, 6, 10, now() + 7200);
    close<TipConsumeView>();
    hold(2020002, 40);
    answerAttempts(WING, 10);
    openMount(CharacterDefine::ViewIndex::Wing);
    inspect<MountContent>("wings");
    click("grow");
    advance(0.6s);
    EXPECT_TRUE(isVisible("nextArrow"));
    inspect<MountContent>("preview");
    advance(3s);
    EXPECT_FALSE(isVisible("nextArrow")) << "the preview goes down two seconds after the last gain";
    report(MOUNT, 4);
    hold(MOUNT_STONE, 6);
    answerAttempts(MOUNT, 5);
    openMount();
    click("grow");
    advance(0.6s);
    inspect<MountContent>("mount preview");
    report(MOUNT, 13);
    close<ConsumeLvUpView>();
    openMount();
    inspect<MountContent>("last step");
}

}  // namespace
