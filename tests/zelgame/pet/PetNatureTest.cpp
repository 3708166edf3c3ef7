/*
 * Checks the pet window's attribute page through its widgets, the rules behind it as plain
 * calculations, and the renaming dialog. The page tests receive a pet list, open the page for one
 * pet, then click or send updates and read the texts and requests that result. Widgets often
 * change a step or a fraction of a second later, so the tests let time pass before they look. The
 * rule tests need no window: they pass numbers, and for the held book even the time, straight in.
 */
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/bars/ProgressBar.h"
#include "support/Heard.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/BookHold.h"
#include "zelgame/pet/model/nature/PetNatureRules.h"
#include "zelgame/pet/model/nature/TalentPages.h"
#include "zelgame/pet/view/PetChangeNameView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/props/view/ItemTipsView.h"
#include "zelgame/tip/view/TipInstructionView.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Gives the tests a way to open the page and one fighting pet with known values.
class PetNature : public WithPets {
protected:
    // The index here counts from 1, while selectLeftTab counts from 0: openTab(1) shows the first
    // pet and selectLeftTab(1) the second.
    PetNatureView& openTab(int petIndex = 1) {
        PetController::get().openSubView(PetConst::ViewTab::Attr, petIndex);
        return view<PetNatureView>();
    }

    // The numbers return in the expected texts: level 12, experience 50, fight 5200. The two
    // damage values are in hundredths of a percent, so 1550 reads 15.5%.
    static PetRecord fighter() {
        PetRecord record = pet("a", FIGHTING, 3, 12);
        record.apti = 20;
        record.exp = 50;
        record.attr_list = {{AttributeConsts::PET_FIGHT, 5200},
                            {AttributeConsts::UPDATE_ATTACK, 800},
                            {AttributeConsts::UPDATE_CRITICAL_DAMAGE, 2550},
                            {AttributeConsts::UPDATE_DEEPEN_DAMAGE, 1550}};
        record.skills = {talent(3101, 2), talent(3102, 1)};
        return record;
    }
};

TEST_F(PetNature, ShowsThePetChosenInTheWindowAndFollowsTheChoice) {
    receive(SC_PET_LIST{{fighter(), pet("b", FREE, 2, 5)}});
    auto& tab = openTab();
    EXPECT_EQ(tab.getPetVo()->getId(), "a");
    EXPECT_EQ(textOf("labFight"), "5200");
    // The critical damage of 2550 makes 25.5%, and the page shows it 125 higher.
    EXPECT_TRUE(showsText("150.5%"));
    EXPECT_TRUE(showsText("15.5%"));
    inspect<PetNatureView>("attributes");

    // The page stays open and the same tab object must take on the new pet.
    view<PetViewMaster>().selectLeftTab(1);
    EXPECT_EQ(tab.getPetVo()->getId(), "b");
    EXPECT_EQ(textOf("nature/labLevel"), "5级");
}

// The row depends on the player's level, but it is decided when a pet is chosen. At 119 it is
// hidden; at 120 a refresh leaves it hidden, and choosing a pet brings it in.
TEST_F(PetNature, TheRowsOfThePlayersHigherLevelsChangeOnlyWithTheChoiceOfAPet) {
    constexpr const char* HOLY_ROW = "specialRows/holyAtk";
    MainPlayData::get().level = 119;
    receive(SC_PET_LIST{{fighter(), pet("b", FREE, 2, 5)}});
    openTab();
    EXPECT_FALSE(isVisible(HOLY_ROW));
    // A level that the pet gains refreshes the page without choosing it again.
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a", .attrs = {{AttributeConsts::PET_LEVEL, 13}}});
    EXPECT_EQ(textOf("nature/labLevel"), "13级");
    EXPECT_FALSE(isVisible(HOLY_ROW));
    MainPlayData::get().level = 120;
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a", .attrs = {{AttributeConsts::PET_LEVEL, 14}}});
    EXPECT_FALSE(isVisible(HOLY_ROW));
    view<PetViewMaster>().selectLeftTab(1);
    EXPECT_TRUE(isVisible(HOLY_ROW));
}

TEST_F(PetNature, TheBarReadsTheLevelThatCameInTheSameUpdateAsTheExperience) {
    receive(SC_PET_LIST{{fighter()}});
    openTab();
    // The level is announced before the pet holds it; 10500 takes level 14 to 15.
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a",
                               .attrs = {{AttributeConsts::PET_EXP, 1600}, {AttributeConsts::PET_LEVEL, 14}}});
    advance(0.1s);
    EXPECT_EQ(textOf("nature/bar/exp"), "1600/10500");
}

// Giving up a fighter is refused in the client with a message, so no request leaves. Showing off
// sends at the first click, and the second click falls into the waiting time.
TEST_F(PetNature, AFightingPetCannotBeGivenUpAndShowingOffWaitsFiveSeconds) {
    receive(SC_PET_LIST{{fighter(), pet("b")}});
    openTab();
    click("deletePet");
    EXPECT_TRUE(showsText("出战中的美人无法放生"));
    EXPECT_TRUE(sent<CS_PET_DROP>().empty());

    MainPlayData::get().level = 30;
    click("btnShowOff");
    click("btnShowOff");
    EXPECT_EQ(sent<CS_PET_SHOW>().size(), 1U);
    // Six seconds pass the wait of five, so the third click sends the second request.
    advance(6s);
    click("btnShowOff");
    EXPECT_EQ(sent<CS_PET_SHOW>().size(), 2U);
}

// The top level needs no more experience: the bar is full and says so, and a book is not spent on it.
TEST_F(PetNature, AtTheTopLevelTheBarIsFullAndABookIsKept) {
    constexpr int TOP_LEVEL = 100;
    MainPlayData::get().level = TOP_LEVEL;
    PetRecord below = fighter();
    below.level = TOP_LEVEL - 1;
    receive(SC_PET_LIST{{below, pet("b", FREE, 2, TOP_LEVEL)}});
    // The bag holds books, so the refusal below comes from the pet's level and not from a
    // shortage.
    stockBag(nth(PetConst::ExpBook, 1), 5);
    openTab();
    const auto& bar = widget<zel::ProgressBar>("nature/bar");
    EXPECT_EQ(textOf("nature/bar/exp"), "50/495000");
    // 50 of 495000 is about 0.01 percent, yet the bar stands at 1: a started part is rounded up,
    // so some experience never looks like none.
    EXPECT_EQ(bar.getValue(), 1);

    view<PetViewMaster>().selectLeftTab(1);
    EXPECT_EQ(textOf("nature/bar/exp"), "已满级");
    EXPECT_EQ(bar.getValue(), bar.getMaximumValue());
    inspect<PetNatureView>("top level");
    click("addexp");
    advance(0.5s);
    click("book1");
    advance(0.1s);
    EXPECT_TRUE(showsText("美人已达最高等级"));
    EXPECT_TRUE(sent<CS_PET_USE_BY_TID>().empty());
}

// The use at the touch finds no book; the hold that follows tries once more at its first use and ends there.
TEST_F(PetNature, HoldingABookThatTheBagLacksShowsWhereItComesFromOnceMoreAndStops) {
    receive(SC_PET_LIST{{fighter()}});
    openTab();
    click("addexp");
    advance(0.5s);
    // The touch begins and is never ended, so the book stays held while time advances. A click
    // would let go at once.
    game().director().input().touchBegan(engine::Touch::MOUSE_ID, widget<zel::Widget>("book1").getScreenCenter());
    step();
    EXPECT_TRUE(showsText(lang(text::ItemShortage)));
    ASSERT_TRUE(isOpen<ItemTipsView>());
    // Closes the tips so that their second opening can be told from the first.
    game().ui().close("ItemTipsView");
    advance(0.7s);
    EXPECT_TRUE(isOpen<ItemTipsView>());
    game().ui().close("ItemTipsView");
    // A whole second more brings no third opening, which shows that the hold has ended although
    // the finger is still down.
    advance(1s);
    EXPECT_FALSE(isOpen<ItemTipsView>());
    EXPECT_TRUE(sent<CS_PET_USE_BY_TID>().empty());
}

// Pet b is fitted in slot 2, so sending it to fight asks first. The request must wait for the
// confirmation, whereas the fighter goes to rest without a question.
TEST_F(PetNature, TheFightButtonSendsTheFighterToRestAndAnotherOutAfterAFitQuestion) {
    receive(SC_PET_LIST{{fighter(), pet("b", FITTED, 1, 1, 2)}});
    openTab();
    click("btnstate");
    EXPECT_EQ(lastSent<CS_PET_BATTLE_BREAK>().pet_id, "a");
    view<PetViewMaster>().selectLeftTab(1);
    click("btnstate");
    EXPECT_TRUE(sent<CS_PET_BATTLE>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_PET_BATTLE>().pet_id, "b");
}

// The fighting share's crossed swords stand beside the stamp of the companion's state, where they lay over it and
// crossed out its 出战 or 休息.
TEST_F(PetNature, TheFightingShareLeavesTheStateStampsWordWhole) {
    receive(SC_PET_LIST{{fighter(), pet("b", FREE, 2, 5)}});
    openTab();
    // Looks at the fighting pet and at the free one, since the stamp differs with the state.
    for (const int tab : {0, 1}) {
        view<PetViewMaster>().selectLeftTab(tab);
        auto& share = widget("wtNameStar/petstate/fight");
        auto& stamp = widget("wtNameStar/petstate/state");
        // Hidden widgets could lie apart and prove nothing, so both have to be visible before
        // their frames are compared.
        ASSERT_TRUE(share.isVisible() && stamp.isVisible()) << "companion " << tab + 1;
        EXPECT_FALSE(share.getDerivedRect().intersects(stamp.getDerivedRect())) << "companion " << tab + 1;
    }
}

// A tap on the block of special or element attributes tells of the group it shows; attack, defence and life, above it,
// are told of by no help of those groups: the raising guide's tap on them opened the special attributes' help.
TEST_F(PetNature, TheMoreAttributesBlockTellsOfItsGroupAndTheBaseBlockOfNoOther) {
    receive(SC_PET_LIST{{fighter(), pet("b", FREE, 2, 5)}});
    openTab();
    // Taps the point on the screen where the widget's centre lies, so the touch goes to whatever
    // takes it there, as a player's would.
    const auto tapOn = [this](const char* path) {
        tap(widget(path).getScreenCenter());
        step();
    };
    tapOn("lv2/baseAttribute/atk");
    EXPECT_FALSE(isOpen<TipInstructionView>()) << "the base attributes opened the special attributes' help";
    tapOn("lv2/moreAttribut/specialRows/labHit");
    ASSERT_TRUE(isOpen<TipInstructionView>());
    EXPECT_TRUE(showsText(lang(text::PetSpecialAttrHelp)));
    // A tap elsewhere closes the first help. It must be gone before the second group is tried, or
    // its text could be mistaken for the new one.
    tap({640, 20});
    step();
    ASSERT_FALSE(isOpen<TipInstructionView>());
    click("lv2/moreAttribut/element");
    tapOn("lv2/moreAttribut/elementRows/labIceAtk");
    EXPECT_TRUE(showsText(lang(text::PetElementAttrHelp)));
}

// The bar counts 100 for each level gone by plus the rounded-up percentage of the present one, so
// one number holds both level and filling.
TEST(PetNatureRules, WritesTheFightingShareAndRunsTheBarOnceThroughTheFullBar) {
    // A fraction is written with 。 in place of the point, and a whole number gets neither point
    // nor zero.
    EXPECT_EQ(PetNatureRules::fightingShareText(30.5), "30。5");
    EXPECT_EQ(PetNatureRules::fightingShareText(35), "35");
    // Level 3 with 50 of 200: 2 * 100 + 25 = 225. Level 4 with 10 of 300: 300 + 3.33, rounded up
    // to 304.
    EXPECT_EQ(PetNatureRules::barTarget(3, 50, 200), 225);
    EXPECT_EQ(PetNatureRules::barTarget(4, 10, 300), 304);
    // A need of 0 means there is no next level. The bar is then full, 400 for level 4, and nothing
    // is divided by zero.
    EXPECT_EQ(PetNatureRules::barTarget(4, 10, 0), 400);
    // The full levels below the start are taken off both ends: 225 - 200 = 25 and 304 - 200 = 104.
    // An end above 100 means that the bar passes its full mark once.
    const auto run = PetNatureRules::barRun(225, 304, false);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->from, 25);
    EXPECT_EQ(run->to, 104);
    EXPECT_EQ(PetNatureRules::barRun(210, 240, true)->to, 40);
    // With no change there is no run at all, not one of length zero.
    EXPECT_FALSE(PetNatureRules::barRun(240, 240, true));
    EXPECT_EQ(PetNatureRules::levelUpFightGain(30, 2), 750);
}

// A page has 12 cells, counted from 1, while pages count from 0: skill 13 is cell 1 of page 1, and
// skill 24 still lies on page 1.
TEST(TalentPages, LeaveOnePageMoreThanTheSkillsFillAndBuyMissingExperienceInThousands) {
    // There are at least two pages. Then 12 skills fill one page and leave one more, and 13 need
    // two and leave a third.
    EXPECT_EQ(TalentPages::pageCount(0), 2);
    EXPECT_EQ(TalentPages::pageCount(12), 2);
    EXPECT_EQ(TalentPages::pageCount(13), 3);
    EXPECT_EQ(TalentPages::cellOf(12), 12);
    EXPECT_EQ(TalentPages::cellOf(13), 1);
    EXPECT_EQ(TalentPages::pageOf(24), 1);
    EXPECT_EQ(TalentPages::ownedText(10000), "(拥有10000)");
    // Up to 10000 the number is written out; above it the text counts in 万 with one decimal.
    EXPECT_EQ(TalentPages::ownedText(10001), "(拥有1.0万)");
    // 2500 needed and 1000 owned leave 1500 missing. That is bought as two whole thousands, and 40
    // gold makes 20 for each.
    EXPECT_EQ(TalentPages::autoBuyGold(2500, 1000), 40);
    EXPECT_EQ(TalentPages::autoBuyGold(900, 1000), 0);
}

// Time is passed in by the caller, so the test runs four seconds of holding without waiting.
TEST(BookHold, UsesOneAtTheTouchThenBatchesTheTicksAtMostEveryHalfSecond) {
    BookHold hold;
    // The reset at 100 starts the pause between uses; a touch at 101 is late enough to use one
    // book at once.
    hold.reset(100);
    const auto first = hold.touch(2, 101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count, 1);
    hold.start();
    std::vector<int> counts;
    double now = 101;
    while (now < 105) {
        // The interval is asked for again in each round, and tick gets the same step by which the
        // clock moved. A tick that falls too early returns nothing and its books join the next
        // use.
        now += hold.interval();
        if (const auto use = hold.tick(now, hold.interval())) counts.push_back(use->count);
    }
    ASSERT_GE(counts.size(), 6U);
    EXPECT_EQ(counts.front(), 3);
    // The batches grow the longer the book is held, from 3 at first to 9 or more.
    EXPECT_GE(counts.back(), 9);

    // A touch too soon after a use keeps the book from being used, yet holds it.
    BookHold soon;
    soon.reset(200);
    // Only 0.1 has passed since the reset, so nothing is used. The book is remembered all the
    // same, and the tick at 200.7 uses it.
    EXPECT_FALSE(soon.touch(3, 200.1));
    soon.start();
    EXPECT_EQ(soon.getHeldBook(), 3);
    const auto later = soon.tick(200.7, 0.6);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->book, 3);
}

}  // namespace

namespace {

class PetRename : public WithPets {};

// The limit counts characters, not bytes: the four of 小青鸾儿 take twelve bytes in UTF-8 and are
// accepted.
TEST_F(PetRename, KeepsFourCharactersAtMostAndSendsOnlyTwoOrMore) {
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);  // whose 改名 asks for the name
    step();
    PetController::get().sendPetChangeNameInfo("a", "青鸾");
    EXPECT_EQ(textOf("labPetOriginalName"), "青鸾");
    type("edContent", "小青鸾儿");
    // A fifth character is refused and the field keeps the four it had.
    type("edContent", "小青鸾儿乖");
    EXPECT_EQ(textOf("edContent"), "小青鸾儿");
    inspect<PetChangeNameView>();
    click("btn_ok");
    EXPECT_EQ(lastSent<CS_PET_CH_NAME>().name, "小青鸾儿");

    type("edContent", "");
    type("edContent", "q");
    click("btn_ok");
    // One character is too short, so the count stays at the request sent before.
    EXPECT_EQ(sent<CS_PET_CH_NAME>().size(), 1U);
    // An answer other than 0 keeps the dialog open for another try; 0 closes it.
    receive(SC_PET_CH_NAME_ACK{3});
    EXPECT_TRUE(isOpen<PetChangeNameView>());
    receive(SC_PET_CH_NAME_ACK{0});
    EXPECT_FALSE(isOpen<PetChangeNameView>());
}

}  // namespace
