#include "core/ui/UIUtil.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/pet_growth.h"
#include "support/PictureLook.h"
#include "texts/common.h"
#include "texts/pet_savvy.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/savvy/PetAptitudeStepViews.h"
#include "zelgame/pet/view/savvy/PetAptitudeUpStepView.h"
#include "zelgame/pet/view/savvy/PetAptitudeView.h"

namespace {

constexpr int LEVEL_TEA = 2380001;

class PetSavvyPage : public WithPets {
protected:
    static SavvyRecord slot(int pos, int lv, int step, std::int64_t intimacy = 100) {
        return {.pos = pos,
                .lv = lv,
                .step = step,
                .intimacy = intimacy,
                .fight = 400,
                .lvup_intimacy = intimacy + 10,
                .lvup_fight = 430};
    }

    void openTab(int petIndex, std::vector<SavvyRecord> records, int level = 15) {
        MainPlayData::get().level = level;
        openAllFunctions();
        // The fitted companion lends a share of her attributes, as her slot's savvy gives it.
        PetRecord fitted = pet("b", FITTED, 4, 20, 2);
        fitted.intimacy = 320;
        fitted.attr_list = {{AttributeConsts::UPDATE_ATTACK, 2400},
                            {AttributeConsts::UPDATE_DEFENSE, 1200},
                            {AttributeConsts::UPDATE_MAX_HP, 36000}};
        receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 10), fitted, pet("c", FREE, 2, 5)}});
        receive(SC_PET_SAVVY{std::move(records)});
        PetController::get().openPetAptitudeView(petIndex);
        step();
    }

    Ptr<PetAptitudeView> page() { return game().ui().findView<PetAptitudeView>(); }
};

TEST_F(PetSavvyPage, OpeningAsksForEverySlotAndStartsOnTheChosenPetsSlot) {
    openTab(2, {slot(1, 0, 1), slot(2, 5, 1, 320), slot(3, 0, 1), slot(4, 0, 1), slot(5, 0, 1), slot(6, 0, 1)});
    EXPECT_EQ(lastSent<CS_PET_SAVVY>().pos, 0);
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->getSelectedPos(), 2);
    inspect<PetViewMaster>("savvy");
    EXPECT_NE(textOf("labTotal"), "0") << "the fitted companion's share counts in the total";
    EXPECT_EQ(textOf("petCell_2/labSavvy"), "悟性提升320");
    EXPECT_EQ(textOf("labTitle"), lang(text::SavvySlotTitle, 2));
    EXPECT_EQ(textOf("labIntimacy"), "320");
    EXPECT_TRUE(isVisible("labIntimacyAdd"));
    EXPECT_EQ(textOf("labIntimacyAdd"), "+10");
    // The chosen slot's ring leaves its step's plate to be read.
    EXPECT_EQ(textOf("petCell_2/labGrade"), "1阶");
    for (const std::string_view empty : {"petCell_3/labGrade", "petCell_4/labGrade"})
        EXPECT_FALSE(isVisible(empty)) << "an empty slot shows no plate";
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), widget("petCell_2/imgChosen"),
                                           textFrameOf("petCell_2/labGrade")),
              0);
}

TEST_F(PetSavvyPage, AnUnfittedPetStartsOnTheFirstSlotAndASlotWithoutARecordCannotBeChosen) {
    openTab(1, {slot(1, 0, 1), slot(2, 5, 1)});
    EXPECT_EQ(page()->getSelectedPos(), 1);
    EXPECT_TRUE(isVisible("petCell_1/imgChosen"));
    click("petCell_4");
    EXPECT_EQ(page()->getSelectedPos(), 1);
    EXPECT_TRUE(isVisible("petCell_1/imgChosen"));
    EXPECT_FALSE(isVisible("petCell_4/imgChosen"));
    // The first slot is open but empty; a locked one tells its level.
    EXPECT_EQ(textOf("labMain"), lang(text::SavvySlotFree));
    receive(SC_PET_SAVVY{{slot(3, 0, 1)}});
    click("petCell_3");
    EXPECT_EQ(page()->getSelectedPos(), 3);
    EXPECT_EQ(textOf("labMain"), lang(text::UnlockedAtLevel, 30));
}

// Opened before its records have come, as in the moments after a login or a resume, the page starts on its slot once
// that slot's record arrives.
TEST_F(PetSavvyPage, APageOpenedBeforeItsRecordsStartsOnItsSlotWhenTheyCome) {
    openTab(2, {});
    EXPECT_EQ(page()->getSelectedPos(), 0);
    receive(SC_PET_SAVVY{{slot(1, 0, 1)}});
    EXPECT_EQ(page()->getSelectedPos(), 0) << "the pet's own slot is still to come";
    receive(SC_PET_SAVVY{{slot(2, 5, 1, 320), slot(3, 0, 1)}});
    EXPECT_EQ(page()->getSelectedPos(), 2);
    EXPECT_TRUE(isVisible("petCell_2/imgChosen"));
    EXPECT_EQ(textOf("labIntimacy"), "320");
    inspect<PetViewMaster>();
}

TEST_F(PetSavvyPage, ALevelUpIsSentWithTheMaterialAndTheTipOpensWithout) {
    openTab(2, {slot(2, 5, 1)});
    click("btnLvUp");
    EXPECT_TRUE(sent<CS_PET_SAVVY_LVUP>().empty());
    EXPECT_TRUE(showsText(lang(text::SavvyLevelMaterialShort)));
    EXPECT_EQ(textOf("labHave"), "<font color= #fb1a1a>0/1</font>");

    receive(SC_BAG_UPDATE{BagModel::BAG, {{7, LEVEL_TEA, 3, 7}}});
    EXPECT_EQ(textOf("labHave"), "<font color= #00b011>3/1</font>");
    EXPECT_TRUE(PetController::getModel().hasSavvyRedDot(2));
    EXPECT_TRUE(isVisible("btnLvUp/redDot") || isVisible("petCell_2/redDot"));
    click("btnLvUp");
    ASSERT_EQ(sent<CS_PET_SAVVY_LVUP>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PET_SAVVY_LVUP>().pos, 2);

    // The count follows a material that leaves the bag whole.
    receive(SC_BAG_UPDATE{BagModel::BAG, {}, {{7, LEVEL_TEA, 3}}});
    EXPECT_EQ(textOf("labHave"), "<font color= #fb1a1a>0/1</font>");
}

// The level-up's marks and the slot's dot follow the material as it comes and goes, as its count does.
TEST_F(PetSavvyPage, TheMarksFollowTheMaterialInTheBag) {
    openTab(2, {slot(2, 5, 1), slot(3, 24, 1)});
    const auto hasDot = [this](std::string_view path) { return UIUtil::isRedDocVisible(&widget(path)); };
    ASSERT_FALSE(hasDot("btnLvUp/redDot"));
    receive(SC_BAG_UPDATE{BagModel::BAG, {{7, LEVEL_TEA, 3, 7}}});
    EXPECT_TRUE(hasDot("btnLvUp/redDot"));
    EXPECT_TRUE(hasDot("petCell_2/redDot"));
    receive(SC_BAG_UPDATE{BagModel::BAG, {}, {{7, LEVEL_TEA, 3}}});
    EXPECT_FALSE(hasDot("btnLvUp/redDot"));
    EXPECT_FALSE(hasDot("petCell_2/redDot"));
}

TEST_F(PetSavvyPage, TheBottomFollowsTheLevelAgainstTheNextStep) {
    // Step 2 needs level 24; step 6 is the top.
    struct Case {
        int lv;
        int step;
        int bottom;
        bool showsRise;
    };
    for (const Case& c : {Case{23, 1, 0, true}, Case{24, 1, 1, false}, Case{120, 6, 2, false}}) {
        SCOPED_TRACE(c.lv);
        openTab(2, {slot(2, c.lv, c.step)});
        EXPECT_EQ(widget<zel::StateContainer>("bottom").getState(), c.bottom);
        EXPECT_EQ(isVisible("labFightAdd"), c.showsRise);
        game().ui().close("PetViewMaster");
        step();
    }
    openTab(2, {slot(2, 120, 6)});
    EXPECT_EQ(textOf("labFightTitle"), "<font align='center'>120级</font>");
}

TEST_F(PetSavvyPage, ARecordThatArrivesRedrawsItsCellAndTheChosenPanel) {
    openTab(2, {slot(2, 5, 1)});
    receive(SC_PET_SAVVY{{slot(2, 6, 1, 500)}});
    EXPECT_EQ(textOf("petCell_2/labSavvy"), "悟性提升500");
    EXPECT_EQ(textOf("labLevel"), lang(text::LevelN, 6));
    // Another slot's record leaves the panel on the chosen one.
    receive(SC_PET_SAVVY{{slot(1, 9, 1)}});
    EXPECT_EQ(textOf("labLevel"), lang(text::LevelN, 6));
}

/// A level past the sample's that gives as many attributes as the panel has rows.
class PetSavvyRichLevel : public PetSavvyPage {
protected:
    static constexpr int RICH_LEVEL = 121;

    PetSavvyRichLevel() {
        std::vector<AttrEntry> attrs;
        for (const int type : {201, 202, 205, 203, 204, 206, 422}) attrs.push_back({type, 10});
        addRows<PetSavvyLevelRow>("pet_savvy_lv_cfg", {{.lv = RICH_LEVEL, .material_tid = LEVEL_TEA, .attrs = attrs}});
    }
};

TEST_F(PetSavvyRichLevel, SixAttributesFitThePanel) {
    openTab(2, {slot(1, 0, 1), slot(2, RICH_LEVEL, 5), slot(3, 0, 1), slot(4, 0, 1), slot(5, 0, 1), slot(6, 0, 1)});
    EXPECT_TRUE(isVisible("attr6/labName"));
    inspect<PetViewMaster>("savvy-six-attributes");
}

}  // namespace

namespace {

class PetSavvySteps : public PetSavvyPage {
protected:
    void openStepView(SavvyRecord record) {
        openTab(2, {record});
        click("btnStepInfo");
        step();
    }
};

TEST_F(PetSavvySteps, TheStepViewListsTheQualitiesAndWaitsForTheLevel) {
    openStepView(slot(2, 20, 1));
    inspect<PetAptitudeUpStepView>("savvy-step");
    // The god-pet function is open: six qualities from the top, the pet's own (4) highlighted.
    EXPECT_TRUE(isVisible("quality6"));
    EXPECT_TRUE(isVisible("quality3/imgChoice"));
    EXPECT_FALSE(isVisible("quality1/imgChoice"));
    EXPECT_EQ(textOf("quality3/labGain"), "4%美人战力");
    // Step 2 raises savvy and brings the star multiplier.
    EXPECT_EQ(textOf("multi1/labText"), lang(text::SavvyIntimacyBonus, "2"));
    EXPECT_EQ(textOf("multi1/labRise"), "2%");
    EXPECT_TRUE(isVisible("multi2/imgNew"));
    EXPECT_EQ(textOf("btnWait"), lang(text::SavvyLevelsMissing, 4));
    click("btnWait");
    EXPECT_TRUE(showsText(lang(text::SavvyLevelsMissing, 4)));
    EXPECT_TRUE(sent<CS_PET_SAVVY_STEPUP>().empty());
}

// A level that an earlier tap gained may come while the message of the levels missing still shows.
TEST_F(PetSavvySteps, ALevelThatCameLateTakesBackWhatWasSaidOfTheLevelsMissing) {
    openStepView(slot(2, 22, 1));
    click("btnWait");
    advance(0.2s);
    ASSERT_TRUE(showsText(lang(text::SavvyLevelsMissing, 2)));
    receive(SC_PET_SAVVY{{slot(2, 22, 1)}});
    advance(0.2s);
    EXPECT_TRUE(showsText(lang(text::SavvyLevelsMissing, 2))) << "a record that changes nothing leaves it";
    receive(SC_PET_SAVVY{{slot(2, 23, 1)}});
    advance(0.2s);
    EXPECT_FALSE(showsText(lang(text::SavvyLevelsMissing, 2)));
    click("btnWait");
    receive(SC_PET_SAVVY{{slot(2, 24, 1)}});
    advance(0.2s);
    inspect<PetAptitudeUpStepView>("a level came late");
    EXPECT_FALSE(showsText(lang(text::SavvyLevelsMissing, 1))) << "the step can be taken";
    EXPECT_TRUE(isVisible("btnStepUp"));
}

TEST_F(PetSavvySteps, AStepUpIsSentWithTheMaterialAndItsReplyOpensThePopup) {
    openStepView(slot(2, 24, 1));
    click("btnStepUp");
    EXPECT_TRUE(showsText(lang(text::SavvyStepMaterialShort)));
    EXPECT_TRUE(sent<CS_PET_SAVVY_STEPUP>().empty());

    receive(SC_BAG_UPDATE{BagModel::BAG, {{8, 2380002, 5, 8}}});
    click("btnStepUp");
    ASSERT_EQ(sent<CS_PET_SAVVY_STEPUP>().size(), 1U);
    // The step raises the slot's savvy and the fight it lends.
    SavvyRecord stepped = slot(2, 24, 2, 180);
    stepped.fight = 460;
    receive(SC_PET_SAVVY{{stepped}});
    receive(SC_PET_SAVVY_STEPUP{2, 1});
    EXPECT_FALSE(isOpen<PetAptitudeUpStepSuccessView>());
    receive(SC_PET_SAVVY_STEPUP{2, 0});
    step();
    ASSERT_TRUE(isOpen<PetAptitudeUpStepSuccessView>());
    // The picture without the refusal that the first tap floated over it.
    advance(3s);
    inspect<PetAptitudeUpStepSuccessView>("savvy-step-up");
    // The step raises two multipliers.
    const float belowTheLastLine = widget("multi2").getDerivedRect().y - widget("panel").getDerivedRect().y;
    EXPECT_LT(belowTheLastLine, 48) << "the window ends under its last line, not where a fifth would";
    EXPECT_EQ(textOf("labIntimacyGain"), "+80");
    EXPECT_EQ(textOf("labFightGain"), "+60");
    EXPECT_EQ(textOf("labStep"), "2");
}

// The view follows the slot whose record came last, as after a resume; an empty one must not keep the last pet's
// header and step-up, which would then act for the empty slot.
TEST_F(PetSavvySteps, AnEmptySlotsRecordBlanksThePetAndTheStepUp) {
    openStepView(slot(2, 20, 1));
    ASSERT_TRUE(isVisible("header/labName"));
    receive(SC_PET_SAVVY{{slot(6, 0, 1)}});
    step();
    EXPECT_EQ(textOf("labPos"), "6号贴身位");
    EXPECT_FALSE(isVisible("header/labName"));
    EXPECT_FALSE(isVisible("header/labIntimacy"));
    EXPECT_FALSE(isVisible("cost"));
    EXPECT_FALSE(isVisible("quality1"));
    inspect<PetAptitudeUpStepView>("empty-slot");
    receive(SC_PET_SAVVY{{slot(2, 24, 1)}});
    step();
    EXPECT_TRUE(isVisible("header/labName"));
    EXPECT_TRUE(isVisible("btnStepUp"));
}

TEST_F(PetSavvySteps, ThePreviewMarksTheStepsReached) {
    openStepView(slot(2, 30, 2));
    click("btnPreview");
    step();
    ASSERT_TRUE(isOpen<PetAptitudeStepPreView>());
    inspect<PetAptitudeStepPreView>("savvy-steps");
    EXPECT_EQ(widget<zel::StatePicture>("wt2/scState").getState(), 0);
    EXPECT_EQ(widget<zel::StatePicture>("wt3/scState").getState(), 1);
    // Step 2 adds the star multiplier, step 1 nothing.
    EXPECT_EQ(textOf("wt2/labSecond"), lang(text::SavvyStarBonus, "5"));
    EXPECT_EQ(textOf("wt1/labSecond"), "");
}

}  // namespace
