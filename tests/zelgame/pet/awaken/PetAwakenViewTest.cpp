/*
 * Exercises the awakening page inside the pet window, from the marks on its cells to the request
 * and the show that follows the answer. The tests feed pets and bag as server messages, tap the
 * buttons, and check both what is shown and what was sent. A tap goes through the equipment check,
 * then the material check, then a question if the pet is free, and a request in flight blocks
 * another. The answer changes the level and starts either the level-up action or, at a stage, a
 * popup. Most timing checks depend on the order of the advances, which add up within a test.
 */
#include "core/ui/UIUtil.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/pet_awaken.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/awaken/PetAwakenPopups.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

namespace {

class PetAwakenPage : public WithPets {
protected:
    static constexpr int FEATHER = 12010001;
    static constexpr int BELL = 12010002;
    static constexpr int CROWN = 12010003;
    static constexpr int STONE = 2370001;

    // Adds a power of 1000, the base from which the power tests count. The worn pieces get ids
    // from 900 upwards by their place in the list, so two pieces of the same tid would still be
    // told apart.
    static PetRecord awakening(PetRecord record, int level, std::vector<int> worn = {}) {
        record.awaken_lv = level;
        record.attr_list.push_back({AttributeConsts::PET_FIGHT, 1000});
        for (std::size_t i = 0; i < worn.size(); ++i)
            record.awaken_equip_list.push_back({.id = 900 + static_cast<int>(i), .tid = worn.at(i), .count = 1});
        return record;
    }

    // Pets and bag arrive before the page opens, so its first drawing already has them. The pet
    // index starts at 1, in the order that getPetInfoByIndex uses.
    void openTab(std::vector<PetRecord> pets, std::vector<ItemRecord> bag = {}, int petIndex = 1) {
        openAllFunctions();
        receive(SC_PET_LIST{std::move(pets)});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, std::move(bag)});
        PetController::get().openSubView(PetConst::ViewTab::Awaken, petIndex);
        step();
    }

    static ItemRecord held(int slot, int tid, int count) {
        return {.id = slot, .tid = tid, .count = count, .pos = slot};
    }

    // Empty when the page is not open, which is why tests assert on it before relying on it.
    Ptr<PetAwakenView> page() { return game().ui().findView<PetAwakenView>(); }
};

TEST_F(PetAwakenPage, TheCellsMarkWhatIsWornWhatCanBeWornAndWhatCanBeComposed) {
    // Level 10 needs the feather, the bell and the crown: the feather is worn, a bell is held and the crown can be
    // composed from two feathers and three bells.
    openTab({awakening(pet("a", FIGHTING), 9, {FEATHER})}, {held(1, BELL, 3), held(2, FEATHER, 2), held(3, STONE, 4)});
    ASSERT_TRUE(page());
    inspect<PetViewMaster>("awakening");
    EXPECT_TRUE(isVisible("equip1/imgCheck"));
    EXPECT_FALSE(isVisible("equip1/imgMask"));
    // A piece that is held is offered for wearing, even though the crown's recipe wants the same
    // three bells: the two marks are worked out separately.
    EXPECT_TRUE(isVisible("equip2/imgWear"));
    EXPECT_FALSE(isVisible("equip2/imgCompose"));
    EXPECT_FALSE(isVisible("equip3/imgWear"));
    EXPECT_TRUE(isVisible("equip3/imgCompose"));
    EXPECT_TRUE(UIUtil::isRedDocVisible(&widget<zel::Widget>("equip3/redDot")));
    EXPECT_FALSE(UIUtil::isRedDocVisible(&widget<zel::Widget>("equip1/redDot")));
    EXPECT_FALSE(isVisible("equip4"));
    // Four stones are held of the ten that the step from level 9 to 10 costs.
    EXPECT_EQ(textOf("material/labCount"), "4/10");
    EXPECT_EQ(textOf("labFight"), "1000");
    // The pet list shows awaken levels on this tab.
    EXPECT_EQ(textOf("pgvPetList/0/labLevel"), pets().getPetInfoByIndex(1)->getAwakenLvStr());
}

TEST_F(PetAwakenPage, TheAwakenButtonChecksEquipmentThenMaterialThenAsksForAFreePet) {
    // The single stone is enough for level 0, so the refusal that follows can only be about the
    // missing pieces.
    openTab({awakening(pet("a", FREE), 0)}, {held(1, STONE, 1)});
    click("btnAwaken");
    EXPECT_TRUE(showsText(lang(text::AwakenEquipMissing)));
    EXPECT_TRUE(sent<CS_PET_AWAKEN>().empty());
    advance(5s);

    // The pet's list is changed by message and not through the page; operation 3 puts the piece
    // on, as the check on the second cell confirms.
    receive(SC_PET_UPDATE_EQUIP{.pet_id = "a", .operate = 3, .item = {.id = 50, .tid = FEATHER, .count = 1}});
    receive(SC_PET_UPDATE_EQUIP{.pet_id = "a", .operate = 3, .item = {.id = 51, .tid = BELL, .count = 1}});
    EXPECT_TRUE(isVisible("equip2/imgCheck"));
    // The second list of a bag update carries stacks as they now are, the third what is taken
    // away: here the last stone of slot 1, so that the material check is the one to fail.
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {}, {{1, STONE, 1}}});
    click("btnAwaken");
    EXPECT_TRUE(showsText(lang(text::AwakenMaterialShort)));
    EXPECT_TRUE(sent<CS_PET_AWAKEN>().empty());

    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {held(1, STONE, 5)}});
    EXPECT_EQ(textOf("material/labCount"), "5/1");
    // Pieces and material are both there now, so the only thing left to hold the request back is
    // the question about the pet being free.
    click("btnAwaken");
    ASSERT_TRUE(isOpen<TipNomoreHintView>());
    EXPECT_TRUE(sent<CS_PET_AWAKEN>().empty());
}

TEST_F(PetAwakenPage, AFightingPetAwakensAtOnceAndTheLevelUpShowsItsGainsWhileTouchesAreHeld) {
    openTab({awakening(pet("a", FIGHTING), 0, {FEATHER, BELL})}, {held(1, STONE, 5)});
    click("btnAwaken");
    ASSERT_EQ(sent<CS_PET_AWAKEN>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PET_AWAKEN>().pet_id, "a");

    receive(SC_PET_AWAKEN{.pet_id = "a", .awaken_lv = 1, .awaken_fight = 200});
    EXPECT_TRUE(page()->isAwakening());
    // The gains are up by 1.6 seconds, the action is over by 2.2 and the gains are gone by 3.2;
    // the advances below add up to these moments.
    advance(1.6s);
    // The first level has no row below it: its gains are the bare values.
    EXPECT_EQ(textOf("actionLayer/gain0"), "+30");
    EXPECT_EQ(textOf("actionLayer/gain2"), "+450");
    EXPECT_EQ(textOf("left/labLevel"), "1阶");
    // No equipment message was sent, so it is the answer itself that clears the worn pieces.
    EXPECT_FALSE(isVisible("equip1/imgCheck"));
    advance(0.6s);
    EXPECT_FALSE(page()->isAwakening());
    advance(1s);
    EXPECT_FALSE(isVisible("actionLayer/gain0"));
}

// The awaken button's dot and glow both follow the material as it comes and goes.
TEST_F(PetAwakenPage, TheAwakenButtonsMarksFollowTheMaterial) {
    // The pieces are worn from the start, which leaves the material as the one thing that can
    // switch the marks.
    openTab({awakening(pet("a", FIGHTING), 0, {FEATHER, BELL})});
    const auto button = Ptr(&widget("btnAwaken"));
    const auto marked = [&] { return UIUtil::isRedDocVisible(&widget("btnAwaken/redDot")); };
    // Asserted before the stones come, so that the marks found later are known to have been
    // switched on by the bag update.
    ASSERT_FALSE(marked());
    ASSERT_FALSE(UIUtil::findEffect(button, 70028));
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {held(1, STONE, 5)}});
    EXPECT_TRUE(marked());
    EXPECT_TRUE(UIUtil::findEffect(button, 70028));
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {}, {{1, STONE, 5}}});
    EXPECT_FALSE(marked());
    EXPECT_FALSE(UIUtil::findEffect(button, 70028));
}

// Until the answer the worn pieces still show: a second tap would be refused for the pieces the first one took.
TEST_F(PetAwakenPage, AnAwakeningIsAskedOnceUntilItsAnswerOrRefusal) {
    openTab({awakening(pet("a", FIGHTING), 0, {FEATHER, BELL})}, {held(1, STONE, 5)});
    click("btnAwaken");
    click("btnAwaken");
    EXPECT_EQ(sent<CS_PET_AWAKEN>().size(), 1U);
    // The error is matched to the request by its packet id, which lets the button go again without
    // any awakening answer.
    receive(SC_SYS_ERROR{.packet_id = CS_PET_AWAKEN::ID, .text_id = text::AwakenEquipMissing});
    click("btnAwaken");
    EXPECT_EQ(sent<CS_PET_AWAKEN>().size(), 2U) << "the refusal frees it";
    receive(SC_PET_AWAKEN{.pet_id = "a", .awaken_lv = 1, .awaken_fight = 200});
    // The answer has used up the worn pieces. Without new ones the third tap would stop at the
    // equipment check and say nothing about whether the button is free.
    for (const int piece : {FEATHER, BELL}) {
        receive(SC_PET_UPDATE_EQUIP{.pet_id = "a",
                                    .operate = PetConst::PetEquipOperationType::WearAwakenEquip,
                                    .item = {.id = piece, .tid = piece, .count = 1}});
    }
    // Lets the level-up action run out first. The five stones are still in the bag, as no update
    // took them away.
    advance(4s);
    click("btnAwaken");
    EXPECT_EQ(sent<CS_PET_AWAKEN>().size(), 3U) << "and so does the answer";
}

TEST_F(PetAwakenPage, APowerRiseOfTheShownPetCountsUpAndAnotherPetsIsJustSet) {
    openTab({awakening(pet("a", FIGHTING), 3), awakening(pet("b", FITTED, 1, 1, 1), 3)});
    // Pet "b" is not the one shown, so the label must keep the 1000 of pet "a".
    receive(SC_PET_UPDATE_ATTR{.pet_id = "b", .attrs = {{AttributeConsts::PET_FIGHT, 5000}}});
    EXPECT_EQ(textOf("labFight"), "1000");
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a", .attrs = {{AttributeConsts::PET_FIGHT, 2000}}});
    step();
    // One step after the message the count is still on its way from 1000; a second later it has
    // arrived, with the difference of 1000 beside it.
    EXPECT_NE(textOf("labFight"), "2000");
    advance(1s);
    EXPECT_EQ(textOf("labFight"), "2000");
    EXPECT_EQ(textOf("labUp"), "+1000");
}

// The window is kept between openings: a count cut short by its closing left the power's picture hidden.
TEST_F(PetAwakenPage, APageClosedWhileItsPowerCountsUpShowsItsPowerWholeWhenOpenedAgain) {
    openTab({awakening(pet("a", FIGHTING), 3)});
    receive(SC_PET_UPDATE_ATTR{.pet_id = "a", .attrs = {{AttributeConsts::PET_FIGHT, 2000}}});
    step();
    // Proves that the count is running and the picture hidden when the window closes; otherwise
    // the reopening would show nothing of interest.
    ASSERT_FALSE(isVisible("imgPower"));
    PetController::get().closePetView();
    PetController::get().openSubView(PetConst::ViewTab::Awaken, 1);
    step();
    EXPECT_TRUE(isVisible("imgPower"));
    EXPECT_EQ(textOf("labFight"), "2000");
}

TEST_F(PetAwakenPage, AtTheTopLevelTheButtonDoesNothingAndTheTopPanelShows) {
    // The 99 stones rule out a shortage as the reason why the tap sends nothing.
    openTab({awakening(pet("a", FIGHTING), 50)}, {held(1, STONE, 99)});
    EXPECT_FALSE(isVisible("equip1"));
    EXPECT_FALSE(isVisible("material"));
    EXPECT_TRUE(isVisible("imgTop"));
    click("btnAwaken");
    EXPECT_TRUE(sent<CS_PET_AWAKEN>().empty());
}

TEST_F(PetAwakenPage, AwakeningToAStageOpensItsPopupInsteadOfTheLevelUpAction) {
    openTab({awakening(pet("a", FIGHTING), 9, {FEATHER, BELL, CROWN})}, {held(1, STONE, 20)});
    receive(SC_PET_AWAKEN{.pet_id = "a", .awaken_lv = 10, .awaken_fight = 900});
    // The times add up to 1.7 seconds, by when an ordinary level-up would be showing its gains; at
    // a stage there must be none, and the page must not count as awakening.
    advance(1.2s);
    EXPECT_TRUE(isOpen<PetAwakenSuccessView>());
    EXPECT_FALSE(page()->isAwakening());
    advance(0.5s);
    EXPECT_FALSE(isVisible("actionLayer/gain0"));
}

TEST_F(PetAwakenPage, TheShopsDotShowsWhileFreeRefreshesAreLeftUntilThePageHasOpenedTheShop) {
    // The refreshes are announced before the page opens, so the dot has to be right at the first
    // drawing and not only on a later message.
    receive(SC_AWAKEN_SHOP_PANEL{.free_left = 2, .free_total = 3});
    openTab({awakening(pet("a", FIGHTING), 9)});
    EXPECT_TRUE(UIUtil::isRedDocVisible(&widget<zel::Widget>("btnShop/redDot")));
    click("btnShop");
    EXPECT_TRUE(game().ui().isOpened("PetAwakingShopView"));
    EXPECT_FALSE(isOpen<PetViewMaster>());

    // Closing the shop brings the pet window back at this page, and the dot stays off although refreshes are left.
    game().ui().close("PetAwakingShopView");
    step();
    ASSERT_TRUE(page());
    EXPECT_FALSE(UIUtil::isRedDocVisible(&widget<zel::Widget>("btnShop/redDot")));
}

}  // namespace
