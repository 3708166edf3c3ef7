/*
 * These tests check the windows that present titles, pet cards, chips, god pets and owned pets,
 * and the text rules in PetShowRules behind them. Most go through TipController with an item id,
 * which leads to a different window by kind and quality, and then read labels or measure widgets.
 * Some layout checks go further and examine the drawn picture through PictureLook. Loops that open
 * several windows close each one before the next round, so that no check passes on a window left
 * over from the round before.
 */
#include <algorithm>

#include "platform/engine/loop/Director.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/PetShowRules.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/pet/TipEffectViews.h"
#include "zelgame/tip/view/pet/TipGodPetShowView.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"
#include "zelgame/tip/view/pet/TipsBeautyHeartItemView.h"

using namespace std::chrono_literals;

TEST(PetShowRules, WritesNamesRangesAndGrowthsAsTheWindowsShowThem) {
    // A two-character name gets a blank line between its characters and a three-character name a
    // single break, so both come to five lines or fewer.
    EXPECT_EQ(PetShowRules::verticalName("紫苏"), "紫\n\n苏");
    EXPECT_EQ(PetShowRules::verticalName("小白狐"), "小\n白\n狐");
    // The percentages are shares of 10000 with the fraction cut off: 6050 is 60.5% and becomes
    // 60%, 8999 becomes 89%.
    EXPECT_EQ(PetShowRules::intimacyRange(6050, 8999), "6050~8999(60%~89%)");
    // Both ends of the range are multiplied by the rate: 5 and 9 at 0.5 give 2.5 and 4.5. At 20
    // they give 100 and 180, written without decimals.
    EXPECT_EQ(PetShowRules::growthText(5, 9, 0.5), "(每级提升2.5-4.5)");
    EXPECT_EQ(PetShowRules::growthText(5, 9, 20), "(每级提升100-180)");
    EXPECT_EQ(PetShowRules::spacedName("攻击"), "攻  击");
    EXPECT_EQ(PetShowRules::withoutPlaceholder("提升{0}点攻击{0}"), "提升点攻击");
}

class PetShowTips : public WithPets {
protected:
    // A skill's row and its description's draw one card: the description at its foot, no seam or gap between them,
    // its text beginning under the skill's name.
    void expectOneCard(zel::Widget& skill, zel::Widget& description) const {
        // Rectangles are compared in derived coordinates because the two rows are separate
        // widgets, each with its own local origin.
        const engine::Rect head = skill.getDerivedRect();
        const engine::Rect foot = description.getDerivedRect();
        EXPECT_NEAR(RowLook::verticalGap(head, foot), 0, 0.5);
        EXPECT_NEAR(description.getChildByPath("labText")->getDerivedRect().x,
                    skill.getChildByPath("labName")->getDerivedRect().x, 1);
        // The checks above need only the layout and run everywhere. The ones below need a captured
        // frame, so they are left out where pixels cannot be read.
        if (!PictureLook::READS_PIXELS) return;
        const engine::Image screen = game().director().captureFrame();
        const auto band = [&](float y) {  // across the card, under its icon and clear of any text
            return PictureLook::brightnessOf({head.x + 20, y, 40, 1}, screen);
        };
        // head.y is the seam. The samples run from 4 below it, inside the description, to 3 above
        // it, inside the skill's row, so a border line or a gap would stand out as one band much
        // brighter or darker than the rest.
        const auto [least, most] =
            std::minmax({band(head.y - 4), band(head.y - 2), band(head.y), band(head.y + 1), band(head.y + 3)});
        EXPECT_LT(most - least, 20) << "the card runs on over the seam, without a border or a gap";
    }

    static constexpr int TITLE = 25010010;
    static constexpr int GREEN_CARD = 11010101;
    static constexpr int BLUE_CARD = 11010102;
    static constexpr int PURPLE_CARD = 11010103;
    static constexpr int GOD_CARD = 11010106;
    static constexpr int BLUE_CHIP = 2180001;
    static constexpr int ORANGE_CHIP = 2180004;

    static TipController& service() { return TipController::get(); }
    static Item sample(int tid) { return PropsVo::createByData({.itemTid = tid, .cnt = 1}); }
};

TEST_F(PetShowTips, ATitleShowsItsAttributesOnThePlayersFigureAndAgainAfterClosing) {
    service().showTipsByItemType(sample(TITLE));
    advance(200ms);
    inspect<TipHudView>("title");
    EXPECT_TRUE(showsText("+150"));
    EXPECT_TRUE(showsText("称号说明"));
    EXPECT_EQ(textOf("labFight"), "1500");
    EXPECT_FALSE(isVisible("petPage"));

    // Refilling the open window and opening it anew after closeAllTips must both give four rows.
    // More would mean that old rows were kept, fewer that the second opening was not filled.
    view<TipEffectView>().resetData(TITLE);
    EXPECT_EQ(widget<zel::ListView>("listNormal").getItemCount(), 4);
    service().closeAllTips();
    service().showTipsWithEffectByItemid(TITLE);
    advance(100ms);
    EXPECT_EQ(widget<zel::ListView>("listNormal").getItemCount(), 4);
}

TEST_F(PetShowTips, ACardAfterATitleLeavesNoPlayerFigure) {
    service().showTipsWithEffectByItemid(TITLE);
    // The node is looked up once and kept over the refill, so the later check looks at the same
    // place where the title had put the player's figure.
    const auto figure = view<TipEffectView>().getRootWidget()->getChildByPath("modelArea/figure");
    EXPECT_FALSE(figure->getWidgets().empty());
    view<TipEffectView>().resetData(PURPLE_CARD);
    advance(100ms);
    inspect<TipHudView>("card");
    EXPECT_TRUE(figure->getWidgets().empty());
    EXPECT_TRUE(isVisible("petPage"));
    EXPECT_EQ(textOf("labFight"), "2400");  // its base fight power and its own skill's
}

TEST_F(PetShowTips, ACardGoesToTheShowWindowOfItsQuality) {
    // Each row holds a card, the window it must open and the state name for inspect. Green and
    // blue share a window and differ only in state.
    const std::tuple<int, const char*, const char*> cards[]{{GREEN_CARD, "TipNormalPetShowView", "green"},
                                                            {BLUE_CARD, "TipNormalPetShowView", "blue"},
                                                            {PURPLE_CARD, "TipSeniorPetShowView", "purple"},
                                                            {GOD_CARD, "TipGodPetShowView", "god"}};
    for (const auto& [card, window, state] : cards) {
        SCOPED_TRACE(card);
        service().showTipsByItemType(sample(card));
        advance(300ms);
        ASSERT_TRUE(game().ui().isOpened(window));
        inspect(window, state);
        // Without this the blue card would find the window still open from the green one, and the
        // isOpened check would prove nothing.
        game().ui().close(window);
    }
}

// A companion of any make stands as large as the page has room for beside her upright name, clear of the name, its
// stars and the lines at the foot.
TEST_F(PetShowTips, TheCompanionFillsThePageBesideHerName) {
    const std::pair<int, const char*> cards[]{{GREEN_CARD, "TipNormalPetShowView"},
                                              {BLUE_CARD, "TipNormalPetShowView"},
                                              {PURPLE_CARD, "TipSeniorPetShowView"}};
    for (const auto& [card, window] : cards) {
        SCOPED_TRACE(card);
        service().showTipsByItemType(sample(card));
        advance(300ms);
        ASSERT_TRUE(game().ui().isOpened(window));
        // The model area must hold exactly one figure. The count is asserted because front() on an
        // empty list is undefined.
        const auto& shown = widget("left/modelArea").getWidgets();
        ASSERT_EQ(shown.size(), 1U);
        zel::Widget& figure = *shown.front();
        for (const char* mark : {"left/labName", "left/barStars", "left/labOrigin"}) {
            // Counts the pixels the figure itself draws inside the mark's rectangle. Comparing
            // bounding boxes would be stricter than needed, as a figure's box can overlap a label
            // where nothing is drawn.
            EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), figure, widget(mark).getDerivedRect()), 0)
                << mark;
        }
        const engine::Rect page = widget("left/modelArea").getParentWidget()->getDerivedRect();
        const float besideName =
            std::max(widget("left/labName").getDerivedRect().right(), widget("left/barStars").getDerivedRect().right());
        // Heights are measured upwards, so the room for the figure runs from the top of the foot
        // block to the top of the page.
        const float overFoot = widget("left/labOrigin").getParentWidget()->getDerivedRect().top();
        const engine::Rect drawn = PictureLook::drawnArea(game().director(), figure);
        // One direction is enough, since a tall figure is limited by the height and a broad one by
        // the width. With 400 free above the foot, a figure over 300 high passes whatever its
        // width.
        EXPECT_TRUE(drawn.height > (page.top() - overFoot) * 3 / 4 || drawn.width > (page.right() - besideName) * 3 / 4)
            << "as large as the page allows: " << drawn.width << " by " << drawn.height;
        game().ui().close(window);
    }
}

TEST_F(PetShowTips, AShowOpenedFromTheCollectionTraceLeadsBackToTheManualHoweverItIsClosed) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        service().showTipsWithEffectByItemid(GREEN_CARD, "PetManualView");
        advance(100ms);
        // The two rounds close the window by its button and by a tap near the screen's corner,
        // outside the window's content. Both must lead to the view named when it was opened.
        byButton ? click("btn_close") : tap({8, 8});
        advance(100ms);
        EXPECT_FALSE(isOpen<TipNormalPetShowView>());
        EXPECT_TRUE(game().ui().isOpened("PetManualView"));
        // Closes the manual so that the second round, and the last check of the test, start
        // without it.
        game().ui().close("PetManualView");
    }
    // With no view named, closing the show must open nothing.
    service().showTipsWithEffectByItemid(GREEN_CARD);
    tap({8, 8});
    advance(100ms);
    EXPECT_FALSE(isOpen<TipNormalPetShowView>());
    EXPECT_FALSE(game().ui().isOpened("PetManualView"));
}

TEST_F(PetShowTips, TheNormalWindowShowsTheKindsRangesAndTheFirstTwoGains) {
    service().showTipsWithEffectByItemid(BLUE_CARD);
    EXPECT_EQ(textOf("left/labName"), "紫\n\n苏");
    EXPECT_EQ(textOf("aptitudeBlock/labAptitude"), "11~15");
    EXPECT_EQ(textOf("fightBlock/labFight"), "1400");
    // The growth follows from the aptitude range above at a rate of 0.5: 11 gives 5.5 and 15 gives
    // 7.5.
    EXPECT_TRUE(showsText("(每级提升5.5-7.5)"));
    EXPECT_FALSE(isVisible("labCollect"));
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("scroll"))) << "no band of gains cut at the foot";
    click("btnHelp");
    EXPECT_TRUE(showsText("属性说明"));
}

TEST_F(PetShowTips, AChipShowsThePetOfItsCardAndTheChipsItTakes) {
    service().showTipsByItemType(sample(BLUE_CHIP));
    inspect<TipNormalPetShowView>("chip");
    EXPECT_TRUE(showsText("集齐20个"));
    close<TipNormalPetShowView>();
    // The second chip goes through the direct call instead of the lookup by item type. It lands in
    // the senior window and needs 40 chips where the blue one needs 20.
    service().showPetChipTips(ORANGE_CHIP);
    inspect<TipSeniorPetShowView>("chip");
    EXPECT_TRUE(showsText("集齐40个"));
    EXPECT_EQ(textOf("left/labName"), "星\n\n瑶");
}

TEST_F(PetShowTips, AGodPetNotOwnedShowsItsLockedFieldAndTheFirstMultiplier) {
    service().showGodPetWithPetTid(106);
    inspect<TipGodPetShowView>();
    EXPECT_EQ(textOf("labFieldState"), "(神化后激活)");
    EXPECT_EQ(textOf("exclusiveBlock/labState"), "(化神后解锁)");
    EXPECT_TRUE(showsText("心法属性提升0%"));

    close<TipGodPetShowView>();
    // This pet is a god form and takes another state of the same window, so the window is closed
    // first to be filled from the start.
    service().showGodPetWithPetTid(601);
    inspect<TipGodPetShowView>("god-form");
    EXPECT_TRUE(showsText("提升附身美人带来的属性。")) << "a god form's gift is its talent";
}

// A god form such as 神·烛龙 letters its skill, talent and field in the window as 神·曦和 does, not in smaller letters.
TEST_F(PetShowTips, EveryGodCompanionLettersItsSkillTalentAndFieldAtOneSize) {
    // Opens one pet's window, lets a step pass, and returns the heights of the three lettered
    // pictures in a fixed order, so that equal indexes in two results mean the same line. It
    // closes the window again, which lets the next call begin afresh.
    const auto letterHeights = [this](int petTid) {
        service().showGodPetWithPetTid(petTid);
        step();
        std::vector<float> heights;
        for (const char* name : {"skillBlock/imgName", "talentBlock/imgName", "imgFieldName"}) {
            heights.push_back(widget<zel::Picturebox>(name).getHeight());
        }
        close<TipGodPetShowView>();
        return heights;
    };
    const std::vector<float> godForm = letterHeights(601);
    const std::vector<float> godCompanion = letterHeights(106);
    ASSERT_EQ(godForm.size(), godCompanion.size());
    for (std::size_t index = 0; index < godForm.size(); ++index) {
        EXPECT_NEAR(godForm[index], godCompanion[index], 2) << "line " << index + 1;
    }
}

TEST_F(PetShowTips, AnOwnedPetsTipListsEachSkillWithItsDescription) {
    PetRecord record = pet("a", FIGHTING, 3, 20);
    record.tid = 103;
    record.name = "红绫";
    record.dress = 4120;
    record.apti = 18;
    record.intimacy = 6500;
    record.attr_list = {{AttributeConsts::PET_FIGHT, 2460}};
    // The ids given here reappear in the names of the rows, as skill3103 and effect3103, by which
    // the checks below find them.
    record.skills = {talent(3103, 2), talent(3101)};
    receive(SC_PET_LIST{{record}});
    game().ui().open("TipPetView", nullptr, {pets().getPetInfo("a")});
    advance(500ms);
    inspect("TipPetView");
    EXPECT_TRUE(isVisible("skill3103"));
    EXPECT_TRUE(isVisible("effect3103"));
    EXPECT_TRUE(isVisible("skill3101"));
    for (const char* key : {"3103", "3101"}) {
        SCOPED_TRACE(key);
        expectOneCard(widget(std::string("skill") + key), widget(std::string("effect") + key));
    }

    game().ui().open("TipPetChipView", nullptr, {ORANGE_CHIP});
    inspect("TipPetChipView");
    EXPECT_TRUE(showsText("集齐40个"));
    EXPECT_TRUE(showsText("每日首次可用10元宝兑换20绑元"));  // the gift's third description
    const auto& rows = widget<zel::ListView>("listPet").getItems();
    // Stops the test before the rows are indexed if one is missing.
    ASSERT_EQ(rows.size(), 3U) << "the gift, the skill and its description";
    // Default OpenEnds means no side is open. The gift has no description row to join, unlike the
    // skill and its description after it.
    EXPECT_EQ(rows[0]->getOpenEnds(), engine::OpenEnds()) << "the gift's card is whole";
    expectOneCard(*rows[1], *rows[2]);
}

TEST_F(PetShowTips, TheHeartTipShowsTheHeartWhateverItIsAskedFor) {
    // A pet's chip is passed on purpose: the id has no influence on the 2% shown.
    service().openBeautyHeartTips(BLUE_CHIP);
    inspect<TipsBeautyHeartItemView>();
    EXPECT_EQ(textOf("labPercent"), "2%");
}
