#include <cmath>

#include "support/Heard.h"
#include "support/SampleCompanions.h"
#include "texts/pet_fit.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/fit/PetFitMovieView.h"
#include "zelgame/pet/view/fit/PetFitView.h"

namespace {

using namespace std::chrono_literals;

class PetFit : public WithPets {
protected:
    /// The sample's companions in turn by the ids "a", "b", "c"…, each of her own look and level.
    static PetRecord companion(std::string id, int state = FREE, int slot = 0) {
        const int number = id.empty() ? 1 : id.front() - 'a' + 1;
        const auto& look = SampleCompanions::companion(number);
        PetRecord record = pet(std::move(id), state, 3, 8 + 2 * number, slot);
        record.tid = look.tid;
        record.name = look.name;
        record.dress = look.dress;
        record.intimacy = 8500;
        record.attr_list = {{AttributeConsts::UPDATE_ATTACK, 1000},
                            {AttributeConsts::UPDATE_DEFENSE, 400},
                            {AttributeConsts::UPDATE_DEEPEN_DAMAGE, 1550},
                            {AttributeConsts::PET_FIGHT, 2000}};
        return record;
    }

    void openTab(int petIndex, int level = 15) {
        MainPlayData::get().level = level;
        openAllFunctions();
        PetController::get().openPetCombineView(petIndex);
        step();
    }
};

TEST_F(PetFit, TheSlotsShowTheirStatesAndAFreePetGoesToTheFirstOpenOne) {
    PetRecord reborn = companion("b", FITTED, 1);
    reborn.reincarnation_count = 6;
    receive(SC_PET_LIST{{companion("a", FIGHTING), reborn, companion("c")}});
    openTab(3);
    inspect<PetViewMaster>("fit");
    EXPECT_EQ(textOf("slot2/labName"), "可贴身");
    EXPECT_EQ(textOf("slot3/labName"), "角色30级开启");
    // Under its ring a slot's name stands centred, as its pet's fight does.
    EXPECT_NEAR(textFrameOf("slot1/labName").center().x, textFrameOf("slot1/labFight").center().x, 1);
    EXPECT_TRUE(isVisible("btnOpen"));
    EXPECT_TRUE(isVisible("slot2/imgHighlight"));
    EXPECT_FALSE(isVisible("slot1/imgHighlight"));

    click("btnAttribute");
    advance(std::chrono::milliseconds(300));
    inspect<PetViewMaster>("fit-totals");
    EXPECT_EQ(textOf("btnAttribute"), "点击收起");
    click("btnAttribute");
    advance(std::chrono::milliseconds(300));

    click("btnstate");
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pet_id, "c");
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pos, 2);
    // Untouchable until the answer redraws the pet.
    EXPECT_FALSE(widget("btnstate").isTouchEnabled());
}

// The frame of the chosen slot holds all that the slot shows: the rebirth tag and the fight stay inside it.
TEST_F(PetFit, TheChosenSlotsFrameHoldsItsRebirthTagAndItsFight) {
    PetRecord reborn = companion("b", FITTED, 1);
    reborn.reincarnation_count = 1;
    receive(SC_PET_LIST{{companion("a", FIGHTING), reborn}});
    openTab(2);
    inspect<PetViewMaster>("chosen slot");
    ASSERT_TRUE(isVisible("slot1/imgHighlight"));
    const auto frame = widget("slot1/imgHighlight").getDerivedRect();
    EXPECT_EQ(frame.united(widget("slot1/imgRebirth").getDerivedRect()), frame) << "the rebirth tag";
    EXPECT_EQ(frame.united(textFrameOf("slot1/labFight")), frame) << "the fight";
}

// A fitted companion's level stands on her portrait, inside the ring round it, not across the ring's edge.
TEST_F(PetFit, AFittedCompanionsLevelStandsInsideHerRing) {
    constexpr float RING_INNER_RADIUS = 52;  // the ring's picture is 110 across, drawn 3 wide
    receive(SC_PET_LIST{{companion("a", FITTED, 1), companion("b")}});
    openTab(2);
    ASSERT_EQ(textOf("slot1/labLevel"), "10");
    const engine::Vec2 centre = widget("slot1/imgState").getDerivedRect().center();
    const engine::Rect level = textFrameOf("slot1/labLevel");
    for (const engine::Vec2 corner : {level.origin(), engine::Vec2{level.right(), level.y},
                                      engine::Vec2{level.x, level.top()}, engine::Vec2{level.right(), level.top()}}) {
        EXPECT_LE(std::hypot(corner.x - centre.x, corner.y - centre.y), RING_INNER_RADIUS)
            << "a corner of the level at " << corner.x << ", " << corner.y;
    }
}

TEST_F(PetFit, TheFightingPetAsksFirstAndAFittedOneLeavesAtOnce) {
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b", FITTED, 1)}});
    openTab(1);
    click("btnstate");
    click("btn_cancel");
    EXPECT_TRUE(sent<CS_PET_COMBI>().empty());
    click("btnstate");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pos, 2);

    PetController::get().guideChoosePet(1);
    step();
    click("btnstate");
    EXPECT_EQ(lastSent<CS_PET_COMBI_BREAK>().pet_id, "b");
}

TEST_F(PetFit, WithEveryOpenSlotTakenTheButtonSaysSo) {
    receive(SC_PET_LIST{{companion("a", FITTED, 1), companion("b")}});
    openTab(2, 1);
    EXPECT_FALSE(isVisible("slot1/imgHighlight") && isVisible("slot2/imgHighlight"));
    click("btnstate");
    EXPECT_TRUE(showsText(lang(text::NoOpenFitSlot)));
    EXPECT_TRUE(sent<CS_PET_COMBI>().empty());
    click("slot3");
    EXPECT_TRUE(showsText("角色30级开启") || showsText("30级解锁"));
}

TEST_F(PetFit, AFitPlaysTheShowAndHandsItsMessageBackOnce) {
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    openTab(2);
    const Heard<Event::PetFitEnd> ends;
    receive(SC_PET_UPDATE_ATTR{"b", 0, {{AttributeConsts::PET_STATE, FITTED}}});
    receive(SC_PET_COMBI_POS_CHANGE{"b", 1, 1});
    step();
    ASSERT_TRUE(isOpen<PetFitMovieView>());
    advance(3s);
    inspect<PetFitMovieView>("mid-scene");
    advance(3300ms);
    EXPECT_FALSE(isOpen<PetFitMovieView>());
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends.at(0).pos, 1);
    // The pet's head flies from the panel to its slot.
    advance(250ms);
    inspect<PetViewMaster>("fit-flight");
    advance(2s);
    EXPECT_EQ(textOf("slot1/labName"), SampleCompanions::companion(2).name);
}

// Fitted beside another, a companion adds its own fight to the fit's total: the show counts up that addition, by which
// the tab's total then rises, and names it a rise, so that it does not read as the total.
TEST_F(PetFit, TheShowCountsUpWhatTheCompanionAddsAndTheTotalRisesByIt) {
    receive(SC_PET_LIST{{companion("a", FITTED, 1), companion("b")}});
    openTab(2);
    const auto total = [this] { return std::stoll(textOf("labTotalFight")); };
    const std::int64_t before = total();
    ASSERT_GT(before, 0);
    receive(SC_PET_UPDATE_ATTR{"b", 0, {{AttributeConsts::PET_STATE, FITTED}}});
    receive(SC_PET_COMBI_POS_CHANGE{"b", 2, 1});
    step();
    ASSERT_TRUE(isOpen<PetFitMovieView>());
    advance(4s);
    const std::int64_t shown = std::stoll(textOf("wtFight/labFight"));
    EXPECT_EQ(shown, PetModel::get().getPetInfo("b")->getAddFight());
    EXPECT_EQ(textOf("wtFight/labFightCaption"), "战力提升");
    for (const char* text : {"wtFight/labFightCaption", "wtFight/labFight"}) {
        EXPECT_GE(leastContrastOf(text), READABLE_CONTRAST) << text << ", over the show's hills and mist";
    }
    inspect<PetFitMovieView>("counted");
    advanceUntil([] { return !game().ui().isOpened<PetFitMovieView>(); });
    // The total rolls up to its new value; it rounds once over the sum, the companion's figure over its own share.
    advance(4s);
    EXPECT_NEAR(static_cast<double>(total() - before), static_cast<double>(shown), 1);
}

TEST_F(PetFit, AFitOfAPetThatIsNotHeldPlaysNoShow) {
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    openTab(2);
    receive(SC_PET_COMBI_POS_CHANGE{"nobody", 1, 1});
    step();
    EXPECT_EQ(takeWarnings().size(), 1U);
    EXPECT_FALSE(isOpen<PetFitMovieView>());
    EXPECT_EQ(textOf("slot1/labName"), "可贴身");
}

TEST_F(PetFit, ASkipEndsTheShowOneSecondLater) {
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    openTab(2);
    const Heard<Event::PetFitEnd> ends;
    receive(SC_PET_COMBI_POS_CHANGE{"b", 1, 1});
    step();
    advance(1s);
    fireGlobalEvent(Event::Disconnect{});
    advance(500ms);
    EXPECT_TRUE(ends.empty());
    advance(600ms);
    EXPECT_EQ(ends.size(), 1U);
    advance(6s);
    EXPECT_EQ(ends.size(), 1U);
}

}  // namespace
