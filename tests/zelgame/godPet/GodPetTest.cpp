/*
 * Tests the god pet rules below the windows: the step table, the next cost, red dots, choices kept
 * on the device and the reactions to server messages. Most tests send the pet list first and the
 * god pet records after it, because the records and the kept choices refer to pets by id. They
 * then ask the model or the controller, or look at the popups in the effect layer. The shared
 * fixture supplies the pets and the stock; the model, the preferences and the message log are the
 * state that the steps of a test build on.
 */
#include <algorithm>
#include <chrono>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/base/Preferences.h"
#include "platform/ui/BitmapLabel.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/WithGodPets.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakView.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/godPet/view/GodPetMasterView.h"
#include "zelgame/pet/model/constData/PetConst.h"

using namespace std::chrono_literals;

namespace {

// Template ids of the step table; each god pet record ties one of them to a held pet.
constexpr int FIRST = 601;
constexpr int SECOND = 602;
constexpr int FOURTH = 604;
using namespace PetConst::GOD_PET_STATE;

class GodPets : public WithGodPets {
protected:
    static GodPetController& controller() { return GodPetController::get(); }

    /// The numbers of the god pet gains popups now shown, in order.
    static std::vector<std::string> gainNumbers() {
        std::vector<std::string> numbers;
        const Ptr<zel::Widget> layer = game().scene().uiEffectLayer;
        for (const auto& popup : layer->getWidgets()) {
            if (!popup->getName().starts_with("godPetActiveTips")) continue;
            collectNumbers(popup, numbers);
        }
        return numbers;
    }
    // Goes depth first and takes a label before its children, so the numbers come out in the order
    // of the widget tree. Tests compare the whole list, so that order matters.
    static void collectNumbers(Ptr<zel::Widget> widget, std::vector<std::string>& numbers) {
        if (const auto label = widget.as<zel::BitmapLabel>()) numbers.push_back(label->getText());
        for (const auto& child : widget->getWidgets()) collectNumbers(child, numbers);
    }
    /// Whether a god pet gains popup now shown plays the effect.
    static bool popupPlays(int effectId) {
        const Ptr<zel::Widget> layer = game().scene().uiEffectLayer;
        // Looks at direct children alone: an effect nested deeper in the popup would not be found.
        return std::ranges::any_of(layer->getWidgets(), [effectId](const auto& popup) {
            return popup->getName().starts_with("godPetActiveTips") &&
                   popup->getDirectChild("effect" + std::to_string(effectId));
        });
    }
    // One entry for each player and template. Its value is the chosen pet's id, or \"0\" when
    // there is no choice.
    static std::string choiceKey(int godTid) {
        return MainPlayData::get().getPlayerId() + "bindGodPet" + std::to_string(godTid);
    }
};

TEST_F(GodPets, TheStepTableIsGatheredByTemplateAndStep) {
    EXPECT_EQ(model().getPetIdList(), (std::vector<int>{601, 602, 603, 604}));
    EXPECT_EQ(model().getNorPetMaxLv(FIRST), 7);
    // The second step has a single row, so the level is ignored; the first step has a row for each
    // level and finds nothing at 8, past its top of 7.
    EXPECT_EQ(model().getCfgByLv(FIRST, 2, 5), model().getCfgByLv(FIRST, 2, 0)) << "a step of one row at any level";
    EXPECT_FALSE(model().getCfgByLv(FIRST, 1, 8));
    EXPECT_EQ(model().petTidByCostItem(SECOND), SECOND);
    // The first template is paid with the same item, so the lookup by item can give just one of
    // them, and the later row wins.
    EXPECT_EQ(model().petTidByCostItem(GOD_SOUL), FOURTH) << "the later row's template";
    // An item that is no cost, or no item at all, falls back to the first template.
    EXPECT_EQ(model().petTidByCostItem(12345), FIRST);
    EXPECT_EQ(model().petTidByCostItem(std::nullopt), FIRST);
}

TEST_F(GodPets, TheNextCostFollowsTheStateAndEndsWhenComplete) {
    receive(SC_PET_LIST{{orange("a")}});
    ASSERT_TRUE(model().getCostInfo(FIRST));
    EXPECT_EQ(model().getCostInfo(FIRST)->costs.front().values, (std::vector<int>{GOD_SOUL, 10})) << "none started";
    // The cost is that of the step to come. At level 3 it is the next level's 40; at level 7, the
    // top, it is the change of state for 100, and each later state asks for its own amount.
    const std::pair<GodPetRecord, std::vector<int>> cases[]{
        {{"a", FIRST, NorPet, 3}, {GOD_SOUL, 40}},
        {{"a", FIRST, NorPet, 7}, {GOD_SOUL, 100}},
        {{"a", FIRST, DemiGOdPet, 7}, {GOD_SOUL, 150}},
        {{"a", FIRST, GodVPet, 7}, {GOD_SOUL, 300}},
    };
    for (const auto& [record, cost] : cases) {
        receive(SC_GOD_PETS{{record}});
        // Stops the test here when there is no cost, since the next line reads through the result.
        ASSERT_TRUE(model().getCostInfo(FIRST)) << record.step;
        EXPECT_EQ(model().getCostInfo(FIRST)->costs.front().values, cost) << record.step << "/" << record.step_lv;
    }
    receive(SC_GOD_PETS{{{"a", FIRST, GodPet, 7}}});
    EXPECT_FALSE(model().getCostInfo(FIRST));
    receive(SC_GOD_PETS{{{"a", FIRST, NorPet, 9}}});
    EXPECT_FALSE(model().getCostInfo(FIRST)) << "a level past the rows costs nothing";
    EXPECT_FALSE(controller().checkRedDocByPetTid(FIRST));
}

TEST_F(GodPets, AnUnstartedTemplateIsRedOnlyWhileAnotherPetCanStart) {
    receive(SC_PET_LIST{{orange("a"), pet("plain")}});
    // Ten is exactly what the first level costs, so the material is there and the free pet
    // decides.
    stock({{GOD_SOUL, 10}});
    EXPECT_TRUE(controller().checkInitGodPet());
    EXPECT_TRUE(controller().checkRedDocByPetTid(SECOND));
    EXPECT_TRUE(controller().getGodPetRedDotState());

    // The orange pet is now bound to the first template and the plain one does not qualify, so no
    // pet is left for the second.
    receive(SC_GOD_PETS{{{"a", FIRST, NorPet, 7}}});
    EXPECT_FALSE(controller().checkInitGodPet()) << "the one orange pet is counted";
    EXPECT_FALSE(controller().checkRedDocByPetTid(SECOND));
    EXPECT_FALSE(controller().checkRedDocByPetTid(106)) << "no template";
}

TEST_F(GodPets, ConditionsHoldBackTheRedDotButAPetNoLongerHeldFailsNone) {
    receive(SC_PET_LIST{{orange("a", 0, {talent(3101)})}});
    // The 999 is well above the highest soul cost of 300, so in the checks below the conditions
    // decide and not the material.
    stock({{GOD_SOUL, 999}, {GOD_MARROW, 99}});
    receive(SC_GOD_PETS{{{"a", FIRST, DemiGOdPet, 7}}});
    EXPECT_FALSE(model().checkUpgradeRedDoc(FIRST)) << "no rebirth yet";
    receive(SC_PET_LIST{{orange("a", 1)}});
    EXPECT_TRUE(model().checkUpgradeRedDoc(FIRST));
    receive(SC_GOD_PETS{{{"a", FIRST, GodVPet, 7}}});
    EXPECT_FALSE(model().checkUpgradeRedDoc(FIRST)) << "three skills wanted";
    receive(SC_PET_LIST{{orange("a", 1, {talent(3101), talent(3102), talent(3103)})}});
    EXPECT_TRUE(model().checkUpgradeRedDoc(FIRST));
    // The god pet record now names a pet that is not in the list. Its rebirth cannot be looked up,
    // and that counts as no objection, unlike a held pet without a rebirth.
    receive(SC_PET_LIST{{}});
    receive(SC_GOD_PETS{{{"a", FIRST, DemiGOdPet, 7}}});
    EXPECT_TRUE(model().checkUpgradeRedDoc(FIRST));
}

TEST_F(GodPets, BagChangesOfACostItemAskForTheRedDotsAgain) {
    const auto heard = listenTo<Event::RefreshGodPetRedDoc>();
    stock({{GOD_SOUL, 5}});
    // Filling the bag asks for the red dots as well, so what was heard so far is dropped before
    // counting.
    heard->clear();
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                          .updates = {{.id = 2, .tid = 2540001, .count = 1, .pos = 2}}});
    EXPECT_TRUE(heard->empty()) << "not a cost";
    // A count of zero removes the stack, so the item must still be recognised as a cost while it
    // is being taken out of the bag.
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                          .updates = {{.id = 1, .tid = GOD_SOUL, .count = 0, .pos = 1}}});
    EXPECT_EQ(heard->size(), 1U) << "the last one taken away";
}

TEST_F(GodPets, AnUpdateShowsTheGainsOnlyAfterALevelOutsideTheGodForm) {
    receive(SC_PET_LIST{{orange("a")}});
    receive(SC_GOD_PETS{{{"a", FIRST, NorPet, 1}}});
    // The pet's own gain is saved before the level arrives; the popup reads it from the model, as
    // the update does not carry it.
    model().setLastAddFight(120);
    const auto fight = [](std::int64_t from, std::int64_t to) {
        fireGlobalEvent(Event::UpdateFight{{.oldValue = from, .newValue = to, .type = FightShowConst::Player}});
    };
    fight(100, 130);
    // Two changes of the player's fight come before the level: 30 and then 50. The popup shows the
    // last one, 180 - 130 = 50, and not their sum.
    fight(130, 180);
    clearSent();
    receive(SC_UPDATE_GOD_PET{{"a", FIRST, NorPet, 2}});
    advance(500ms);
    EXPECT_EQ(gainNumbers(), (std::vector<std::string>{"+50", "+120"})) << "the later player change, the pet's gain";
    EXPECT_EQ(lastSent<CS_PREVIEW_GOD_PET>().pet_id, "a");

    // Lets the first popup go, as its numbers would otherwise be found again below.
    advance(3s);
    // A fresh gain is on hand, so the missing popup is due to the new state and not to a lack of
    // numbers.
    fight(180, 200);
    receive(SC_UPDATE_GOD_PET{{"a", FIRST, DemiGOdPet, 7}});
    advance(500ms);
    EXPECT_TRUE(gainNumbers().empty()) << "the god form has its own window";
    EXPECT_EQ(sent<CS_PREVIEW_GOD_PET>().size(), 2U);
    receive(SC_UPDATE_GOD_PET{{"a", FIRST, GodPet, 7}});
    // The count is still the 2 from before, as the final state has no next step to ask about.
    EXPECT_EQ(sent<CS_PREVIEW_GOD_PET>().size(), 2U) << "complete: nothing more to preview";
}

TEST_F(GodPets, TheGainsPopupTellsALevelFromAStateChange) {
    receive(SC_PET_LIST{{orange("a"), orange("b")}});
    // The second pet gets a record before its update, so the change from one state to the next can
    // be seen; the first pet has none to compare with.
    receive(SC_GOD_PETS{{{"b", SECOND, DemiGOdPet, 7}}});
    model().setLastAddFight(80);
    fireGlobalEvent(Event::UpdateFight{{.oldValue = 100, .newValue = 150, .type = FightShowConst::Player}});
    receive(SC_UPDATE_GOD_PET{{"a", FIRST, NorPet, 1}});
    EXPECT_TRUE(popupPlays(70226)) << "a pet that had no god pet counts as a level";
    // The first popup must be gone, or its level effect would still be found by the last check.
    advance(4s);
    receive(SC_UPDATE_GOD_PET{{"b", SECOND, GodVPet, 7}});
    EXPECT_TRUE(popupPlays(70227));
    EXPECT_FALSE(popupPlays(70226));
}

TEST_F(GodPets, ChoicesKeptOnTheDeviceComeBackWhileTheirPetIsHeld) {
    // Written before any message, because the choices are read back when the god pet records
    // arrive. By then the pet list must be known, to tell a held pet from one that is gone.
    game().preferences().setString(choiceKey(SECOND), "a");
    game().preferences().setString(choiceKey(FOURTH), "gone");
    receive(SC_PET_LIST{{orange("a")}});
    receive(SC_GOD_PETS{{}});
    const auto chosen = model().getPetInfo(SECOND);
    ASSERT_TRUE(chosen);
    // A choice from the device is shown like a god pet but is not bound; that takes a record from
    // the server.
    EXPECT_FALSE(chosen->isBind());
    EXPECT_FALSE(model().getPetInfo(FOURTH));
    EXPECT_EQ(game().preferences().getString(choiceKey(FOURTH)), "0") << "a pet no longer held is dropped";

    // A pet can be chosen for one template at a time, so saving it for the first clears its entry
    // at the second.
    model().saveLocalInfo(FIRST, "a");
    EXPECT_EQ(game().preferences().getString(choiceKey(SECOND)), "0");
    model().deleteData(SECOND);
    EXPECT_FALSE(model().getPetInfo(SECOND));
    // Now the server's record binds the pet, even at level 0, and deleting no longer takes it
    // away.
    receive(SC_GOD_PETS{{{"a", FIRST, NorPet, 0}}});
    model().deleteData(FIRST);
    EXPECT_TRUE(model().getPetInfo(FIRST)) << "a bound god pet stays";
}

TEST_F(GodPets, RecordsAreSortedByTemplateAndUpdatedInPlace) {
    receive(SC_PET_LIST{{orange("a"), orange("b")}});
    // Sent out of order and with a template the table does not have. The list keeps two, sorted by
    // template.
    receive(SC_GOD_PETS{{{"b", FOURTH, NorPet, 2}, {"a", FIRST, NorPet, 1}, {"x", 777, NorPet, 1}}});
    takeErrors();
    ASSERT_EQ(model().getPetInfoList().size(), 2U) << "an unknown template is skipped";
    EXPECT_EQ(model().getPetInfoByIndex(1)->getPetTid(), FIRST);
    // Positions count from 1: the first template is at 1 and the fourth at 2, since templates
    // without a record take no place.
    EXPECT_EQ(model().getPetIndexByPid(FOURTH), 2);
    const auto held = model().getPetInfo(FOURTH);
    receive(SC_UPDATE_GOD_PET{{"b", FOURTH, NorPet, 3}});
    // The pointer was taken before the update and sees the new level, so an update for one pet
    // writes into the existing record. Code that holds a record relies on this.
    EXPECT_EQ(held->getStepLv(), 3);
    EXPECT_EQ(model().getGodPetInfoById("b"), held);
}

TEST_F(GodPets, OpenersFindTheTemplateOrFallBackToTheMainWindow) {
    receive(SC_PET_LIST{{orange("a")}});
    // The pet is bound to the fourth template because the soul item leads to that one. Without an
    // item the lookup gives the first, which has no god pet here, so the main window opens.
    receive(SC_GOD_PETS{{{"a", FOURTH, NorPet, 1}}});
    controller().openDevByItemId(std::nullopt);
    EXPECT_TRUE(isOpen<GodPetMainView>());
    close<GodPetMainView>();
    controller().openDevByItemId(GOD_SOUL);
    EXPECT_TRUE(isOpen<GodPetMasterView>()) << "the material's template has a god pet";
    close<GodPetMasterView>();
    controller().openGodPetDevByPetId("nobody");
    EXPECT_TRUE(isOpen<GodPetMainView>());
}

TEST_F(GodPets, ABreakthroughOpensItsWindowOnlyForAKnownGodPetAndState) {
    receive(SC_PET_LIST{{orange("a")}});
    receive(SC_GOD_PETS{{{"a", FIRST, GodVPet, 7}}});
    // Neither message may open the window: the first names an unknown pet, the second a state that
    // is not known. The last one has both right and opens it.
    receive(SC_GOD_PET_UPGRADE{.pet_id = "nobody", .state = GodVPet});
    receive(SC_GOD_PET_UPGRADE{.pet_id = "a", .state = 4});
    takeErrors();
    EXPECT_FALSE(isOpen<GodPetBreakView>());
    receive(SC_GOD_PET_UPGRADE{.pet_id = "a", .state = GodVPet});
    EXPECT_TRUE(isOpen<GodPetBreakView>());
}

TEST_F(GodPets, APetsGodStepFollowsItsAttributeUpdates) {
    receive(SC_PET_LIST{{orange("a")}});
    // The god step also arrives as an ordinary pet attribute, and the pet's own record must follow
    // it without a god pet message.
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a", .attrs = {{AttributeConsts::PET_GOD_STEP, GodVPet}}});
    EXPECT_EQ(pets().getPetInfo("a")->getGodStep(), GodVPet);
}

}  // namespace
