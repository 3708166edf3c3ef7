/*
 * Drives the pet model as the server would, with lists, updates and timed records, and checks what
 * the player then sees or sends. Most cases load pets with initPetInfoList, change them through an
 * update call, and read the result back from pets(), the one model that the calls in a case share.
 * Events are caught by listeners that must be set up before the call that raises them, and time
 * moves only through advance(). Expected errors are collected with takeErrors().
 */
#include "WithPets.h"
#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "protocol/TaskProtocol.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_growth.h"
#include "schema/pet_tables.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/task/TaskController.h"

namespace {

class PetModelRules : public WithPets {
protected:
    /// Kinds whose goal is nothing: a task before the first, level 0, stage 0.
    static constexpr int NO_TASK_GOAL = 191, NO_LEVEL_GOAL = 192, NO_STAGE_GOAL = 193;
    /// Awakening pieces: a crown of two rings and a gem; a ring of a crown and a gem; a gem of two pearls.
    static constexpr int CROWN = 9101, RING = 9102, PEARL = 9103, GEM = 9104;

    // The rows are added before each test body runs. Crown and ring name each other as
    // ingredients, which makes the loop that the recipe test walks.
    PetModelRules() {
        namespace Task = PetConst::PetManualTaskType;
        addRows<PetCfgRow>("pet_cfg", {{.id = NO_TASK_GOAL, .map_condition = Task::Task, .map_value = 20000},
                                       {.id = NO_LEVEL_GOAL, .map_condition = Task::Level},
                                       {.id = NO_STAGE_GOAL, .map_condition = Task::Challenge}});
        addRows<PetAwakenComposeRow>("pet_awaken_compose_cfg",
                                     {{.id = CROWN, .equip_list = {{.tid = RING, .num = 2}, {.tid = GEM, .num = 1}}},
                                      {.id = RING, .equip_list = {{.tid = CROWN, .num = 1}, {.tid = GEM, .num = 1}}},
                                      {.id = GEM, .equip_list = {{.tid = PEARL, .num = 2}}}});
        // Of the four pieces only the ring gets an item row; it is also the only one that a test
        // puts in the bag.
        addRows<ItemDataRow>("item_data", {{.id = RING, .name = "环", .type = BagDefine::ItemType::Awaken}});
    }

    // Gives the ids in the depot's present order, one for each copy, so a repeated id means a
    // second copy.
    static std::vector<int> depotIds() {
        std::vector<int> ids;
        for (const PetSkill& copy : pets().getSkillDepotList()) ids.push_back(copy->getId());
        return ids;
    }

    // The award time is a moment in server time, to be compared with getServerTime(), not a
    // duration.
    static PetPicRecord picture(int tid, int giftLevel = 1, std::int64_t awardTime = 0) {
        return {tid, {.id = 6000 + tid, .lv = giftLevel, .is_active = 1, .award_time = awardTime}};
    }
};

TEST_F(PetModelRules, TheListIsOrderedByRoleAndSurvivesAnUnknownTemplate) {
    PetRecord unknown = pet("x");
    unknown.tid = 999;
    pets().initPetInfoList({pet("old", FREE, 4, 80), unknown, pet("slot5", FITTED, 5, 1, 5), pet("rare", FREE, 5, 10),
                            pet("slot2", FITTED, 1, 1, 2), pet("out", PetConst::PetState::Holdon)});
    // The unknown template costs its own record and one error; the other five pets are still
    // listed.
    EXPECT_EQ(takeErrors().size(), 1U);
    // The pet that is out leads, then the fitted ones by slot, then the free ones. Among those,
    // quality 5 stands before quality 4, although the latter has 80 against 10 in the next
    // argument.
    EXPECT_THAT(pets().getPetIndexList(), testing::ElementsAre("out", "slot2", "slot5", "rare", "old"));
    EXPECT_FALSE(pets().getFightPet());

    pets().deletePet("slot2");
    EXPECT_THAT(pets().getPetCombineList(), testing::ElementsAre(testing::Pair(5, "slot5")));
    // The list is now out, slot5, rare, old, and the first free pet is third, counted from one.
    EXPECT_EQ(pets().getFirstFreePetIndex(), 3);
}

// Each change of the list sorts it whole, by pairs: a list far past any roster would stall the client for minutes.
TEST_F(PetModelRules, AListFarLongerThanAnyRosterIsCutAndReported) {
    std::vector<PetRecord> owned;
    for (int i = 0; i < 150; ++i) owned.push_back(pet(std::to_string(i)));
    pets().initPetInfoList(owned);
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(pets().getPetCount(), PetStore::MOST_PETS);

    // A full list refuses a newcomer with an error but still takes changes to pets it holds. The
    // count of one error below also shows that takeErrors() empties what it returns.
    pets().updatePetInfoList(pet("new"));
    pets().updatePetInfoList(pet("7", FREE, 3));
    EXPECT_FALSE(pets().getPetInfo("new"));
    EXPECT_EQ(pets().getPetInfo("7")->getQuality(), 3);
    EXPECT_EQ(takeErrors().size(), 1U);
}

// A pet stands in one fit slot at most, however the server repeats it, and its share is counted once.
TEST_F(PetModelRules, APetIsFittedToOneSlotAtMostWhateverTheServerRepeats) {
    PetRecord fitted = pet("a", FITTED, 1, 1, 1);
    fitted.intimacy = 5000;
    fitted.attr_list = {{AttributeConsts::UPDATE_ATTACK, 1000}};
    // The later record of b, which is free, replaces the fitted one, so slot 2 ends up empty.
    pets().initPetInfoList({fitted, pet("b", FITTED, 1, 1, 2), pet("b")});
    EXPECT_THAT(pets().getPetCombineList(), testing::ElementsAre(testing::Pair(1, "a")));

    // Fitting a pet to another slot must also empty its old one. Intimacy 5000 gives half of the
    // 1000 attack, so the total is 500; a pet left in both slots would give 1000.
    pets().updatePetCombineList("a", 3, PetFitSlots::FIT);
    EXPECT_THAT(pets().getPetCombineList(), testing::ElementsAre(testing::Pair(3, "a")));
    EXPECT_EQ(pets().getTotalAttack(), 500);
    EXPECT_EQ(pets().getPetIndexList().front(), "a");
}

TEST_F(PetModelRules, AReconnectionKeepsWhatAReturnToLoginClears) {
    PetRecord fitted = pet("a", FITTED, 1, 1, 1);
    fitted.intimacy = 5000;
    pets().initPetInfoList({fitted});
    pets().setCacheVo(*pets().getPetInfo("a"));
    pets().updateFormation(PetConst::FormationType::PVP, {.id = 3});
    pets().initPetPicList({picture(102, 3)});
    // Gathers five traces of the session, so that the same look can be taken after each kind of
    // reset.
    const auto whatIsLeft = [] {
        return std::vector<bool>{bool(pets().getPetInfo("a")), bool(pets().getCacheVo("a")),
                                 pets().getCombineFight() > 0, pets().getFormationID(PetConst::FormationType::PVP) == 3,
                                 pets().getInfiniteDelivery()};
    };

    // construct() stands for the reconnection. It empties the list, yet getPetInfo still finds a,
    // and the formation, fitted power and manual remain until doBackLogin() clears them. The order
    // matters, as nothing would be left to compare after the login reset.
    pets().construct();
    EXPECT_EQ(pets().getPetCount(), 0);
    EXPECT_THAT(whatIsLeft(), testing::Each(true));
    game().doBackLogin();
    EXPECT_THAT(whatIsLeft(), testing::Each(false));
}

TEST_F(PetModelRules, TheMergePriorityWeighsQualityAboveAll) {
    PetRecord candidate = pet("a", FREE, 5);
    candidate.apti = 30;
    candidate.intimacy = 7000;
    candidate.skills = {talent(3101)};
    const Pet better = PetInfoVo::fromServer(candidate);
    PetRecord weaker = pet("b", FIGHTING, 2);
    weaker.intimacy = 4000;
    const Pet main = PetInfoVo::fromServer(weaker);
    // Without a pet to compare with, the candidate's own values count: quality 5 gives
    // 5,000,000,000 and intimacy 7000 gives 70,000, ten a point.
    EXPECT_EQ(PetModel::calcPetPriorityByOtherPet(*better, nullptr), 5'130'070'000);
    // Against another pet the differences count: quality 5 - 2 gives 3,000,000,000 and intimacy
    // 7000 - 4000 gives 30,000.
    EXPECT_EQ(PetModel::calcPetPriorityByOtherPet(*better, main), 3'180'030'000);
    // A high priority alone does not mean that a merge raises the fight value.
    EXPECT_FALSE(PetModel::checkMergeCanUpFight(main, better));
}

TEST_F(PetModelRules, ReleaseIsAdvisedOnlyForACopyThatBringsNothing) {
    std::vector<PetRecord> owned;
    for (int i = 0; i < 7; ++i) {
        owned.push_back(pet(std::to_string(i)));
        owned.back().apti = 10;
        owned.back().intimacy = 5000;
    }
    owned.push_back(pet("new"));
    owned.back().intimacy = 0;
    owned.back().skills = {talent(3101)};
    pets().initPetInfoList(owned);
    // The advice is worked out anew at each call, so the same pet can be judged before and after
    // the skill counts change.
    const auto advice = [] { return pets().doWithObtainAPet(101, "new", 0, 0)->adviseType; };

    EXPECT_EQ(advice(), ObtainedPetRecord::Merge);
    // The talent was the one thing the new copy could bring. Once 7 of it are on record, the
    // advice turns from merging to release.
    pets().setMaxSingleSkillCount({{3101, 7}});
    EXPECT_TRUE(pets().checkPetSkillManualRedPoint());
    EXPECT_EQ(advice(), ObtainedPetRecord::Release);
    // Two pieces of advice were given, but only one request for a preview went out.
    EXPECT_EQ(sent<CS_PRE_VIEW_DROP_PET>().size(), 1U);
}

TEST_F(PetModelRules, AFullFormationNamesItsWeakestMember) {
    constexpr int TYPE = PetConst::FormationType::Dungeon;
    std::vector<PetRecord> owned;
    FormationRecord formation{.id = 2};
    for (const int fight : {50, 20, 70, 20, 90}) {
        const int pos = countOf(owned);
        // The formation is set before the next member joins, so the check runs with none to four
        // members: a formation that is not full has no weakest pet.
        pets().updateFormation(TYPE, formation);
        EXPECT_FALSE(pets().getFormationWeakPet(TYPE));
        owned.push_back(pet(std::to_string(pos)));
        owned.back().attr_list = {{AttributeConsts::PET_TURNFIGHT, fight}};
        formation.members.push_back({pos, owned.back().id, PetModel::ON_GRID});
    }
    owned.push_back(pet("idle"));
    owned.back().attr_list = {{AttributeConsts::PET_TURNFIGHT, 999}};
    pets().initPetInfoList(owned);
    pets().updateFormation(TYPE, formation);

    // Fights 50, 20, 70, 20 and 90 hold the lowest value twice, at positions 1 and 3; the earlier
    // position wins. Their sum is 250.
    EXPECT_EQ(pets().getFormationWeakPet(TYPE).value().pos, 1);
    EXPECT_EQ(pets().getFormationFight(TYPE), 250);
    EXPECT_EQ(pets().getPetInfoListByOrder(TYPE).front()->getId(), "4");
    // Members come before the others whatever their strength, so the idle pet stands last despite
    // its 999.
    EXPECT_EQ(pets().getPetInfoListByOrder(TYPE).back()->getId(), "idle");
    EXPECT_EQ(PetModel::getCounterFormation(2), 5);
}

TEST_F(PetModelRules, TheDepotRecommendsOneCopyForEachOpenSlot) {
    PetRecord record = pet("a", FIGHTING, 2, 10);
    record.skills = {xinfa(5012, 1)};
    pets().initPetInfoList({record});
    const auto notices = listenTo<Event::MODULE_OPRATE_NOTIFICATION>();
    // Each entry is an id, a level and a count. The two copies of 5023 become separate depot
    // entries, while the unknown id gives none.
    pets().initSkillDepot({{5031, 1, 1}, {5023, 1, 2}, {5013, 1, 1}, {424242, 1, 1}});
    ASSERT_EQ(notices->size(), 3U);
    EXPECT_TRUE(notices->at(0).show && notices->at(1).show && !notices->at(2).show);

    pets().sortDepotSkills(*pets().getPetInfo("a"));
    // The recommended copies lead in slot order. The second 5023 falls behind them, because its
    // slot already has a recommendation.
    EXPECT_THAT(depotIds(), testing::ElementsAre(5013, 5023, 5031, 5023));
    // Depot indices count from one: entry 3 is 5031, meant for slot 3, and entry 4 is the spare
    // 5023.
    EXPECT_EQ(pets().getDepotSkillByIndex(3)->slotIndex, 3);
    EXPECT_FALSE(pets().getDepotSkillByIndex(4)->best);
}

TEST_F(PetModelRules, TheChosenCopiesAreDecomposedHoweverTheDepotChanges) {
    pets().initSkillDepot({{5013, 9, 1}, {5011, 5, 1}, {5011, 3, 2}});
    XinfaSelection selection;
    pets().selectColorForDecompose(selection, PetConst::SkillColor::Green, true);
    // The depot changes between choice and request: one entry drops to a count of 0 and another
    // arrives with the largest int as its count. The request must still name the chosen skills by
    // id and level, not by their place in the depot.
    pets().updateSkillDepot({{5013, 9, 0}, {5023, 1, std::numeric_limits<int>::max()}});
    pets().decomposeSelectedXF(selection);
    EXPECT_THAT(lastSent<CS_PET_DECOMPOSE_LIST>().skills,
                testing::UnorderedElementsAre(DepotSkillRecord{5011, 3, 2}, DepotSkillRecord{5011, 5, 1}));

    pets().updateSkillDepot({{5011, 3, 1}});
    pets().decomposeSelectedXF(selection);
    // The second call sends nothing, so the total stays at the one request from before.
    EXPECT_EQ(sent<CS_PET_DECOMPOSE_LIST>().size(), 1U);
}

TEST_F(PetModelRules, AnAwardComesDueOnceAndNotForAReplacedEntry) {
    const auto due = listenTo<Event::PetGiftAwardGet>();
    const std::int64_t now = GameData::get().getServerTime();
    pets().initPetPicList({picture(101, 1, now + 2)});
    // Holding the old entry keeps it alive after the list is replaced, so its award cannot fall
    // silent merely because the object is gone.
    const Pet shownInAWindow = pets().getPetPicByTid(101);
    pets().initPetPicList({picture(101, 1, now + 5)});
    // At 3 seconds the old time, now + 2, has passed but the new one, now + 5, has not. At 8
    // seconds the new award has come due, once.
    advance(3s);
    EXPECT_TRUE(due->empty());
    advance(5s);
    EXPECT_EQ(due->size(), 1U);
    EXPECT_TRUE(pets().judgeHaveGiftAward());

    // An entry for a kind already in the manual replaces it instead of standing beside it.
    pets().addPetPic({picture(101, 2)});
    ASSERT_EQ(pets().getPetPicList().size(), 1U);
    EXPECT_EQ(pets().getPetPicList().front()->getGiftLevel(), 2);
}

TEST_F(PetModelRules, GiftsArePaidInExperienceOrItemsAndLeadTheirPage) {
    MainPlayData::get().equipSkillExp = 500;
    pets().initPetPicList({picture(101), picture(102, 3), picture(108)});
    const auto canRise = [](int tid) { return PetModel::judgeGiftCanLvUp(*pets().getPetPicByTid(tid)); };
    EXPECT_TRUE(PetModel::isGiftCanLvUp(*pets().getPetPicByTid(101)));
    // The two checks differ: the gift of 101 has a level to rise to, yet 500 experience does not
    // make the rise possible. The gift of 108 waits for items instead.
    EXPECT_FALSE(canRise(101) || canRise(102) || canRise(108));
    stockBag(2190001, 2);
    EXPECT_TRUE(canRise(108));

    // The pages must be sorted again after the bag changes; only then does 108, which can now
    // rise, lead its page.
    pets().sortAllTelantData();
    EXPECT_EQ(pets().getTelantDataByColor(4)->front().tid, 108);
}

TEST_F(PetModelRules, SavvyWaitsForTheStepAndPillsNeedAnActiveRebornPetOfQuality) {
    PetRecord reborn = pet("a", FITTED, 4, 1, 2);
    reborn.reincarnation_count = 1;
    pets().initPetInfoList({reborn, pet("free", FREE, 4), pet("plain", FIGHTING, 3)});
    stockBag(2380001, 99);
    pets().updatePetAptitudeList({{.pos = 2, .lv = 23, .step = 1, .fight = 7}, {.pos = 3, .lv = 1, .step = 1}});
    // The answer is the slot that can rise. Slot 2 holds a pet; slot 3 has a record but no pet
    // fitted to it.
    EXPECT_EQ(pets().isCanPetSavvyLv(), 2);
    pets().updatePetAptitudeList({{.pos = 2, .lv = 24, .step = 1, .fight = 9}});
    // The update keeps the fight value from before it, here 7, beside the new one.
    EXPECT_EQ(pets().getPetAptitudeVo(2)->value_2, 7);
    EXPECT_FALSE(pets().isCanPetSavvyLvAndStep());
    stockBag(2380002, 5);
    // At level 24 the level item no longer helps, and slot 2 waits until the bag holds the item
    // for the step.
    EXPECT_EQ(pets().isCanPetSavvyStep(), 2);

    stockBag(PetConst::PET_DAN_NEED_ITEM_ID, 1);
    EXPECT_TRUE(pets().getIsCanNeedItem("a"));
    EXPECT_FALSE(pets().getIsCanNeedItem("free") || pets().getIsCanNeedItem("plain"));
    // A pet that has taken the limit for its reincarnation count needs no more pills, even with
    // one in the bag.
    pets().updatePetDanInfo("a", conf(table::reincarnation_cfg).find(1)->dan_limit, 0, 0);
    EXPECT_FALSE(pets().getIsCanNeedItem("a"));
    pets().initPetInfoList({pet("young", FIGHTING, 4)});
    EXPECT_FALSE(pets().getIsCanNeedItem("young")) << "pills wait for the first reincarnation, as its page says";
}

TEST_F(PetModelRules, AGoalOfNothingIsReached) {
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = 20001}}});
    ASSERT_EQ(TaskController::get().getMainTaskID(), 20001);
    EXPECT_EQ(pets().getPetProgressByTid(101), 0);
    // With a goal of zero a share of the way would have nothing to divide by; such a goal counts
    // as reached, at 100.
    for (const int tid : {NO_TASK_GOAL, NO_LEVEL_GOAL, NO_STAGE_GOAL}) EXPECT_EQ(pets().getPetProgressByTid(tid), 100);
}

// On a slow link the player's level comes before his tasks, and the manual's dot is weighed on the level's change.
TEST_F(PetModelRules, TheStorysCompanionsAreNotReadyBeforeTheTasksCome) {
    // An unreceived task list and an empty one must stay apart: the first gives 0, the second 100.
    ASSERT_FALSE(TaskController::get().hasTask());
    EXPECT_EQ(pets().getPetProgressByTid(101), 0) << "a companion of the story, which the manual would offer";
    receive(SC_TASK_INFO{});
    EXPECT_EQ(pets().getPetProgressByTid(101), 100) << "with no main task in the list the story is over";
}

TEST_F(PetModelRules, ARecipeThatComesBackToItselfEndsAndSharedIngredientsAddUp) {
    using testing::Pair;
    // The two rings would need two crowns and two gems. The crown is already being made, so it is
    // listed as it is instead of being opened again. With the crown's own gem that makes three
    // gems, or six pearls.
    EXPECT_THAT(pets().checkAwakenMaterilCanCombine2(CROWN), testing::ElementsAre(Pair(CROWN, 2), Pair(PEARL, 6)));
    stockBag(RING, 1);
    // The ring in the bag is used as it is and only the other is broken down: one crown, and two
    // gems in all, or four pearls.
    EXPECT_THAT(pets().checkAwakenMaterilCanCombine2(CROWN),
                testing::ElementsAre(Pair(CROWN, 1), Pair(RING, 1), Pair(PEARL, 4)));
    EXPECT_FALSE(pets().checkAwakenMaterilCanCombine(CROWN, true));
}

TEST_F(PetModelRules, ThePoolsCountdownEndsOnce) {
    const auto ends = listenTo<Event::PetSkillExpPoolDownTimeRefresh>();
    MainPlayData::get().level = 1;
    pets().updatePetSkillExpPoolInfo(1, 0, 0, 0, 1, 2, 0);
    EXPECT_TRUE(pets().isPetExpPoolViewMultipleView());
    // The wait runs past the end of the countdown, so a timer that kept ringing would show up as a
    // second event.
    advance(6s);
    EXPECT_EQ(ends->size(), 1U);
    EXPECT_FALSE(pets().isPetExpPoolViewMultipleView());
}

}  // namespace
