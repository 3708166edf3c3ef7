/*
 * Checks the window that refines a piece of equipment worn by a pet, and the RefineChoice
 * arithmetic on its own. The fixture gives pet "a" a worn piece, fills the bag with two books and
 * a spare weapon, and sets the copper. Window tests tap cells, then read labels or the request
 * sent; the server's answer is played by receiving an equipment update. The RefineChoice test
 * needs no game: it passes in its own items and a function for the experience each level needs.
 */
#include "platform/ui/bars/ProgressBar.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/refine/RefineChoice.h"
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"

namespace {

constexpr int HIGH_WEAPON = 10010004;  // level 20
constexpr int LOW_WEAPON = 10010002;   // 40 experience, 200 copper
constexpr int REFINE_BOOK = 22010001;  // 100 experience, 500 copper
constexpr int TOP_REFINE_LEVEL = 20;   // the last row of refine_lv_up_cfg

class EquipmentRefine : public WithPets {
protected:
    void SetUp() override {
        WithPets::SetUp();
        PetRecord worn = pet("a", FIGHTING, 3, 30);
        // The id 900 ties this piece to the equipment updates in the tests, which name it again.
        // It has no refine level set here, so refining starts from the bottom.
        worn.equip_list = {{.id = 900, .tid = HIGH_WEAPON, .count = 1}};
        receive(SC_PET_LIST{{worn}});
        receive(SC_BAG_DATA{
            BagDefine::BagType::BAG,
            100,
            {{.id = 1, .tid = REFINE_BOOK, .count = 2, .pos = 1}, {.id = 2, .tid = LOW_WEAPON, .count = 1, .pos = 2}}});
        // Copper is written straight into the shared play data; 100000 covers any choice from this
        // bag, whose dearest costs 1200.
        MainPlayData::get().copper = 100000;
    }

    PetEquipmentRefineView& openWindow() {
        // The 1 comes back as the request's kind, so it tells which worn piece is being refined.
        game().ui().open<PetEquipmentRefineView>(std::string("a"), 1);
        return view<PetEquipmentRefineView>();
    }
};

TEST_F(EquipmentRefine, BooksComeOneACellBeforeThePiecesAndTheChoiceIsSentCounted) {
    openWindow();
    inspect<PetEquipmentRefineView>();
    // The stack of two books takes cells 0 and 1, the weapon cell 2. Together they give 100 + 100
    // + 40 = 240 experience, enough for level 3, and cost 500 + 500 + 200 = 1200 copper.
    click("gvItems/0");
    click("gvItems/1");
    click("gvItems/2");
    EXPECT_EQ(textOf("labCopper"), "1200");
    EXPECT_EQ(textOf("labLevelAfter"), "3级");
    click("refine");
    const auto request = lastSent<CS_PET_EQUIP_REFINE>();
    EXPECT_EQ(request.pet_id, "a");
    EXPECT_EQ(request.kind, 1);
    ASSERT_EQ(request.books.size(), 1U);
    // Books are sent as item type and count, so two tapped cells become one entry with the value
    // 2. Pieces are sent by their own bag id, here 2, since each is a separate item.
    EXPECT_EQ(request.books.front().key, REFINE_BOOK);
    EXPECT_EQ(request.books.front().value, 2);
    EXPECT_EQ(request.item_ids, std::vector<std::int64_t>{2});
}

// A second tap before the refined piece comes back would feed the books of the stack a second time.
TEST_F(EquipmentRefine, OneRefineIsInFlightUntilTheRefinedPieceComesBack) {
    openWindow();
    click("gvItems/0");
    click("refine");
    click("refine");
    EXPECT_EQ(sent<CS_PET_EQUIP_REFINE>().size(), 1U);
    // The update with the piece's id and its new level is what frees the button; the two taps
    // before it count as one request.
    receive(SC_PET_UPDATE_EQUIP{
        .pet_id = "a", .operate = 1, .item = {.id = 900, .tid = HIGH_WEAPON, .count = 1, .refine_lv = 4}});
    step();
    click("gvItems/0");
    click("refine");
    EXPECT_EQ(sent<CS_PET_EQUIP_REFINE>().size(), 2U);
}

TEST_F(EquipmentRefine, RefiningRefusesNothingChosenAndTooLittleCopper) {
    openWindow();
    click("refine");
    EXPECT_TRUE(sent<CS_PET_EQUIP_REFINE>().empty());
    // One book costs 500 copper, so 100 makes the choice unaffordable although something is now
    // chosen.
    MainPlayData::get().copper = 100;
    click("gvItems/0");
    click("refine");
    EXPECT_TRUE(sent<CS_PET_EQUIP_REFINE>().empty());
}

TEST_F(EquipmentRefine, AWindowWhosePieceIsTakenOffCloses) {
    openWindow();
    // Operate 2 takes the piece off, where the update with operate 1 above kept the window open.
    // The window must close within the handling of the message, as no step follows.
    receive(SC_PET_UPDATE_EQUIP{.pet_id = "a", .operate = 2, .item = {.id = 900, .tid = HIGH_WEAPON, .count = 1}});
    EXPECT_FALSE(isOpen<PetEquipmentRefineView>());
}

TEST_F(EquipmentRefine, APieceAtTheTopRefineLevelShowsAFullBarThatSaysSo) {
    PetRecord worn = pet("a", FIGHTING, 3, 30);
    // Leftover experience of 300 is given on purpose: at the top level the bar must be full
    // whatever that number is.
    worn.equip_list = {{.id = 900, .tid = HIGH_WEAPON, .count = 1, .refine_exp = 300, .refine_lv = TOP_REFINE_LEVEL}};
    receive(SC_PET_LIST{{worn}});
    openWindow();
    EXPECT_EQ(textOf("labExp"), "已满级");
    const auto& bar = widget<zel::ProgressBar>("barExp");
    EXPECT_EQ(bar.getValue(), bar.getMaximumValue());
    inspect<PetEquipmentRefineView>("top level");
}

// A level's bar starts empty: a piece just past a level, or a choice that lands exactly on one, shows nothing filled
// beside "0/need".
TEST_F(EquipmentRefine, ABarThatStartsALevelIsEmptyNotFull) {
    PetRecord worn = pet("a", FIGHTING, 3, 30);
    worn.equip_list = {{.id = 900, .tid = HIGH_WEAPON, .count = 1, .refine_exp = 0, .refine_lv = 1}};
    receive(SC_PET_LIST{{worn}});
    openWindow();
    EXPECT_EQ(textOf("labExp"), "0/60");
    EXPECT_EQ(widget<zel::ProgressBar>("barExp").getValue(), 0);

    // The 20 already held and the weapon's 40 make exactly 60, so the piece reaches level 2 with
    // nothing left over.
    worn.equip_list.front().refine_exp = 20;
    receive(SC_PET_LIST{{worn}});
    // Reopening makes the window start from the record just received, with no earlier choice in
    // it.
    close<PetEquipmentRefineView>();
    openWindow();
    click("gvItems/2");  // the low weapon's 40 fill level 2's 60 exactly
    advance(1s);
    EXPECT_EQ(textOf("labExp"), "0/105");
    EXPECT_EQ(textOf("labLevelAfter"), "2级");
    EXPECT_EQ(widget<zel::ProgressBar>("barExp").getValue(), 0);
}

TEST(RefineChoice, TheOneClickStopsAtTheCapsNeedAndChoosingPastTheCapIsRefused) {
    // The function is asked for the level to be reached: levels up to 5 cost 100 each, and from 6
    // on there is none.
    const auto need = [](int level) -> std::optional<std::int64_t> {
        if (level > 5) return std::nullopt;
        return 100;
    };
    // Three items of 150 experience and 10 copper, numbered from 1. The cap of 2 needs 100 + 100 =
    // 200, so one item falls short, two give 300, and the third is left alone.
    RefineChoice choice({.level = 0, .exp = 0, .cap = 2}, {{150, 10}, {150, 10}, {150, 10}}, need);
    EXPECT_EQ(choice.expToCap(), 200);
    EXPECT_EQ(choice.oneClick(), RefineChoice::Outcome::Changed);
    EXPECT_TRUE(choice.isChosen(1));
    EXPECT_TRUE(choice.isChosen(2));
    EXPECT_FALSE(choice.isChosen(3));
    // The overshoot of 300 covers a third level: past the cap, which the refine button refuses.
    EXPECT_EQ(choice.preview().level, 3);
    // The refused item must leave the choice as it was, which the copper of 2 x 10 confirms.
    EXPECT_EQ(choice.toggle(3), RefineChoice::Outcome::AtCap);
    EXPECT_EQ(choice.copper(), 20);

    // With the need already met, the same call works as a switch and clears the whole choice.
    EXPECT_EQ(choice.oneClick(), RefineChoice::Outcome::Changed);
    EXPECT_TRUE(choice.chosen().empty());
    EXPECT_EQ(choice.copper(), 0);

    // The preview stops where the table has no level; the bar is full there.
    RefineChoice top({.level = 5, .exp = 0, .cap = 10}, {{1000, 0}}, need);
    // The cap of 10 lies above the table's end, so it is the missing level 6 that stops the
    // preview at 5.
    top.toggle(1);
    EXPECT_EQ(top.preview().level, 5);
    EXPECT_EQ(top.bar(true).need, 0);
    EXPECT_EQ(top.bar(true).value, 600);
}

}  // namespace
