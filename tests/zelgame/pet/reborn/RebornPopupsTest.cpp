/*
 * Plays two reincarnation popups through the running game's UI: messages go in with receive,
 * windows are opened through game().ui(), and labels are read back. The fixture supplies pets with
 * a chosen reincarnation count and the way to the reincarnation page. Tips for an own pet ask for
 * a preview and stay blank until its reply, while tips for another player's pet draw from the
 * record handed to them. The success popup gets only a pet id, so the pet list must be received
 * before it opens.
 */
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "texts/pet_reborn.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"

namespace {

class RebornPopups : public WithPets {
protected:
    static PetRecord counted(PetRecord record, int count) {
        record.reincarnation_count = count;
        return record;
    }
    /// The companion window's reincarnation page, whose pill and reincarnation open these popups.
    void openRebornPage() {
        openAllFunctions();
        PetController::get().openSubView(PetConst::ViewTab::Reincarnation, 1);
        step();
    }
};

// A popup that dims the companions' window covers its title ribbon too, as over any window, so that one ribbon shows.
TEST_F(RebornPopups, ATipOverTheCompanionsWindowHidesItsTitleRibbonUntilItGoes) {
    receive(SC_PET_LIST{{counted(pet("a", FIGHTING, 4, 30), 1)}});
    open<PetViewMaster>();
    // Without this check the later absence of the ribbon would prove nothing, as it might never
    // have shown.
    ASSERT_TRUE(isVisible("imgTitle"));
    game().ui().open<PetBreakTipsView>(PetBreakTipsView::OWN_PET, std::string("a"));
    step();
    EXPECT_FALSE(isVisible("imgTitle"));
    game().ui().close<PetBreakTipsView>();
    step();
    EXPECT_TRUE(isVisible("imgTitle"));
}

TEST_F(RebornPopups, OwnTipsDrawOnTheirPreviewAndIgnoreOneForAnotherPet) {
    receive(SC_PET_LIST{{counted(pet("a", FIGHTING, 4, 30), 1), counted(pet("b", FITTED, 4, 30, 1), 2)}});
    // The 3 expected in labUsed and labNext matches this count; the previews below set only a pet
    // and its attributes.
    receive(SC_SEND_PET_DAN{{{.pet_id = "a", .use_dan_num = 3}}});
    openRebornPage();
    game().ui().open<PetBreakTipsView>(PetBreakTipsView::OWN_PET, std::string("a"));
    step();
    // Opening the tips is enough to send the request, and until the reply comes the line stays
    // empty.
    EXPECT_EQ(lastSent<CS_PRE_VIEW_USE_DAN>().pet_id, "a");
    EXPECT_EQ(textOf("labUsed"), "");

    // A reply for "b" reaches tips opened for "a" and must be dropped by its pet_id, or 99 would
    // be shown as the attribute of the wrong pet.
    receive(SC_PRE_VIEW_USE_DAN{.pet_id = "b", .attr_list = {{201, 99}}});
    EXPECT_EQ(textOf("labUsed"), "");
    // Plain attributes are written as they come (201: 40), while 208 counts hundredths of a
    // percent, so 150 reads "1.5%". Type 121 fills the player's label and 122 the battle one.
    receive(SC_PRE_VIEW_USE_DAN{.pet_id = "a", .attr_list = {{201, 40}, {208, 150}, {121, 500}, {122, 300}}});
    inspect<PetBreakTipsView>("own");
    EXPECT_EQ(textOf("labUsed"), lang(text::PetDanUsed, 3, 10));
    EXPECT_EQ(textOf("labNext"), lang(text::PetDanNextLimit, 3, 2, 15));
    EXPECT_EQ(textOf("attr1/labValue"), "40");
    EXPECT_EQ(textOf("attr10/labValue"), "1.5%");
    EXPECT_EQ(textOf("two/labPlayer"), "500");

    // Opened again for the other pet, they show nothing of the first while its preview is on its way.
    game().ui().close<PetBreakTipsView>();
    game().ui().open<PetBreakTipsView>(PetBreakTipsView::OWN_PET, std::string("b"));
    step();
    for (const auto* line : {"labUsed", "labNext", "attr1/labValue", "attr10/labValue", "two/labPlayer"})
        EXPECT_EQ(textOf(line), "") << line;
    receive(SC_PRE_VIEW_USE_DAN{.pet_id = "b", .attr_list = {{201, 7}}});
    EXPECT_EQ(textOf("attr1/labValue"), "7");
}

TEST_F(RebornPopups, TipsOfAnotherPlayersPetDrawAtOnceAndNoPreviewRedrawsThem) {
    receive(SC_PET_LIST{{counted(pet("a", FIGHTING, 4, 30), 1)}});
    PetRecord other = counted(pet("x", FIGHTING, 5, 60), 8);
    other.dan_used_num = 45;
    other.view_attrs = {{201, 700}, {121, 900}, {122, 800}};
    // This mode takes the whole record instead of an id, as the pet "x" is not in the received
    // list.
    game().ui().open<PetBreakTipsView>(2, other);
    step();
    EXPECT_FALSE(isVisible("labOwned"));
    EXPECT_EQ(textOf("labNext"), lang(text::PetDanTopLimit));
    EXPECT_EQ(textOf("two/labBattle"), "800");
    // The value 1 would replace the 700 if the tips listened to previews in this mode too.
    receive(SC_PRE_VIEW_USE_DAN{.pet_id = "a", .attr_list = {{201, 1}}});
    EXPECT_EQ(textOf("attr1/labValue"), "700");
}

TEST_F(RebornPopups, TheSuccessPopupListsTheNewCountsGrantsAtTheirScale) {
    PetRecord reborn = counted(pet("a", FIGHTING, 4, 30), 2);
    reborn.attr_list = {{AttributeConsts::PET_FIGHT, 42600}};
    receive(SC_PET_LIST{{reborn}});
    openRebornPage();
    game().ui().open<PetReincarnationSuccessView>(std::string("a"));
    step();
    inspect<PetReincarnationSuccessView>("count-2");
    EXPECT_EQ(textOf("line1/labText"), lang(text::RebornFightRate, "1.2"));
    EXPECT_TRUE(isVisible("line5"));
    EXPECT_FALSE(isVisible("line6"));
    // Five lines show for a count of 2, each expected at the reduced scale; the first stands for
    // them here.
    EXPECT_FLOAT_EQ(widget<zel::Widget>("line1").getScale(), 0.8F);
    click("btnConfirm");
    EXPECT_FALSE(isOpen<PetReincarnationSuccessView>());
}

// A fitted pet's first line is its aptitude, a percent in its value and in its rise alike.
TEST_F(RebornPopups, TheSuccessPopupWritesAFittedPetsAptitudeRiseAsAPercent) {
    // The count of 2 gives an aptitude of 2%, of which 1% is the rise. The popup opens without the
    // reincarnation page behind it, so the pet list alone must suffice.
    receive(SC_PET_LIST{{counted(pet("a", FITTED, 4, 30, 1), 2)}});
    game().ui().open<PetReincarnationSuccessView>(std::string("a"));
    step();
    EXPECT_EQ(textOf("line1/labText"), lang(text::RebornAptitude, "2%"));
    EXPECT_EQ(textOf("line1/labRise"), "1%");
}

}  // namespace
