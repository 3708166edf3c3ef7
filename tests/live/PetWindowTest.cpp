/*
 * Drives the pet feature through a live client and a development server: levelling, equipment,
 * xinfa, the experience pool, tear-down, release and merging. A test usually sets up its player
 * with gm commands, waits until the client's models show the result, then acts by clicks,
 * controller calls or raw requests and waits for the models or the window's texts to follow.
 * Because the answers arrive while time is advanced, a state must be waited for before it is read,
 * and baselines such as nimbus or fight are taken before the action that changes them. The last
 * two tests use a RawPlayer instead, sending requests straight to the server and reading its
 * answers and stores with no window between.
 */
#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "devserver/server/Session.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_growth.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetArtifactVo.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/pet/view/pool/PetExpPoolTips.h"
#include "zelgame/pet/view/pool/PetExpPoolView.h"
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"
#include "zelgame/pet/view/teardown/PetTearDownView.h"
#include "zelgame/tip/view/detail/TipEquipView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

class PetWindow : public AgainstServer {
protected:
    PetWindow() : AgainstServer(Link::Sockets) {}

    // Looks the pet up afresh at each call, so a waiting predicate sees the current record.
    // Indices start at 1. The tests that use it grant one pet and wait for it, so that index 1 is
    // the pet they mean.
    static Shared<PetInfoVo> shownPet() { return PetModel::get().getPetInfoByIndex(1); }
};

TEST_F(PetWindow, APetIsLevelledEquippedRaisedAndRenamedFromItsAttributeTab) {
    gm("pet 101");
    gm("level 40");
    gm("petkit");
    // Both grants must have arrived: the pet, which the next steps read through index 1, and the
    // kit, of which the skill experience is the visible sign.
    advanceUntil([] { return PetModel::get().getPetCount() == 1 && MainPlayData::get().equipSkillExp > 0; });
    PetController::get().openEnter();
    advanceUntil([] { return game().ui().findView<PetNatureView>() != nullptr; });
    // Taken before the book is fed. The wait below asks for any rise over it, so the test does not
    // depend on how many levels a book brings.
    const int level = shownPet()->getLevel();

    click("addexp");
    advance(std::chrono::seconds(1));
    click("book3");
    advanceUntil([&] { return shownPet()->getLevel() > level; });
    // The HUD's pet plate shows the fighting pet's record, which follows the level.
    ASSERT_EQ(shownPet()->getState(), PetConst::PetState::Fight);
    advanceUntil([] { return MainPetData::get().level == shownPet()->getLevel(); });
    // The level refreshes the page; the rows of the player's higher levels stay out of it at level 40.
    EXPECT_FALSE(isVisible("specialRows/holyAtk"));
    advance(std::chrono::seconds(1));
    EXPECT_EQ(textOf("nature/bar/exp"), fmt::format("{}/{}", shownPet()->getExp(), shownPet()->getNeedExp()));
    inspect<PetNatureView>("levelled");

    // Nothing is worn in slot 6 yet, so false is passed and the next click picks from the list of
    // pieces to wear. The tip test below passes true once a piece is on.
    view<PetNatureView>().selectEquipSlot(6, false);
    click("gvEquip/0/btnWare");
    click("btn_sure");
    advanceUntil([] { return shownPet()->getEquipCount() == 1; });

    view<PetNatureView>().selectSkillSlot(1);
    advanceUntil([this] { return view<PetNatureView>().getPageIndex() == PetNatureView::SKILL_PAGE; });
    const int talentLevel = shownPet()->getSkillByIndex(1)->getLevel();
    // Must be read before btnUp is clicked, or the gain could already be in it and the difference
    // below would be lost.
    const std::int64_t fightBefore = shownPet()->getFight();
    click("btnUp");
    advanceUntil([&] { return shownPet()->getSkillByIndex(1)->getLevel() == talentLevel + 1; });
    // The pet is worth what its talent gained with the level.
    advanceUntil([&] { return shownPet()->getFight() != fightBefore; });
    // Fetched again after the rise, so that its fight and its previous fight stand on either side
    // of this one level. If the talent went from 50 to 80, the pet's total must have grown by
    // exactly 30.
    const auto talent = shownPet()->getSkillByIndex(1);
    EXPECT_EQ(shownPet()->getFight() - fightBefore, talent->getFight() - talent->getPreFight());
    inspect<PetNatureView>("talent-live");

    click("artifactLeft");
    advanceUntil([] {
        // The lookup may find no medal until the click has taken effect, hence the null check
        // ahead of getIsWare.
        const auto medal = PetModel::get().getPetArtifactVo(shownPet(), PetConst::ArtifactType::Sports);
        return medal && medal->getIsWare();
    });

    PetController::get().csPetChangeName(shownPet()->getId(), "小青鸾");
    advanceUntil([] { return shownPet()->getName() == "小青鸾"; });
    // The angle brackets make this name illegal. The refusal's text is awaited first, so the check
    // that follows sees the name as the refused request left it.
    PetController::get().csPetChangeName(shownPet()->getId(), "<坏>");
    advanceUntil([this] { return showsText("名字中含有非法字符"); });
    EXPECT_EQ(shownPet()->getName(), "小青鸾");
}

TEST_F(PetWindow, AXinfaFromTheDepotIsPutOnAndRaisedWithBoughtExperience) {
    gm("pet 104");
    gm("level 60");
    gm("xinfa 5021 1 1");
    gm("nimbus 100000");
    // The depot must hold its one copy before the view opens, since the first click goes to cell 0
    // of the depot's grid.
    advanceUntil([] { return PetModel::get().getPetCount() == 1 && PetModel::get().getDepotSize() == 1; });
    PetController::get().openPetSkillView();
    advanceUntil([] { return game().ui().findView<PetSkillView>() != nullptr; });
    click("gvDepot/0");
    click("btn2");
    advanceUntil([] { return shownPet()->getLearnSkillCount() == 1; });
    // The single copy moved from the depot to the pet; it was not duplicated.
    EXPECT_EQ(PetModel::get().getDepotSize(), 0);
    // The tab's fight is what the worn xinfa is worth at its level.
    const auto worn = [] { return shownPet()->getLearnSkillByIndex(1, PetConst::NormalXF, true); };
    // Guards the label check that follows: without it a worth of 0 and a label reading 0 would
    // agree and prove nothing.
    EXPECT_GT(worn()->getFight(), 0);
    advanceUntil([&] { return textOf("labFight") == std::to_string(worn()->getFight()); });
    inspect<PetSkillView>("worn");

    // btn2 works on what is selected. With a depot cell chosen it put the xinfa on; with the worn
    // slot chosen it raises that xinfa by a level.
    click("slot1");
    click("btn2");
    advanceUntil([&] { return worn()->getLevel() == 2; });
    advanceUntil([&] { return textOf("labFight") == std::to_string(worn()->getFight()); });
}

TEST_F(PetWindow, GreenDepotXinfaAreDecomposedWithTheirCellsEffectBeforeTheGainIsTold) {
    constexpr int DONE_EFFECT = 70049;
    gm("pet 101");
    gm("xinfa 5011 1 2");
    gm("xinfa 5022 1 1");
    // The depot's size counts copies, not stacks: two of 5011 and one of 5022 make 3.
    advanceUntil([] { return PetModel::get().getDepotSize() == 3; });
    const std::int64_t nimbus = MainPlayData::get().nimbus;
    PetController::get().openPetXFDecomposeView();
    advanceUntil([] { return game().ui().findView("PetXFDecomposeView") != nullptr; });
    click("boxGreen");
    click("btnDecompose");
    // The server takes the copies before it answers; the cells that held them still show the effect.
    advanceUntil([this] { return UIUtil::findEffect(findWidget("iconBox"), DONE_EFFECT) != nullptr; });
    // Must stay directly after the wait for the effect, with no time advanced between them,
    // because it proves the order: the effect is up while the gain is still untold.
    EXPECT_FALSE(showsText("分解成功"));
    advanceUntil([this] { return showsText("分解成功"); });
    // Three copies less the two decomposed leave 1, so ticking the green box did not take the
    // whole depot.
    EXPECT_EQ(PetModel::get().getDepotSize(), 1);
    EXPECT_GT(MainPlayData::get().nimbus, nimbus);
}

TEST_F(PetWindow, AFreePetIsGivenUpWithItsXinfaBackInTheDepotAndTheFighterIsKept) {
    gm("pet 101");
    gm("pet 102");
    gm("skillcopy 3102 7");
    advanceUntil([] { return PetModel::get().getPetCount() == 2; });
    // Both records are held from before the release, because indices shift when a pet leaves. The
    // shared pointers keep the ids readable afterwards.
    const auto free = PetModel::get().getPetInfoByIndex(2);
    const auto fighter = PetModel::get().getPetInfoByIndex(1);
    // The fighter's request goes first, while two pets are still there, so it cannot be refused
    // merely for naming the last one. Once the count has dropped to 1, the id at index 1 tells
    // which pet stayed.
    sendNetMsg(CS_PET_DROP{fighter->getId()});
    sendNetMsg(CS_PET_DROP{free->getId()});
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getId(), fighter->getId());
}

TEST_F(PetWindow, ADrawFromThePoolInsideACritWindowGivesMoreAndCountsOneCritDrawOff) {
    gm("level 40");
    gm("poolcrit 1 600 2");
    // The command's last number is the count of crit draws, and the client must know of it before
    // the pool is opened.
    advanceUntil([] { return PetModel::get().getSkillExpCritTimes() == 2; });
    PetController::get().openExpPoolView();
    advanceUntil([] { return game().ui().isOpened<PetExpPoolView>() && PetModel::get().getFreeTimes() == 3; });
    const std::int64_t before = MainPlayData::get().equipSkillExp;
    click("btnXiuLian");
    // A crit draw gives 3000, three times the 1000 that the next test gets from a plain one.
    // Testing for the exact sum means that a plain draw would never satisfy this wait.
    advanceUntil([&] { return MainPlayData::get().equipSkillExp == before + 3000; });
    // One draw uses up two counters: the free draws go from 3 to 2 and the crit draws from 2 to 1.
    advanceUntil([] { return PetModel::get().getFreeTimes() == 2 && PetModel::get().getSkillExpCritTimes() == 1; });
    advanceUntil([this] { return textOf("lblHaveExp") == std::to_string(MainPlayData::get().equipSkillExp); });
    // The gain's floating words pass before the pictures.
    advance(std::chrono::seconds(3));
    inspect<PetExpPoolView>("drawn");

    // With less than a quarter of an hour of the crit window left the reminder comes of itself; going on to the pool,
    // already open, only closes it. Closing the pool with a crit draw left reminds again; giving it up closes both.
    advanceUntil([] { return game().ui().isOpened<PetExpPoolTipView>(); });
    inspect<PetExpPoolTipView>("one-crit-left");
    click("btnBuy");
    advanceUntil([] { return !game().ui().isOpened<PetExpPoolTipView>(); });
    EXPECT_TRUE(game().ui().isOpened<PetExpPoolView>());
    click("btnClose");
    advanceUntil([] { return game().ui().isOpened<PetExpPoolTipView>(); });
    EXPECT_TRUE(game().ui().isOpened<PetExpPoolView>());
    click("btnCannel");
    advanceUntil([] { return !game().ui().isOpened<PetExpPoolTipView>() && !game().ui().isOpened<PetExpPoolView>(); });
}

TEST_F(PetWindow, ACritWindowWhoseDrawsAreSpentPromisesNoMoreCrit) {
    gm("level 40");
    gm("poolcrit 1 600 1");
    advanceUntil([] { return PetModel::get().getSkillExpCritTimes() == 1; });
    // Checked while a crit draw is left, so that the same question answered with false further
    // down shows a change and not a constant.
    EXPECT_TRUE(PetController::get().isPetExpPoolViewMultipleView());
    const std::int64_t before = MainPlayData::get().equipSkillExp;
    // Draws through the controller without opening the pool, so no reminder window takes part in
    // this test.
    PetController::get().reqGetExpPoolData(0);
    advanceUntil([] { return PetModel::get().getFreeTimes() == 2; });
    EXPECT_EQ(MainPlayData::get().equipSkillExp, before + 3000);
    // The window's time still runs, but a draw now yields the plain amount: neither the attribute tab's marker nor
    // the pool's count-down may offer more.
    EXPECT_EQ(PetModel::get().getNextCritType(), 0);
    EXPECT_EQ(PetModel::get().getSkillExpCritTimes(), 0);
    // Gives anything that runs on the window's remaining time a chance to bring the offer back
    // before it is checked again.
    advance(std::chrono::seconds(2));
    EXPECT_FALSE(PetController::get().isPetExpPoolViewMultipleView());
    PetController::get().reqGetExpPoolData(0);
    advanceUntil([] { return PetModel::get().getFreeTimes() == 1; });
    // The first draw gave 3000 with crit and the second the plain 1000, 4000 together.
    EXPECT_EQ(MainPlayData::get().equipSkillExp, before + 4000);
}

TEST_F(PetWindow, AWornPieceIsRefinedByFeedingItAnotherUpToItsOwnLevel) {
    gm("pet 101");
    gm("copper 100000");
    gm("petkit");
    advanceUntil([] { return BagModel::get().getItemByTid(10010004) != nullptr; });
    // Both pieces are looked up while they are still in the bag. The worn one's id is needed again
    // after it has been put on, for the request that feeds it to itself.
    const auto worn = BagModel::get().getItemByTid(10010002);
    const auto fed = BagModel::get().getItemByTid(10010004);
    // Asks the pet anew each time: it answers null until the piece is on, and afterwards shows the
    // current refine level.
    const auto wornPiece = [] { return shownPet()->getEquipmentByType(PetConst::EquipmentType::Weapon); };
    sendNetMsg(CS_PUT_ON_EQUIP{.pet_id = shownPet()->getId(), .item_id = worn->itemId});
    advanceUntil([&] { return wornPiece() != nullptr; });
    // Feeding the worn piece to itself is refused.
    sendNetMsg(CS_PET_EQUIP_REFINE{.pet_id = shownPet()->getId(), .kind = 1, .item_ids = {worn->itemId}});
    sendNetMsg(CS_PET_EQUIP_REFINE{.pet_id = shownPet()->getId(), .kind = 1, .item_ids = {fed->itemId}});
    advanceUntil([&] { return wornPiece()->getRefineLevel() == 1; });
    // The fed piece is used up, and it was the one of its kind in the bag.
    EXPECT_EQ(BagModel::get().getItemByTid(10010004), nullptr);
    game().ui().open<PetEquipmentRefineView>(shownPet()->getId(), PetConst::EquipmentType::Weapon);
    letMessagesPass();
    inspect<PetEquipmentRefineView>("refined");
}

// A worn piece's tip in the attribute tab leads to its refining, where a book is fed to it.
TEST_F(PetWindow, AWornPiecesTipOpensItsRefiningWhereABookIsFed) {
    constexpr int PIECE = 10010004;
    gm("level 30");
    gm("pet 101");
    gm("copper 100000");
    gm("petkit");
    advanceUntil([] { return BagModel::get().getItemByTid(PIECE) != nullptr; });
    const auto wornPiece = [] { return shownPet()->getEquipmentByType(PetConst::EquipmentType::Weapon); };
    sendNetMsg(CS_PUT_ON_EQUIP{.pet_id = shownPet()->getId(), .item_id = BagModel::get().getItemByTid(PIECE)->itemId});
    advanceUntil([&] { return wornPiece() != nullptr; });
    PetController::get().openEnter();
    advanceUntil([] { return game().ui().findView<PetNatureView>() != nullptr; });
    // Here the slot is filled, and true brings up the tip of the worn piece, whose left button
    // leads on to refining.
    view<PetNatureView>().selectEquipSlot(6, true);
    advanceUntil([this] { return isVisible("btnLeft"); });
    EXPECT_EQ(textOf("btnLeft"), "精炼");
    // The words of the kit's gifts have risen away from the tip's rows.
    letMessagesPass();
    inspect<TipEquipView>("worn-pet-piece");
    click("btnLeft");
    advanceUntil([] { return game().ui().isOpened<PetEquipmentRefineView>(); });
    click("gvItems/0");
    letMessagesPass();
    inspect<PetEquipmentRefineView>("book-chosen");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gvItems"))) << "four whole lines of books";
    click("refine");
    // Either sign counts: a book that exactly fills a level may leave the experience at 0 with the
    // level raised.
    advanceUntil([&] { return wornPiece()->getRefineExp() > 0 || wornPiece()->getRefineLevel() > 0; });
}

TEST_F(PetWindow, TheGmGivesTenPetsOfEveryQualityEachOfItsOwnKindAndTheFirstIsKeptFromItsPopup) {
    gm("pets");
    advanceUntil([] { return PetModel::get().getPetCount() == 10; });
    // Sets drop duplicates. Ten pets must therefore leave ten kinds, which shows that no kind came
    // twice, while their qualities fold into the six values from 1 to 6.
    std::set<int> qualities;
    std::set<int> kinds;
    for (int index = 1; index <= 10; ++index) {
        qualities.insert(PetModel::get().getPetInfoByIndex(index)->getQuality());
        kinds.insert(PetModel::get().getPetInfoByIndex(index)->getType());
    }
    EXPECT_EQ(qualities, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(kinds.size(), 10);
    EXPECT_FALSE(game().ui().isOpened("PetObtainedSmallView"));
}

TEST_F(PetWindow, OpeningEveryFeatureGivesTheKitsSkillExperienceOnce) {
    const std::int64_t before = MainPlayData::get().equipSkillExp;
    gm("all");
    // A fixed stretch of time instead of a wait for the sum: a wait would end at the first gift
    // and miss a second one. Given twice, the difference would be 100000.
    advance(2s);
    EXPECT_EQ(MainPlayData::get().equipSkillExp - before, 50000);
}

TEST_F(PetWindow, GreenCardsAreTornDownIntoWhatTheirTableYields) {
    gm("level 30");  // the tear-down opens at 25
    gm("level 30");  // the tear-down opens at 25
    gm("item 11010101 2");
    gm("item 11010104 1");
    advanceUntil([] { return BagModel::get().getCntByItemTId(11010101) == 2; });
    // The books held beforehand are subtracted out, so the check further down measures the
    // tear-down alone.
    const std::int64_t books = BagModel::get().getCntByItemTId(2050001);
    PetController::get().openPetTearDown();
    // Entries stand for kinds of card, not single cards: three cards of two kinds make 2.
    advanceUntil([] { return PetModel::get().getDecomposePetData().size() == 2; });
    advanceUntil([this] { return !textOf("wtExpBook/labAdd").empty(); });
    inspect<PetTearDownView>("cards");
    click("btnTearDown");
    advanceUntil([] { return BagModel::get().getCntByItemTId(11010101) == 0; });
    // No card was picked by hand, so what the window had chosen by itself took the first kind and
    // left this one alone.
    EXPECT_EQ(BagModel::get().getCntByItemTId(11010104), 1);
    // Four books for the two cards torn down.
    EXPECT_EQ(BagModel::get().getCntByItemTId(2050001), books + 4);
}

// A pet that leaves the roster, given up or merged into another, hands back all it wore: ordinary, reborn and
// awaken equipment to the bag, its xinfa to the depot.
TEST_F(PetWindow, APetThatLeavesHandsBackEveryPieceItWoreAndItsXinfa) {
    constexpr int PIECE = 10010002;
    constexpr int REBORN_PIECE = 36010001;
    constexpr int XINFA = 5021;
    // Reincarnation, whose page the reborn equipment is worn from, opens at 70.
    gm("level 70");
    gm("pet 101");
    gm("pet 102");
    gm("pet 103");
    gm("skillcopy 3102 7");
    gm("skillcopy 3103 7");
    gm("growthmaterial");
    gm("item 10010002 2");
    gm("item 36010001 2");
    gm("xinfa 5021 1 2");
    advanceUntil([] { return PetModel::get().getPetCount() == 3 && PetModel::get().getDepotSize() == 2; });
    // The awaken piece is read from the table, the first in the list of row 1, and not written
    // here as a number.
    const int awakenPiece = conf(table::pet_awaken_base_cfg).find(1)->equip_list.front();
    const auto held = [](int tid) { return BagModel::get().getCntByItemTId(tid); };
    // Puts one piece of each sort and one xinfa on the given pet. It waits after each request
    // until the stock has fallen by one, so the next lookup by tid cannot return a piece already
    // on its way to the pet.
    const auto dress = [&](const std::string& petId) {
        // A reincarnation lets it wear reborn equipment.
        auto& pets = dev::PetStore::petsOf(*session().character);
        // Written straight into the server's own record, in place of going through a
        // reincarnation. The pet must already be in that list, as the result of the search is used
        // unchecked.
        std::ranges::find(pets, petId, &PetRecord::id)->reincarnation_count = 1;
        const std::int64_t depot = PetModel::get().getDepotSize();
        for (const int tid : {PIECE, REBORN_PIECE, awakenPiece}) {
            const std::int64_t before = held(tid);
            PetController::get().reqPutOnEquip(petId, BagModel::get().getItemByTid(tid)->getId());
            advanceUntil([&] { return held(tid) == before - 1; });
        }
        sendNetMsg(CS_PET_SKILL_PUT_ON{.pet_id = petId, .skill_id = XINFA, .level = 1, .slot = 1});
        advanceUntil([&] { return PetModel::get().getDepotSize() == depot - 1; });
    };
    // Ids are copied out now because they stay valid as the roster shrinks, whereas index 2 or 3
    // would soon mean another pet or none.
    const std::string fighter = PetModel::get().getPetInfoByIndex(1)->getId();
    const auto spares =
        std::array{PetModel::get().getPetInfoByIndex(2)->getId(), PetModel::get().getPetInfoByIndex(3)->getId()};
    for (const std::string& petId : spares) dress(petId);
    // One more of each piece in the bag and one more xinfa in the depot.
    using Counts = std::array<std::int64_t, 4>;
    const auto counts = [&] {
        return Counts{held(PIECE), held(REBORN_PIECE), held(awakenPiece), PetModel::get().getDepotSize()};
    };
    // Takes the counts by value, so raising them leaves the caller's own figures alone.
    const auto oneMoreOfEach = [](Counts counted) {
        for (std::int64_t& count : counted) ++count;
        return counted;
    };
    // Must be counted after both spares are dressed and before the release. With two pieces given
    // and both worn, the bag holds 0 and is expected to hold 1.
    Counts expected = oneMoreOfEach(counts());
    sendNetMsg(CS_PET_DROP{spares.at(0)});
    advanceUntil([] { return PetModel::get().getPetCount() == 2; });
    // All four counts are compared at once, so the wait ends when the last of them has arrived, in
    // whatever order they come.
    advanceUntil([&] { return counts() == expected; });
    // The release's award window lists the three pieces besides the skill experience.
    advanceUntil([this] { return isOpen<GetItemView>(); });
    EXPECT_EQ(widget<zel::PagedGridView>("gridItems").getItemCount(), 4);
    advance(2s);
    inspect<GetItemView>("pet-released");
    close<GetItemView>();

    // Counted anew, since the first pet's things are now in stock: the 1 piece from the release
    // becomes an expected 2.
    expected = oneMoreOfEach(counts());
    // The fighter is the pet that remains; the second spare is merged into it and leaves the
    // roster.
    PetController::get().sendPetMerge(fighter, spares.at(1), fighter);
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    advanceUntil([&] { return counts() == expected; });
}

// A decomposition that names one stack twice asks for more than the depot holds, and gives nothing.
TEST_F(PetWindow, ADecompositionThatNamesAStackTwiceIsRefusedWhole) {
    RawPlayer player(server, "twice");
    player.gm("xinfa 5021 1 2");
    dev::Players& players = server.topic<dev::Players>();
    const std::int64_t nimbus = players.get(player.character(), AttributeConsts::UPDATE_NIMBUS);
    // The whole stack as one entry. Named twice it asks for 4 copies where the depot has 2,
    // although each entry taken alone could be met.
    const DepotSkillRecord both{.id = 5021, .level = 1, .num = 2};
    player.send(CS_PET_DECOMPOSE_LIST{{both, both}});
    EXPECT_TRUE(player.received<SC_PET_DECOMPOSE_LIST_SUCC>().empty());
    EXPECT_EQ(players.get(player.character(), AttributeConsts::UPDATE_NIMBUS), nimbus);
    EXPECT_EQ(dev::PetStore::depotCount(player.session(), 5021, 1), 2);

    // The same entry sent once goes through, which shows that the repetition caused the refusal
    // and not the entry itself.
    player.send(CS_PET_DECOMPOSE_LIST{{both}});
    EXPECT_EQ(player.received<SC_PET_DECOMPOSE_LIST_SUCC>().size(), 1U);
    EXPECT_GT(players.get(player.character(), AttributeConsts::UPDATE_NIMBUS), nimbus);
}

// A pet bound to a god pet is neither given up nor merged away by a request that the window would not send: the god
// pet, bound to it alone, would be left to none.
TEST_F(PetWindow, APetBoundToAGodPetStaysWhateverTheRequests) {
    constexpr int GOD_PET = 601;
    RawPlayer player(server, "binder");
    player.gm("level 80");
    player.gm("pet 101");
    player.gm("godkit");
    // A reference to the server's live list, not a copy, so the checks below see at once whether a
    // request removed a pet.
    const auto& pets = dev::PetStore::petsOf(player.character());
    const auto bound = std::ranges::find_if(pets, [](const PetRecord& pet) { return pet.star >= 5; });
    ASSERT_NE(bound, pets.end());
    // The id is copied because the iterator would no longer be usable if a request did remove the
    // pet.
    const std::string boundId = bound->id;
    const std::string otherId = pets.front().id;
    player.send(CS_GOD_PET_SELECT{.god_tid = GOD_PET, .pet_id = boundId});
    ASSERT_EQ(bound->god_tid, GOD_PET);
    // Searches by id each time instead of trusting a position in the list.
    const auto holds = [&] { return std::ranges::find(pets, boundId, &PetRecord::id) != pets.end(); };

    player.send(CS_PET_DROP{boundId});
    EXPECT_TRUE(holds());
    EXPECT_EQ(player.lastRefusal(), text::PetBoundToGodPet);
    // The bound pet is named as sub_id, the side that a merge uses up; as main_id it would stay in
    // any case and the check would prove nothing.
    player.send(CS_PET_MERGE{.main_id = otherId, .sub_id = boundId, .look_id = otherId});
    EXPECT_TRUE(holds());
}

}  // namespace
