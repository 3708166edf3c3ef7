#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/FullBag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/pet_fit.h"
#include "texts/pet_merge.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/fit/PetFitMovieView.h"
#include "zelgame/pet/view/merge/PetListView.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"

namespace {

class PetFitAndMerge : public AgainstServer {
protected:
    PetFitAndMerge() : AgainstServer(Link::Sockets) {}

    /// At the fit's level with the sample's first `count` pets; the id of the second, a spare for the fit.
    std::string petsAtTheFitsLevel(int count) {
        gm("level 20");
        for (int kind = 101; kind < 101 + count; ++kind) gm(fmt::format("pet {}", kind));
        advanceUntil([count] {
            return PetModel::get().getPetCount() == count && FuncOpenController::get().isFuncOpen(FuncId::Pet_Fushen);
        });
        return PetModel::get().getPetInfoByIndex(2)->getId();
    }
};

TEST_F(PetFitAndMerge, TwoPetsBecomeOneWithTheBetterQualityAndTheResultShows) {
    gm("level 20");
    gm("pet 101");
    gm("pet 104");
    advanceUntil([] { return PetModel::get().getPetCount() == 2; });
    const Pet spare = PetModel::get().getPetInfoByIndex(2);
    const Pet first = PetModel::get().getPetInfoByIndex(1);
    const std::string mainId = first->getId();
    const int aptitudeBefore = first->getAptitude();
    const std::int64_t attackBefore = first->getAttack();
    const std::int64_t fightBefore = first->getFight();
    advanceUntil([] { return FuncOpenController::get().isFuncOpen(FuncId::Pet_Combine); });
    PetController::get().openPetMergeView(spare);
    advanceUntil([this] { return showsText("攻击"); });
    click("btnMerge");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    click("effectLayer");
    advanceUntil([] { return game().ui().isOpened<PetMergeResultView>(); });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getId(), mainId);
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getQuality(), 4);
    // It took the better one's aptitude too, and grew by it to its level.
    const Pet grown = PetModel::get().getPetInfoByIndex(1);
    ASSERT_GT(grown->getAptitude(), aptitudeBefore);
    EXPECT_GT(grown->getAttack(), attackBefore);
    EXPECT_GT(grown->getFight(), fightBefore);
    // The first pet fights beside its master and took the better one's look: the HUD's pet panel and the figure in
    // the world show it, not the look it had.
    const Pet merged = PetModel::get().getPetInfoByIndex(1);
    ASSERT_EQ(MainPetData::get().id, mainId);
    advanceUntil([&] { return MainPetData::get().pet_name == merged->getName(); });
    EXPECT_EQ(MainPetData::get().dress, merged->getDress());
}

// The tab places the fighting pet as the main; the sub comes from the picker, the fate attributes and the head follow
// the server's preview, and the merged pet keeps the look the player chose.
TEST_F(PetFitAndMerge, TheSubPetIsPickedItsFatesShownAndTheMainsLookKeptThroughTheMerge) {
    gm("level 20");
    gm("pet 101");
    gm("pet 104");
    advanceUntil(
        [] { return PetModel::get().getPetCount() == 2 && FuncOpenController::get().isFuncOpen(FuncId::Pet_Combine); });
    const Pet first = PetModel::get().getPetInfoByIndex(1);
    const std::string mainId = first->getId();
    const std::string mainName = first->getName();
    const std::string subId = PetModel::get().getPetInfoByIndex(2)->getId();
    PetController::get().openPetMergeView();
    advanceUntil([this] { return showsText("选择副美人后可预览"); });

    click("boxes/box2");
    advanceUntil([] { return game().ui().isOpened<PetListView>(); });
    click("gdPets/0");
    advanceUntil([this] { return isVisible("preview/btnFate"); });
    const auto& tab = view<PetMergeView>();
    EXPECT_EQ(tab.getSubPet()->getId(), subId);
    EXPECT_EQ(tab.getMergeId(), subId) << "the sub pet of the better quality lends its look by default";

    // The merged pet has the better of each fate: attack 40, defence 20 and life 600 against the main's 10, 5 and 150.
    click("preview/btnFate");
    advanceUntil([] { return game().ui().isOpened<PetFateAttrView>(); });
    EXPECT_TRUE(showsText("+450"));
    tap({60, 360});
    advanceUntil([] { return !game().ui().isOpened<PetFateAttrView>(); });

    click("btnChangeHead");
    EXPECT_EQ(tab.getMergeId(), mainId);
    click("btnMerge");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    click("effectLayer");
    advanceUntil([] { return game().ui().isOpened<PetMergeResultView>(); });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getId(), mainId);
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getName(), mainName);
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getQuality(), 4);
}

// The merge takes two different pets of the player's own, and the look of one of them; any other pair is refused
// with its text, and every pet stays, his and the other player's.
TEST_F(PetFitAndMerge, AMergeNamingAnothersPetOrOnePetTwiceIsRefusedAndEveryPetStays) {
    RawPlayer other(server, "other");
    other.gm("pet 101");
    const std::string theirs = dev::PetStore::petsOf(other.character()).front().id;
    petsAtTheFitsLevel(3);
    const std::string main = PetModel::get().getPetInfoByIndex(1)->getId();
    const std::string spare = PetModel::get().getPetInfoByIndex(2)->getId();
    const std::string third = PetModel::get().getPetInfoByIndex(3)->getId();
    const std::string refusal = lang(text::MergeNeedsPair);
    const struct {
        const char* what;
        CS_PET_MERGE request;
    } refused[] = {
        {"another's pet as the sub pet", {main, theirs, main}},
        {"another's pet as the main pet", {theirs, spare, theirs}},
        {"one pet as both", {main, main, main}},
        {"the look of a pet outside the pair", {main, spare, third}},
    };
    for (const auto& pair : refused) {
        SCOPED_TRACE(pair.what);
        sendNetMsg(pair.request);
        advanceUntil([&] { return showsText(refusal); });
        advanceUntil([&] { return !showsText(refusal); });
        EXPECT_EQ(dev::PetStore::petsOf(session()).size(), 3U);
        EXPECT_EQ(dev::PetStore::petsOf(other.character()).size(), 1U);
    }
    EXPECT_EQ(PetModel::get().getPetCount(), 3);
}

// The sub pet's equipment comes back to the bag: a bag without a cell for it refuses the merge, and both pets stay.
TEST_F(PetFitAndMerge, AMergeWhoseSubPetsEquipmentFindsNoRoomIsRefused) {
    constexpr int WEAPON = 10010002;
    RawPlayer player(server, "merger");
    player.gm("level 20");
    player.gm("pet 101");
    player.gm("pet 102");
    auto& pets = dev::PetStore::petsOf(player.character());
    const std::string main = pets.at(0).id;
    const std::string sub = pets.at(1).id;
    pets.at(1).equip_list.push_back({.id = 800001, .tid = WEAPON, .count = 1});
    auto& held = dev::Bag::items(player.character());
    fillBag(player.character());
    player.send(CS_PET_MERGE{main, sub, main});
    EXPECT_EQ(pets.size(), 2U);
    EXPECT_EQ(player.lastRefusal(), text::BagTooFullForPetEquipment);
    EXPECT_EQ(held.size(), static_cast<std::size_t>(dev::Bag::CAPACITY));

    held.pop_back();
    player.send(CS_PET_MERGE{main, sub, main});
    EXPECT_EQ(pets.size(), 1U);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), WEAPON), 1);
}

// Below the fit's level 14 and the merge's 19 the server takes neither, whatever a client sends, and says why.
TEST_F(PetFitAndMerge, NoPetIsFittedOrMergedBeforeItsFunctionOpens) {
    gm("level 10");
    gm("pet 101");
    gm("pet 104");
    advanceUntil([] { return PetModel::get().getPetCount() == 2 && MainPlayData::get().level == 10; });
    const std::string main = PetModel::get().getPetInfoByIndex(1)->getId();
    const std::string spare = PetModel::get().getPetInfoByIndex(2)->getId();
    const std::string closed = lang(text::FunctionNotOpen);
    const auto refused = [&](const auto& request) {
        sendNetMsg(request);
        advanceUntil([&] { return showsText(closed); });
        advanceUntil([&] { return !showsText(closed); });
    };
    refused(CS_PET_COMBI{spare, 1});
    refused(CS_PET_MERGE_PREVIEW{main, spare, main});
    refused(CS_PET_MERGE{main, spare, main});
    EXPECT_EQ(dev::PetStore::petsOf(session()).size(), 2U);
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFree());

    gm("level 14");
    sendNetMsg(CS_PET_COMBI{spare, 1});
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFitted(); });
}

TEST_F(PetFitAndMerge, APetIsFittedThroughTheFitTabAndTakenOutAgain) {
    const std::string spare = petsAtTheFitsLevel(2);
    const std::int64_t lifeBefore = MainPlayData::get().max_hp;
    PetController::get().openPetCombineView(2);
    click("btnstate");
    advanceUntil([] { return game().ui().isOpened<PetFitMovieView>(); });
    click("btnSkip");
    advanceUntil([] { return !game().ui().isOpened<PetFitMovieView>(); });
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFitted());
    // The player gains what the pet window says the pet gives him: a share of its figures and what its talent adds.
    advanceUntil([&] { return MainPlayData::get().max_hp != lifeBefore; });
    const std::int64_t given = PetModel::get().getPetInfo(spare)->getAddAttrByKey(AttributeConsts::UPDATE_MAX_HP);
    EXPECT_GT(PetModel::get().getPetInfo(spare)->getSkillAddAttrForPlayer().size(), 0U);
    EXPECT_NEAR(static_cast<double>(MainPlayData::get().max_hp - lifeBefore), static_cast<double>(given), 1);
    advanceUntil([this] { return textOf("slot1/labName") == PetModel::get().getPetInfoByIndex(2)->getName(); });

    // The button takes touches again once the show has redrawn the pet.
    advanceUntil([this] { return widget("btnstate").isTouchEnabled(); });
    click("btnstate");
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFree(); });
    EXPECT_EQ(textOf("slot1/labName"), "可贴身");
}

// The count of skills that also opens the sixth slot follows the pet sent out as well as the fitted ones, and comes
// again after a short gap, in which the client built its pet store anew.
TEST_F(PetFitAndMerge, TheSixthSlotsSkillCountFollowsTheFighterAndComesBackAfterAGap) {
    const std::string spare = petsAtTheFitsLevel(2);
    const auto serverCount = [this] { return dev::PetFitting::fightAndFitSkillCount(*session().character); };
    const auto clientCount = [] { return PetController::get().getFightAndFitSkillCount(); };
    ASSERT_GT(serverCount(), 0);
    advanceUntil([&] { return clientCount() == serverCount(); });

    sendNetMsg(CS_PET_COMBI{spare, 1});
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFitted(); });
    const int count = serverCount();
    advanceUntil([&] { return clientCount() == count; });
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_EQ(clientCount(), count);
}

// The fight button of a fitted pet asks whether it may leave its slot: sent out, it is no longer fitted anywhere.
TEST_F(PetFitAndMerge, AFittedPetSentOutLeavesItsSlot) {
    const std::string spare = petsAtTheFitsLevel(2);
    sendNetMsg(CS_PET_COMBI{.pet_id = spare, .pos = 1});
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFitted(); });

    sendNetMsg(CS_PET_BATTLE{spare});
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->getState() == PetConst::PetState::Fight; });
    EXPECT_EQ(dev::PetStore::ownPet(session(), spare)->combi_pos, 0);
    PetController::get().openPetCombineView(2);
    advanceUntil([this] { return isVisible("slot1/labName"); });
    EXPECT_EQ(textOf("slot1/labName"), "可贴身");
}

// Another pet took the slot on the server while the window did not know: the fit is refused, and the button is free.
TEST_F(PetFitAndMerge, AFitTheServerRefusesLeavesTheButtonFreeForTheNextTry) {
    const std::string spare = petsAtTheFitsLevel(3);
    PetRecord& other = dev::PetStore::petsOf(*session().character).at(2);
    const int wasState = other.state;
    other.state = PetConst::PetState::Combine;
    other.combi_pos = 1;

    PetController::get().openPetCombineView(2);
    advanceUntil([this] { return isVisible("btnstate"); });
    click("btnstate");
    advanceUntil([this] { return widget("btnstate").isTouchEnabled(); });
    EXPECT_FALSE(PetModel::get().getPetInfo(spare)->isFitted());

    other.state = wasState;
    click("btnstate");
    advanceUntil([] { return game().ui().isOpened<PetFitMovieView>(); });
    click("btnSkip");
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFitted(); });
}

}  // namespace

namespace {

// A fit of another's pet, into a slot that is locked, taken or none of the six, or of a pet fitted already, is
// refused with its reason, and every pet stays where it was.
TEST_F(PetFitAndMerge, AFitOfAnothersPetIntoALockedTakenOrUnknownSlotOrTwiceIsRefused) {
    RawPlayer other(server, "other");
    other.gm("pet 101");
    const std::string theirs = dev::PetStore::petsOf(other.character()).front().id;
    const std::string spare = petsAtTheFitsLevel(3);
    const std::string third = PetModel::get().getPetInfoByIndex(3)->getId();
    sendNetMsg(CS_PET_COMBI{spare, 1});
    advanceUntil([&] { return PetModel::get().getPetInfo(spare)->isFitted(); });
    const struct {
        const char* what;
        CS_PET_COMBI request;
        int refusal;
    } refused[] = {
        {"another's pet", {theirs, 2}, text::PetNotHeld},
        {"a slot of level 30 at level 20", {third, 3}, text::FitSlotLocked},
        {"no slot", {third, 0}, text::FitSlotLocked},
        {"a seventh slot", {third, 7}, text::FitSlotLocked},
        {"a taken slot", {third, 1}, text::NoOpenFitSlot},
        {"a fitted pet again", {spare, 2}, text::NoOpenFitSlot},
    };
    for (const auto& fit : refused) {
        SCOPED_TRACE(fit.what);
        sendNetMsg(fit.request);
        advanceUntil([&] { return showsText(lang(fit.refusal)); });
        advanceUntil([&] { return !showsText(lang(fit.refusal)); });
        EXPECT_EQ(dev::PetStore::ownPet(session(), spare)->combi_pos, 1);
        EXPECT_FALSE(PetModel::get().getPetInfo(third)->isFitted());
        EXPECT_NE(dev::PetStore::petsOf(other.character()).front().state, PetConst::PetState::Combine);
    }
}

}  // namespace
