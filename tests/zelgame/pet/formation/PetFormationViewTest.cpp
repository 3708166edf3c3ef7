/*
 * Drives the formation window as a player would and compares the requests it sends with the
 * members expected. A test sets the player's level, receives pets and a stored formation, opens
 * the window, then taps listed pets, grid cells, benches and buttons. A request does not change
 * what the window shows: until receiveFormation plays the server's answer, the next action starts
 * from the formation last received. List indexes therefore have to be worked out from that stored
 * formation, not from the requests already sent.
 */
#include "platform/engine/loop/Director.h"
#include "platform/ui/Button.h"
#include "protocol/PetProtocol.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/pet_formation.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/formation/FormationFixture.h"
#include "zelgame/pet/view/formation/PetFormationView.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Cells are named one higher than the positions in the messages: "pet1" is position 0, "pet5" is
// position 4, the core of formation 1, and "pet9" is position 8. Formation 1 uses positions 0, 2,
// 4, 6 and 8, so "pet2" is a cell it forbids.
class PetFormation : public WithFormations {
protected:
    /// "a" on the core of formation 1, four more on its other positions, and "f" on bench 1.
    void receiveFullFormation() {
        receiveFormation(1, {{4, "a", ON_GRID},
                             {0, "b", ON_GRID},
                             {2, "c", ON_GRID},
                             {6, "d", ON_GRID},
                             {8, "e", ON_GRID},
                             {1, "f", ON_BENCH}});
    }

    PetFormationView& openWindow() {
        open<PetFormationView>(DUNGEON);
        return view<PetFormationView>();
    }

    /// The list shows grid members, then substitutes, then the others, each strongest first.
    void tapListed(int index) { click("gdPets/" + std::to_string(index)); }
};

TEST_F(PetFormation, ShowsTheGridTheBenchesAndThePetsInTheirGroups) {
    MainPlayData::get().level = BENCHES_LEVEL;
    receivePets(8);
    receiveFullFormation();
    openWindow();
    inspect<PetFormationView>();
    // The index counts from zero, so an end index of 4 means five pets in sight.
    EXPECT_EQ(widget<zel::PagedGridView>("gdPets").getEndIndex(), 4) << "five pets of eight show, all whole";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gdPets")));

    EXPECT_EQ(textOf("btnFormation"), "天罡阵");
    EXPECT_EQ(textOf("labFight"), "4500");
    EXPECT_EQ(textOf("labCorePet"), "青鸾");
    EXPECT_EQ(textOf("labCoreSkill"), "天罡合击");
    EXPECT_TRUE(isVisible("pet5/imgCore"));
    // Position 1 has no place in formation 1, so its cell shows no floor.
    EXPECT_FALSE(isVisible("pet2/imgFloor"));
    EXPECT_TRUE(isVisible("wtBench1/imgPet"));
    EXPECT_TRUE(isVisible("wtBench2/imgAdd"));
    // A free bench is room for the weakest too.
    EXPECT_FALSE(isVisible("gdPets/0/imgArrow"));
    EXPECT_TRUE(isVisible("gdPets/7/imgArrow"));
    // Index 5 comes right after the five grid members, which makes it "f", the substitute on bench
    // 1.
    EXPECT_EQ(textOf("gdPets/5/labName"), "曦和");
}

TEST_F(PetFormation, UpWithRoomTakesTheCoreFirstThenTheFirstFreePosition) {
    receivePets(3);
    receiveFormation(1, {{0, "b", ON_GRID}});
    openWindow();
    // The only member, "b", leads the list at index 0, so index 1 is "a", the strongest of the
    // others. The core is free and is taken ahead of position 0 or any other cell.
    tapListed(1);
    click("btnUp");
    EXPECT_THAT(sentMembers(), ElementsAre(FieldsAre(4, "a", ON_GRID), FieldsAre(0, "b", ON_GRID)));

    receiveFormation(1, {{4, "b", ON_GRID}});
    // Now "b" holds the core and the list runs "b", "a", "c". Index 2 is "c", which gets position
    // 0, the first free one. The newcomer stands first in the request, before the members already
    // stored.
    tapListed(2);
    click("btnUp");
    EXPECT_THAT(sentMembers(), ElementsAre(FieldsAre(0, "c", ON_GRID), FieldsAre(4, "b", ON_GRID)));
}

TEST_F(PetFormation, AFullGridWaitsForACellAndTheOccupantLeaves) {
    MainPlayData::get().level = BENCHES_LEVEL;
    receivePets(7);
    receiveFullFormation();
    auto& window = openWindow();
    // Five grid members and one substitute come first, so index 6 is "g", the one pet outside the
    // formation.
    tapListed(6);
    inspect<PetFormationView>("tip");
    // Measured before placing begins, so that the later comparison shows whether hiding the fight
    // value shifts the button.
    const float formationButton = widget("btnFormation").getScreenCenter().x;
    click("btnUp");
    EXPECT_TRUE(sent<CS_FORMATION_UPDATE>().empty());
    EXPECT_TRUE(window.isPlacing());
    inspect<PetFormationView>("placing");
    EXPECT_FALSE(isVisible("wtFight"));
    EXPECT_TRUE(isVisible("gdPets/6/imgSelect")) << "the pet waiting for a cell stays marked in the list";
    EXPECT_EQ(widget("btnFormation").getScreenCenter().x, formationButton) << "the hidden fight leaves the button be";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gdPets"))) << "brought to the seventh pet";

    // Position 0 belonged to "b". The request puts "g" in that very slot of the member list and
    // leaves "b" out altogether, neither moved to another cell nor sent to a bench.
    click("pet1");
    EXPECT_FALSE(window.isPlacing());
    EXPECT_THAT(sentMembers(),
                ElementsAre(FieldsAre(4, "a", ON_GRID), FieldsAre(0, "g", ON_GRID), FieldsAre(2, "c", ON_GRID),
                            FieldsAre(6, "d", ON_GRID), FieldsAre(8, "e", ON_GRID), FieldsAre(1, "f", ON_BENCH)));
}

TEST_F(PetFormation, AStrongerCompanionTappedOnAFullGridMarksTheMemberItWouldReplace) {
    receivePets(7);
    receiveFormation(1,
                     {{4, "b", ON_GRID}, {0, "c", ON_GRID}, {2, "d", ON_GRID}, {6, "e", ON_GRID}, {8, "f", ON_GRID}});
    openWindow();
    EXPECT_EQ(textOf("gdPets/5/labName"), "青鸾") << "the strongest, off the grid";
    tapListed(5);
    EXPECT_TRUE(isVisible("pet9/imgExchangeTag")) << "the weakest member, on position 8";
    EXPECT_FALSE(isVisible("pet1/imgExchangeTag"));
    inspect<PetFormationView>("replacing");

    // The mark that the tip speaks of stands as bright over the tip's dimming as it does with no tip.
    const engine::Rect mark = findWidget("pet9/imgExchangeTag")->getDerivedRect();
    const auto markBrightness = [&] { return PictureLook::brightnessOf(mark, game().director().captureFrame()); };
    // The brightness has to be captured while the tip is still up, since the next step hides it
    // for the comparison. The factor 0.9 leaves a tenth of tolerance between the two frames.
    const double overTip = markBrightness();
    findWidget("pettips")->setVisible(false);
    EXPECT_GT(overTip, markBrightness() * 0.9);
}

TEST_F(PetFormation, AMemberTappedOnTheGridMovesSwapsOrStays) {
    receivePets(3);
    receiveFormation(1, {{4, "a", ON_GRID}, {0, "b", ON_GRID}});
    auto& window = openWindow();

    // The first tap on a member picks it up and the second names its target. The free position 8
    // makes this a move of "b".
    click("pet1");
    EXPECT_TRUE(window.isPlacing());
    click("pet9");
    EXPECT_THAT(sentMembers(), ElementsAre(FieldsAre(4, "a", ON_GRID), FieldsAre(8, "b", ON_GRID)));

    // The move above was never answered, so "b" still stands on position 0. Tapping the occupied
    // core swaps the two: "b" goes to 4 and "a" to 0.
    click("pet1");
    click("pet5");
    EXPECT_THAT(sentMembers(), ElementsAre(FieldsAre(4, "b", ON_GRID), FieldsAre(0, "a", ON_GRID)));

    // Putting a member back on its own cell still sends a request, with the formation unchanged.
    // Had nothing been sent, the last members would still be those of the swap.
    click("pet1");
    click("pet1");
    EXPECT_THAT(sentMembers(), ElementsAre(FieldsAre(4, "a", ON_GRID), FieldsAre(0, "b", ON_GRID)));

    // A forbidden cell lets the touch through to the mask.
    const auto requests = sent<CS_FORMATION_UPDATE>().size();
    click("pet1");
    tap(findWidget("pet2")->getDerivedPosition());
    EXPECT_FALSE(window.isPlacing());
    EXPECT_EQ(sent<CS_FORMATION_UPDATE>().size(), requests);
}

TEST_F(PetFormation, TheBenchButtonFollowsTheBenchesStates) {
    // At this level both benches are locked, so the button only explains itself and nothing is
    // sent, although the stored formation has "f" on bench 1.
    MainPlayData::get().level = 1;
    receivePets(8);
    receiveFullFormation();
    auto& window = openWindow();
    tapListed(6);
    click("btnBench");
    EXPECT_TRUE(showsText(lang(text::BenchesLocked)));
    EXPECT_TRUE(sent<CS_FORMATION_UPDATE>().empty());

    // Bench 1 open and taken, bench 2 locked: the pet takes bench 1.
    MainPlayData::get().level = 60;
    // The window is already open, so it is told of the new level through the event.
    fireGlobalEvent(Event::PlayerLevelChange{});
    tapListed(6);
    click("btnBench");
    EXPECT_THAT(sentMembers().back(), FieldsAre(1, "g", ON_BENCH));

    // Both taken: the player chooses.
    MainPlayData::get().level = BENCHES_LEVEL;
    receiveFormation(1, {{4, "a", ON_GRID}, {1, "f", ON_BENCH}, {2, "e", ON_BENCH}});
    // Grid member "a" comes first, then the substitutes "e" and "f" by strength, so index 3 is
    // "b". The request sent by btnUp gets no answer, which leaves the list as it was and index 3
    // still "b" for the second tap.
    tapListed(3);
    click("btnUp");
    tapListed(3);
    click("btnBench");
    EXPECT_TRUE(window.isChoosingBench());
    // The first refusal's words pass before the picture.
    advance(std::chrono::seconds(3));
    inspect<PetFormationView>("choosing-bench");
    click("wtBench2/imgPet");
    EXPECT_FALSE(window.isChoosingBench());
    // Choosing bench 2 replaces "e" there, while "f" on bench 1 is not touched.
    EXPECT_THAT(sentMembers().back(), FieldsAre(2, "b", ON_BENCH));
}

TEST_F(PetFormation, AnAnswerClosesTheTipAndEndsTheBenchChoice) {
    MainPlayData::get().level = BENCHES_LEVEL;
    receivePets(5);
    receiveFormation(1, {{4, "a", ON_GRID}, {1, "b", ON_BENCH}, {2, "c", ON_BENCH}});
    auto& window = openWindow();
    // One grid member and two substitutes come first, so this is "d". Both benches are taken,
    // which is what makes the window ask for a choice.
    tapListed(3);
    click("btnBench");
    ASSERT_TRUE(window.isChoosingBench());

    // An answer for another formation type must not disturb the choice; only the one for the type
    // shown here ends it.
    receiveFormation(1, {{4, "a", ON_GRID}}, PetConst::FormationType::PVP);
    EXPECT_TRUE(window.isChoosingBench());
    receiveFormation(1, {{4, "a", ON_GRID}, {1, "b", ON_BENCH}, {2, "c", ON_BENCH}, {0, "d", ON_GRID}});
    EXPECT_FALSE(window.isChoosingBench());
    EXPECT_FALSE(isVisible("btnUp"));
    EXPECT_TRUE(isVisible("wtBench2/imgPet"));
}

TEST_F(PetFormation, OneKeyFillPutsTheStrongestOnTheCoreUnlessNothingWouldChange) {
    MainPlayData::get().level = 30;
    receivePets(3);
    receiveFormation(2, {});
    openWindow();
    click("btnOneKey");
    click("btn_sure");
    // Formation 2 has its core on 8, which goes to the strongest, "a". The others fill the
    // remaining positions in rising order, "b" on 2 and "c" on 3, and the request lists the
    // members by position.
    EXPECT_THAT(sentMembers(),
                ElementsAre(FieldsAre(2, "b", ON_GRID), FieldsAre(3, "c", ON_GRID), FieldsAre(8, "a", ON_GRID)));

    // The same members as the fill would give, stored in another order: the comparison must not
    // depend on the order of the list.
    receiveFormation(2, {{8, "a", ON_GRID}, {3, "c", ON_GRID}, {2, "b", ON_GRID}});
    // Without this the request of the first fill would still be counted below.
    clearSent();
    click("btnOneKey");
    click("btn_sure");
    EXPECT_TRUE(sent<CS_FORMATION_UPDATE>().empty());
    EXPECT_TRUE(showsText(lang(text::FormationUnchanged)));
}

TEST_F(PetFormation, OneKeyFillTakesTheOpenBenchesToo) {
    MainPlayData::get().level = BENCHES_LEVEL;
    receivePets(8);
    receiveFormation(1, {});
    openWindow();
    click("btnOneKey");
    click("btn_sure");
    // Seven of the eight pets find a place: the five strongest on the grid, then "f" and "g" on
    // the benches. The weakest, "h", is left out.
    EXPECT_THAT(sentMembers(),
                ElementsAre(FieldsAre(0, "b", ON_GRID), FieldsAre(2, "c", ON_GRID), FieldsAre(4, "a", ON_GRID),
                            FieldsAre(6, "d", ON_GRID), FieldsAre(8, "e", ON_GRID), FieldsAre(1, "f", ON_BENCH),
                            FieldsAre(2, "g", ON_BENCH)));
}

TEST_F(PetFormation, ALockedFormationIsRefusedWithItsLevel) {
    // One level short of the 45 that formation 4 needs, so the refusal is checked right at its
    // edge.
    MainPlayData::get().level = 44;
    receivePets(2);
    receiveFormation(1, {{4, "a", ON_GRID}});
    openWindow();
    click("btnFormation");
    inspect<PetFormationView>("formations");
    EXPECT_TRUE(isVisible("formation4/pbLock"));
    auto& button = widget<zel::Button>("formation4");
    // The name is centred on its button, so its right end lies half the text's width past the
    // centre.
    const float nameEnd = button.getScreenCenter().x + button.getTextSize().width / 2;
    EXPECT_LT(nameEnd, widget("formation4/labLock").getDerivedRect().x) << "its level stands clear of its name";
    click("formation4");
    EXPECT_TRUE(showsText(lang(text::FormationOpensAtLevel, 45)));
    EXPECT_TRUE(sent<CS_FORMATION_UPDATE>().empty());

    MainPlayData::get().level = 45;
    fireGlobalEvent(Event::PlayerLevelChange{});
    click("formation4");
    EXPECT_EQ(lastSent<CS_FORMATION_UPDATE>().formation.id, 4);
    EXPECT_FALSE(isVisible("formation4"));
}

TEST_F(PetFormation, NothingKnownShowsTheFirstFormationEmpty) {
    MainPlayData::get().level = 1;
    receivePets(1);
    // No formation has been received here, so the window has to fall back on formation 1 with no
    // members and a fight of 0.
    openWindow();
    EXPECT_EQ(textOf("btnFormation"), "天罡阵");
    EXPECT_EQ(textOf("labFight"), "0");
    EXPECT_FALSE(isVisible("wtSkillFight"));
    EXPECT_TRUE(isVisible("wtBench1/imgLock"));
    click("wtBench1/imgLock");
    EXPECT_TRUE(showsText(lang(text::BenchOneLocked)));
}

TEST_F(PetFormation, AMemberThatIsNotHeldStandsNowhere) {
    receivePets(2);
    receiveFormation(1, {{4, "a", ON_GRID}, {0, "gone", ON_GRID}});
    takeWarnings();
    openWindow();
    takeWarnings();
    // Only "a" counts towards the fight; the unknown id adds nothing and leaves its cell without a
    // picture.
    EXPECT_EQ(textOf("labFight"), "1000");
    EXPECT_FALSE(isVisible("pet1/imgPet"));
    EXPECT_TRUE(isVisible("pet5/imgPet"));
}

// A pet given up since the formation was stored leaves its place free, and no request names it.
TEST_F(PetFormation, APlaceHeldByAPetThatIsGoneIsFreeAndTheRequestsLeaveItOut) {
    receivePets(5);
    receiveFormation(
        1, {{4, "a", ON_GRID}, {0, "b", ON_GRID}, {2, "c", ON_GRID}, {6, "d", ON_GRID}, {8, "gone", ON_GRID}});
    takeWarnings();
    openWindow();
    takeWarnings();
    // Four held members fill indexes 0 to 3, so index 4 is "e". Position 8 counts as free and goes
    // to it at once, without the wait for a cell that a full grid would bring.
    tapListed(4);
    click("btnUp");
    EXPECT_THAT(sentMembers(),
                ElementsAre(FieldsAre(8, "e", ON_GRID), FieldsAre(4, "a", ON_GRID), FieldsAre(0, "b", ON_GRID),
                            FieldsAre(2, "c", ON_GRID), FieldsAre(6, "d", ON_GRID)));
    // Still working from the stored formation, index 0 is "a". Taking it down leaves "b", "c" and
    // "d": neither the missing pet nor the unanswered "e" is named, and the core stays empty.
    tapListed(0);
    click("btnDown");
    EXPECT_THAT(sentMembers(),
                ElementsAre(FieldsAre(0, "b", ON_GRID), FieldsAre(2, "c", ON_GRID), FieldsAre(6, "d", ON_GRID)));
}

// A pet given up while the window is open leaves its list, and the tip that was open for it closes.
TEST_F(PetFormation, APetGivenUpWhileTheWindowIsOpenLeavesItsList) {
    receivePets(3);
    receiveFormation(1, {{4, "a", ON_GRID}});
    openWindow();
    tapListed(2);
    // Makes sure the tip was open, as otherwise the check after the drop would prove nothing.
    ASSERT_TRUE(isVisible("pettips/panel"));
    receive(SC_PET_DROP{.pet_id = "c"});
    EXPECT_FALSE(isVisible("pettips/panel"));
    EXPECT_TRUE(isVisible("gdPets/1"));
    EXPECT_FALSE(isVisible("gdPets/2"));
}

}  // namespace
