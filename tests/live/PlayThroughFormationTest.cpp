// The pet arena's line-up from the HUD: in the formation window a pet is moved to another place of the grid, taken
// off and put back from its tip in the list, and the formation's attribute rates and skill fight are looked at;
// another formation is chosen from the head's list, and its own line-up, its core with it, filled by fight at one tap.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "live/support/PlayThrough.h"
#include "schema/formation.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

constexpr int LINE_UP = PetPVPConst::ArenaFormation;
constexpr int GRID_CELLS = 9;
constexpr int PETS = 3;
constexpr std::size_t OPPONENTS = 3;
/// Out to the left and back in, 0.3 s each.
constexpr auto OPPONENTS_SLIDE_IN = std::chrono::milliseconds(700);
/// The name of the pet whose talent adds to the skill fight.
constexpr auto TALENTED_PET_NAME = "红绫";
/// A formation that opens at level 30: its id, which is its place in the head's list, from 1.
constexpr int SECOND_FORMATION = 2;

PetModel& pets() {
    return PetModel::get();
}

std::optional<std::string> petOnCell(int pos) {
    return pets().getPetIDByPos(LINE_UP, {}, pos);
}

/// The first place of the grid that holds a pet, or that the formation leaves open and free.
int firstCell(bool holdsPet) {
    const int formation = pets().getFormationID(LINE_UP);
    for (int pos = 0; pos < GRID_CELLS; ++pos) {
        const bool isOpen = PetModel::getStatusByPos(formation, pos) == PetDungeonConst::StatusPos::Allow;
        if (holdsPet ? petOnCell(pos).has_value() : isOpen && !petOnCell(pos)) return pos;
    }
    fail(fmt::format("the line-up has no cell {}", holdsPet ? "with a pet" : "free"));
}

/// The pet's row in the window's list.
std::string listRowOf(const std::string& petId) {
    const auto list = pets().getPetInfoListByOrder(LINE_UP);
    for (std::size_t row = 0; row < list.size(); ++row) {
        if (list.at(row)->getId() == petId) return fmt::format("gdPets/{}", row);
    }
    fail(fmt::format("the list lacks pet {}", petId));
}

}  // namespace

class PlayThroughFormation : public PlayThrough {
protected:
    /// With three new pets, which stand in every line-up, from the hall's pet arena into its line-up. The talent of
    /// the third gives battle pets attributes, which is the formation's skill fight.
    void openArenaLineUp() {
        gm("level 80");
        for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
        awaitThat("the line-up", [] { return pets().getFormationPetCount(LINE_UP) == PETS; });
        playWhatComes();

        goFromHall(PlayHallDefine::ActivityIdList::JiangHuBang);
        waitFor("PetPVPMainView");
        // The opponents' cards slide out over the formation button and back in when they arrive.
        awaitThat("the arena's cards", [] { return PetPVPController::getModel().getTargets().size() == OPPONENTS; });
        advance(OPPONENTS_SLIDE_IN);
        click("btnFormation");
        waitFor("PetFormationView");
        advance(0.5s);
    }
};

TEST_F(PlayThroughFormation, TheArenasLineUpMovesAPetTakesOneOffAndPutsItBackInTheFormationWindow) {
    openArenaLineUp();

    // A pet of the grid is tapped, then a free place, where it goes.
    const int from = firstCell(true);
    const int to = firstCell(false);
    const std::string moved = *petOnCell(from);
    click(fmt::format("grid/{}", from));
    advance(0.3s);
    click(fmt::format("grid/{}", to));
    awaitThat("the move", [&] { return petOnCell(to) == moved && !petOnCell(from); });

    // It is taken off from its tip in the list, and put back the same way.
    click(listRowOf(moved));
    advance(0.3s);
    click("btnDown");
    awaitThat("the pet taken off", [] { return pets().getFormationPetCount(LINE_UP) == PETS - 1; });
    click(listRowOf(moved));
    advance(0.3s);
    click("btnUp");
    awaitThat("the pet put back", [] { return pets().getFormationPetCount(LINE_UP) == PETS; });

    click("wtAttrRate");
    waitFor("PetFormationAttrRateView");
    click("btn_close");
    advance(0.3s);

    // The skill fight is the talent of the one pet whose talent strengthens battle pets.
    const std::string skillFight = textOf("labSkillFight");
    click("wtSkillFight");
    waitFor("PetSkillFightView");
    EXPECT_EQ(textOf("labTotal"), skillFight);
    EXPECT_THAT(textOf("lvEntries/0/labName"), testing::HasSubstr(TALENTED_PET_NAME));
    EXPECT_FALSE(findWidget("lvEntries/1")) << "only one pet's talent strengthens battle pets";
    backToHud();
    EXPECT_EQ(pets().getFormationPetCount(LINE_UP), PETS) << "the line-up is the server's";
}

TEST_F(PlayThroughFormation, AnotherFormationIsChosenFromTheHeadsListAndItsLineUpFilledByFightAtOneTap) {
    openArenaLineUp();
    click("head/btnFormation");
    advance(0.3s);
    click(fmt::format("formationList/{}", SECOND_FORMATION - 1));
    awaitThat("the formation chosen", [] { return pets().getFormationID(LINE_UP) == SECOND_FORMATION; });
    EXPECT_EQ(pets().getFormationPetCount(LINE_UP), 0) << "each formation keeps a line-up of its own";

    click("btnOneKey");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the line-up filled", [] { return pets().getFormationPetCount(LINE_UP) == PETS; });
    for (int pos = 0; pos < GRID_CELLS; ++pos) {
        if (petOnCell(pos)) {
            EXPECT_EQ(PetModel::getStatusByPos(SECOND_FORMATION, pos), PetDungeonConst::StatusPos::Allow)
                << "a pet stands on place " << pos << ", which the formation closes";
        }
    }

    // The one tap fills the formation's core too, whose pet the window names.
    const auto core = petOnCell(ConfigManager::getFormationData(SECOND_FORMATION)->kernel);
    ASSERT_TRUE(core.has_value());
    EXPECT_EQ(textOf("labCorePet"), pets().getPetInfo(*core)->getName());
    backToHud();
}
