/*
 * Drives the pet controller and its model with server packets, then checks the events raised, the
 * requests sent and the state left behind. Most tests give the player pets with a list packet,
 * receive further updates or call control(), and read the outcome from pets(), from Heard
 * listeners, from the logged warnings or from the notification list. A listener has to exist
 * before the packet it should hear. Controller and player data are reached through get(), so a
 * test sets the player's level before the call that depends on it.
 */
#include <algorithm>
#include <functional>

#include "core/GameScene.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Picturebox.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/Heard.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Adds to the pet fixture a short way to the controller and a reader for the last formation
// request.
class PetControl : public WithPets {
protected:
    static constexpr int DUNGEON = PetConst::FormationType::Dungeon;

    static PetController& control() { return PetController::get(); }

    /// Position and pet, in the order in which they were sent.
    std::vector<std::pair<int, std::string>> sentFormation() {
        // Reads the latest request alone, so a test must check after each call; an earlier
        // formation is not seen again here.
        std::vector<std::pair<int, std::string>> places;
        const auto request = lastSent<CS_FORMATION_UPDATE>();
        for (const auto& member : request.formation.members) places.emplace_back(member.pos, member.id);
        return places;
    }
};

// Pet b starts free at level 4 behind a. Becoming a fighter moves it to the front, and the level
// event carries the difference, 7 - 4 = 3, not the new level.
TEST_F(PetControl, AnAttributeUpdateReordersThePetsAndReportsItsDifferences) {
    using namespace AttributeConsts;
    receive(SC_PET_LIST{{pet("a", FREE, 3), pet("b", FREE, 1, 4)}});
    const Heard<Event::PetStateChange> states;
    const Heard<Event::PetLevelUpdate> levels;
    const Heard<Event::PetAttrChangeShow> shows;

    // The value after the id is 0 here and 8 in the next packet. With 0 the new fight value is
    // stored without a PetAttrChangeShow; with 8 the change is shown, as 620 - 500 = 120.
    receive(SC_PET_UPDATE_ATTR{"b", 0, {{PET_STATE, FIGHTING}, {PET_LEVEL, 7}, {PET_FIGHT, 500}}});
    receive(SC_PET_UPDATE_ATTR{"b", 8, {{PET_FIGHT, 620}}});
    // A pet that is not held must raise nothing, even with 8: the counts of one state event and
    // one show below would otherwise be two.
    receive(SC_PET_UPDATE_ATTR{"nobody", 8, {{PET_STATE, FIGHTING}, {PET_FIGHT, 1}}});

    EXPECT_THAT(pets().getPetIndexList(), ElementsAre("b", "a"));
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(states.at(0).preVal, FREE);
    EXPECT_EQ(levels.at(0).changeLv, 3);
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_EQ(shows.at(0).differences.at(0).value, 120);
}

// Bad updates are logged and dropped: no event, no change to the pet that is held, and no entry in
// the list of fitted pets.
TEST_F(PetControl, UpdatesForAPetNotHeldOrASlotThatDoesNotExistChangeNothing) {
    constexpr int NECKLACE = 10020004;
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    // Empties the log first, so that the count of six below belongs to the six packets that
    // follow.
    takeWarnings();
    const Heard<Event::PetEquipOperate> equipment;
    const Heard<Event::PetSkillChange> skills;
    receive(SC_PET_UPDATE_EQUIP{"nobody", PetConst::PetEquipOperationType::PutOn, {.id = 7, .tid = NECKLACE}});
    receive(SC_PET_UPDATE_SKILL{"nobody", 1, 5011, 1, 1});
    // Pet a is held, so what gets this packet refused is the 11 in the place where the packet
    // before has 1.
    receive(SC_PET_UPDATE_SKILL{"a", 1, 5011, 11, 1});
    receive(SC_PET_UPDATE_STRING_INFO{"nobody", AttributeConsts::UPDATE_PET_NAME, "无名"});
    // Again the pet is held; here it is the item's tid that finds no slot.
    receive(SC_PET_UPDATE_EQUIP{"a", PetConst::PetEquipOperationType::PutOn, {.id = 8, .tid = 2050001}});
    receive(SC_PET_COMBI_POS_CHANGE{"nobody", 1, PetModel::FIT});
    EXPECT_TRUE(equipment.empty());
    EXPECT_TRUE(skills.empty());
    // One warning for each of the six packets, so none is dropped silently.
    EXPECT_EQ(takeWarnings().size(), 6U);
    EXPECT_TRUE(pets().getPetCombineList().empty()) << "no slot is held by a pet that is not";
    EXPECT_EQ(pets().getPetInfo("a")->getLearnSkillCount(), 0);

    PetRecord stranger = pet("x");
    // A record whose tid is not known is logged as an error and left out. The valid pet b sent
    // right after it is still added, so one bad record does not block the next.
    stranger.tid = 999;
    receive(SC_PET_INFO{1, stranger});
    receive(SC_PET_INFO{1, pet("b")});
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_THAT(pets().getPetIndexList(), ElementsAre("a", "b"));
}

// Two pets are fitted, in slots 1 and 6, and the player's level opens slots 1 and 2. A pet in a
// slot thus counts before the level does.
TEST_F(PetControl, AFitSlotIsFittedOpenOrLocked) {
    namespace State = PetConst::FitPosState;
    MainPlayData::get().level = 15;
    receive(SC_PET_LIST{{pet("a", FITTED, 1, 1, 1), pet("b", FITTED, 1, 1, 6)}});
    std::vector<int> states;
    // Runs one past each end: slots 0 and 7 do not exist and must read as locked instead of
    // failing. With slots 1 to 6 that makes eight states.
    for (int slot = 0; slot <= PetConst::FitSlotNum + 1; ++slot) states.push_back(control().getFitPosState(slot));
    // The sixth holds a pet, but the player's level does not open it.
    EXPECT_THAT(states, ElementsAre(State::Lock, State::Fitted, State::Open, State::Lock, State::Lock, State::Lock,
                                    State::Fitted, State::Lock));
}

// The HUD's lines that a pet can be fitted and that one can raise its talent follow the pets' places.
TEST_F(PetControl, TheFitAndTalentLinesFollowThePetsPlaces) {
    using AttributeConsts::PET_STATE;
    // Looks through the notification list anew at each call, so the same lambda serves before and
    // after a packet.
    const auto hasLine = [](int funId) {
        return std::ranges::any_of(ModuleNotificationController::getModel().getNotifiList(),
                                   [funId](const ModuleNotifiEntry& entry) { return entry.funId == funId; });
    };
    MainPlayData::get().level = 25;
    // Gives enough experience for a talent, so that only the place of its pet decides whether the
    // talent line shows.
    MainPlayData::get().equipSkillExp = 1000000;
    openAllFunctions();
    PetRecord talented = pet("c");
    talented.skills = {talent(3101)};
    receive(SC_PET_LIST{{pet("a", FIGHTING), pet("b", FITTED, 1, 1, 1), talented}});
    // Pet c is free, so it can still be fitted. For the same reason its talent does not count yet:
    // the talent line wants a pet in a place.
    ASSERT_TRUE(control().isAnyPetCanBeCombine());
    ASSERT_FALSE(control().isAnySkillCanLevelUp());

    // Fitting comes as two packets, the state first and then the slot. Afterwards no free pet is
    // left, which takes the fit line away, and c's talent now counts.
    receive(SC_PET_UPDATE_ATTR{"c", 0, {{PET_STATE, FITTED}}});
    receive(SC_PET_COMBI_POS_CHANGE{"c", 2, 1});
    EXPECT_FALSE(hasLine(FuncId::Pet_Fushen));
    EXPECT_TRUE(hasLine(FuncId::Pet_Chuangong));

    // Withdrawing comes the other way round, the slot first and then the state, and the two lines
    // must swap back.
    receive(SC_PET_COMBI_POS_CHANGE{"c", 2, 2});
    receive(SC_PET_UPDATE_ATTR{"c", 0, {{PET_STATE, FREE}}});
    EXPECT_TRUE(hasLine(FuncId::Pet_Fushen));
    EXPECT_FALSE(hasLine(FuncId::Pet_Chuangong));
}

// The requests start from the formation last received, not from the one last sent. No answer comes
// in between, so a stands at 4 and b at 3 before each call, and c is missing from the second
// request.
TEST_F(PetControl, AFormationChangeSendsTheWholeFormation) {
    receive(SC_PET_LIST{{pet("a"), pet("b"), pet("c")}});
    receive(SC_FORMATION_INFO{DUNGEON, 1, {{1, {{4, "a", 1}, {3, "b", 1}}}}});
    // Without a chosen position the new pet is sent at position 0, ahead of the members already
    // there.
    control().sendFormationUp(DUNGEON, "c");
    EXPECT_THAT(sentFormation(), ElementsAre(Pair(0, "c"), Pair(4, "a"), Pair(3, "b")));
    // Position 3 is taken by b, so the two change places: a goes to 3 and b to 4.
    control().sendFormationUpByPos(DUNGEON, "a", 3);
    EXPECT_THAT(sentFormation(), ElementsAre(Pair(4, "b"), Pair(3, "a")));
    // Position 7 is empty, so a just moves there and b stays at 3.
    control().sendFormationUpByPos(DUNGEON, "a", 7);
    EXPECT_THAT(sentFormation(), ElementsAre(Pair(3, "b"), Pair(7, "a")));
    control().sendFormationDown(DUNGEON, "b");
    EXPECT_THAT(sentFormation(), ElementsAre(Pair(4, "a")));

    // A skill id that is not known gives false for a position instead of failing.
    EXPECT_FALSE(control().isFormationSkillTarget(DUNGEON, 999, 4));

    // Drops the requests above, so that the empty check below speaks of the formation change
    // alone. At level 29 formation 2 is refused before a packet goes out.
    clearSent();
    MainPlayData::get().level = 29;
    control().sendFormationID(DUNGEON, 2);
    EXPECT_TRUE(sent<CS_FORMATION_UPDATE>().empty());
}

// The merge event waits for two things, the server's answer and the end of the animation. Either
// alone leaves the count unchanged.
TEST_F(PetControl, AMergeIsDoneOnlyAfterBothItsAnswerAndItsAnimation) {
    const Heard<Event::UpdatePetMerged> merged;
    control().sendPetMerge("a", "b", "a");
    receive(SC_PET_MERGE{pet("a")});
    EXPECT_TRUE(merged.empty());
    fireGlobalEvent(Event::PET_MERGE_SHOW_RESULT{});
    EXPECT_EQ(merged.size(), 1U);

    // The animation ends here without an answer. It must not be kept for the next merge, or the
    // answer to that one would already complete it and raise the count to 2.
    control().sendPetMerge("a", "c", "a");
    fireGlobalEvent(Event::PET_MERGE_SHOW_RESULT{});
    EXPECT_EQ(merged.size(), 1U);

    // The next account does not see this one's merge.
    control().sendPetMerge("a", "d", "a");
    receive(SC_PET_MERGE{pet("a")});
    // The answer has come but its animation has not ended. Logging in again has to forget it, or
    // the event below would finish a merge of the earlier session.
    game().doBackLogin();
    enterGame();
    fireGlobalEvent(Event::PET_MERGE_SHOW_RESULT{});
    EXPECT_EQ(merged.size(), 1U);
}

// The merge red dot follows the merge tab, which offers no pet bound to a god pet and none reborn as the one merged
// away.
TEST_F(PetControl, OnlyASpareThatTheMergeTabOffersCallsForAMerge) {
    MainPlayData::get().level = 100;
    // Fills the fighting place and the fit slots, so the spare added below is the one free pet in
    // the list.
    std::vector<PetRecord> busy{pet("out", FIGHTING)};
    for (int slot = 1; slot <= PetConst::FitSlotNum; ++slot)
        busy.push_back(pet(fmt::format("fit{}", slot), FITTED, 1, 1, slot));
    PetRecord bound = pet("bound", FREE, 5);
    bound.god_tid = 601;
    PetRecord reborn = pet("reborn", FREE, 5);
    reborn.reincarnation_count = 1;
    // The three spares share state and quality and differ in the god pet or the rebirth, so a
    // wrong answer points at that one condition.
    for (const PetRecord& spare : {bound, reborn, pet("plain", FREE, 5)}) {
        SCOPED_TRACE(spare.id);
        // Starts from a new copy in each round; appending to busy itself would carry the earlier
        // spares along.
        std::vector<PetRecord> owned = busy;
        owned.push_back(spare);
        receive(SC_PET_LIST{owned});
        EXPECT_EQ(control().isCanMerge(), spare.id == "plain");
    }
}

// The pets around a each miss one condition: low is a level short, free has no place, and nobody
// is not held. The result is a number, 2 for a, and 0 stands for nothing better.
TEST_F(PetControl, BetterEquipmentWaitsOnlyForABusyPetOfItsLevel) {
    constexpr int NECKLACE_OF_LEVEL_20 = 10020004;
    stockBag(NECKLACE_OF_LEVEL_20, 1);
    receive(SC_PET_LIST{{pet("a", FIGHTING, 1, 20), pet("low", FITTED, 1, 19, 1), pet("free", FREE, 1, 20)}});
    EXPECT_EQ(control().isBatterEquip("a"), 2);
    for (const auto id : {"low", "free", "nobody"}) EXPECT_FALSE(control().isBatterEquip(id)) << id;
}

// At level 13 entry 102 can be fetched and leads, ahead of 101, whose picture is already held.
// Entry 103 stands at 65, not yet complete, and stays behind them.
TEST_F(PetControl, TheManualPutsWhatCanBeFetchedFirstAndFollowsTheStory) {
    receive(SC_PET_PIC_LIST{{{.tid = 101, .gift = {.id = 6101, .lv = 1}}}});
    MainPlayData::get().level = 13;
    std::vector<int> order;
    for (const Pet& entry : pets().getDataByTab(1).entries) order.push_back(entry->getType());
    EXPECT_THAT(order, ElementsAre(102, 101, 103, 119));
    EXPECT_EQ(pets().getPetProgressByTid(103), 65);

    receive(SC_ADD_PET_PIC{{.tid = 102, .gift = {.id = 6102, .lv = 1}}});
    EXPECT_EQ(pets().getNowCollectingPetTid(), 103);
    // The entry being collected is worked out from the present level. Back at level 9 it is 102
    // again, although its picture has been added.
    MainPlayData::get().level = 9;
    EXPECT_EQ(pets().getNowCollectingPetTid(), 102);
}

TEST_F(PetControl, AWornMedalIsOfferedForRefiningWhileItsPetIsNotWithdrawn) {
    stockBag(2330001, 4);
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    // The material in the bag is not enough by itself; the medal has to be received first.
    EXPECT_FALSE(control().isCanAllMedalUpLvl());
    receive(SC_PET_MEDAL_LIST{{{.medal_id = 1, .lv = 4, .star_lv = 1}}});
    EXPECT_EQ(pets().getAllMedalIsCanUpLvlID().at(0).medalID, 1);
    // Changes nothing but the pet's state, so the offer must end because the pet is withdrawn,
    // with medal and material still there.
    receive(SC_PET_UPDATE_ATTR{"a", 0, {{AttributeConsts::PET_STATE, PetConst::PetState::Holdon}}});
    EXPECT_FALSE(control().isCanAllMedalUpLvl());

    // A pet that is fitted without a slot has no place, so no medal.
    receive(SC_PET_INFO{0, pet("b", FITTED)});
    EXPECT_FALSE(pets().getPetArtifactVo(pets().getPetInfo("b"), PetConst::ArtifactType::Sports));
}

// One piece of the material is too few for the star's next level; the second stocking makes the
// rise possible.
TEST_F(PetControl, AStarRisesWithItsMaterialAndItsGainsFloatForAWhile) {
    receive(SC_STAR_PULSE_DATA{{{1, 1}}});
    stockBag(2350001, 1);
    EXPECT_FALSE(control().checkStarUpgrade());
    stockBag(2350001, 2);
    EXPECT_TRUE(control().checkStarUpgrade());

    LevelUpEffect effect;
    effect.play(control().getPlayLvupEffectData({1, 10}));
    // After two seconds the gains still float; one second later their node must have been removed
    // from the layer.
    advance(2s);
    const auto& layer = game().scene().uiEffectLayer;
    EXPECT_EQ(layer->getChild<zel::BitmapLabel>("playLvupEffectNode1/blab3")->getText(), "+150");
    EXPECT_TRUE(layer->getChild("blabTxt"));
    advance(1s);
    EXPECT_FALSE(layer->getChild("playLvupEffectNode1"));
}

// A bonus of one slot is told by its number before the slot's caption; a percent one in whole percents.
TEST_F(PetControl, TheFitLineNamesTheSlotByItsNumberAndAPercentInWholePercents) {
    using namespace AttributeConsts;
    // A rate is kept in hundredths of a percent, so 1500 reads 1500 / 100 = 15%. The other
    // attribute is a plain number and gets no percent sign.
    const struct {
        FitGain fit;
        std::string slot;
        std::string text;
    } lines[] = {
        {{3, ATTACK_RATE, 1500}, "3", getAttrDes(ATTACK_RATE) + "+15%"},
        {{2, UPDATE_DEFENSE, 80}, "2", getAttrDes(UPDATE_DEFENSE) + "+80"},
    };
    // One effect serves both rounds and numbers its nodes onwards, which is why the second round
    // looks for playLvupEffectNode2.
    LevelUpEffect effect;
    int shown = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        effect.play({.attrs = {{UPDATE_ATTACK, 10}}, .fits = {line.fit}, .level = "10"});
        advance(1100ms);
        const auto node = game().scene().uiEffectLayer->getChild(fmt::format("playLvupEffectNode{}", ++shown));
        // Has to stop the test here, since the lines below go through the node.
        ASSERT_TRUE(node);
        // The caption picture is the same for both slots; the slot's number has a label of its
        // own.
        EXPECT_EQ(node->getChild<zel::Picturebox>("combiImg")->getPictureName(), "img_typehaotieshenwei.png");
        EXPECT_EQ(node->getChild<zel::BitmapLabel>("blabPos")->getText(), line.slot);
        EXPECT_EQ(node->getChild<zel::BitmapLabel>("blabTxt")->getText(), line.text);
    }
}

// Each rise costs what the next level takes, which the player has not seen yet: a second tap before the answer
// sends nothing, and the answer or the refusal frees the next.
TEST_F(PetControl, ARiseIsAskedForOnceUntilItsAnswerOrRefusal) {
    // One row for each kind of request. The counts of sent packets are never cleared, so they run
    // 1, 2, 3 within a row.
    const struct {
        const char* what;
        // Must be the id of the packet that ask sends, because the refusal names its request by
        // this id.
        int request;
        std::function<void()> ask;
        std::function<std::size_t()> asked;
        std::function<void()> answer;
    } rises[] = {
        {"star level", CS_UP_STAR_PULSE_LV::ID, [] { control().requsetUpStarPulseLv(1, false); },
         [this] { return sent<CS_UP_STAR_PULSE_LV>().size(); },
         [this] { receive(SC_UPDATE_STAR_PULSE_DATA{{{1, 2}}}); }},
        {"star unlock", CS_UNLOCK_STAR_PULSE::ID, [] { control().requsetUnlockStarPulse(2); },
         [this] { return sent<CS_UNLOCK_STAR_PULSE>().size(); },
         [this] { receive(SC_UPDATE_STAR_PULSE_DATA{{{2, 1}}}); }},
        {"medal refine", CS_MEDAL_UP_LV::ID, [] { control().reqMedalUpLv(1); },
         [this] { return sent<CS_MEDAL_UP_LV>().size(); }, [this] { receive(SC_RETURN_MEDAL_UP_LV{.medal_id = 1}); }},
        {"medal advance", CS_MEDAL_UP_STAR_LV::ID, [] { control().reqMedalUpStarLv(1); },
         [this] { return sent<CS_MEDAL_UP_STAR_LV>().size(); },
         [this] { receive(SC_RETURN_MEDAL_UP_STAR_LV{.medal_id = 1, .star_lv = 2}); }},
        {"savvy level", CS_PET_SAVVY_LVUP::ID, [] { control().reqPetSavvyLvup(1); },
         [this] { return sent<CS_PET_SAVVY_LVUP>().size(); },
         [this] { receive(SC_PET_SAVVY_LVUP{.pos = 1, .result = 1}); }},
        {"savvy step", CS_PET_SAVVY_STEPUP::ID, [] { control().reqPetSavvyStepup(1); },
         [this] { return sent<CS_PET_SAVVY_STEPUP>().size(); },
         [this] { receive(SC_PET_SAVVY_STEPUP{.pos = 1, .result = 1}); }},
        {"pill", CS_USE_PET_DAN::ID, [] { control().reqUsePetDan("a"); },
         [this] { return sent<CS_USE_PET_DAN>().size(); },
         [this] { receive(SC_USE_PET_DAN{.pet_id = "a", .code = -1}); }},
        {"reincarnation", CS_REINCARNATION::ID, [] { control().reqCSReincarnation("a", false); },
         [this] { return sent<CS_REINCARNATION>().size(); },
         [this] { receive(SC_REINCARNATION{.pet_id = "a", .code = 1}); }},
    };
    // The pill and the reincarnation name pet a, so it has to be held.
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    for (const auto& rise : rises) {
        SCOPED_TRACE(rise.what);
        rise.ask();
        rise.ask();
        EXPECT_EQ(rise.asked(), 1U);
        rise.answer();
        rise.ask();
        EXPECT_EQ(rise.asked(), 2U);
        // The refusal frees the request as an answer does. Without that a refused rise could not
        // be tried again.
        receive(SC_SYS_ERROR{.packet_id = rise.request, .text_id = 2002});
        rise.ask();
        EXPECT_EQ(rise.asked(), 3U);
        rise.answer();
    }
}

// Once the panel has been received it is not asked for again. A reconnection forgets that and
// sends the request by itself.
TEST_F(PetControl, AReconnectionAsksForThePoolAgain) {
    receive(SC_PET_SKILL_EXP_POOL_PANEL{});
    control().reqPetSkillExpPoolInfo();
    EXPECT_TRUE(sent<CS_PET_SKILL_EXP_POOL_PANEL>().empty());
    control().reconnect();
    EXPECT_EQ(sent<CS_PET_SKILL_EXP_POOL_PANEL>().size(), 1U);
}

}  // namespace
