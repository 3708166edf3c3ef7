/*
 * Checks single pets and their skills: what a pet passes on to the player, how skill slots sent by
 * the server are resolved, and what a skill reports at the limits of its tables. Records are built
 * with PetInfoVo::fromServer where the pet alone matters, and loaded into pets() where fitting or
 * stars are involved. Many cases then change the same object and read it again, so values derived
 * from a level or attribute must follow the change.
 */
#include "WithPets.h"
#include "schema/pet_cfg.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

class PetRecords : public WithPets {};

TEST_F(PetRecords, WhatItGivesThePlayerScalesWithIntimacyButItsTalentsDoNot) {
    using namespace AttributeConsts;
    PetRecord record = pet("a", FITTED, 1, 1, 2);
    record.intimacy = 5000;
    record.attr_list = {{UPDATE_ATTACK, 1000}, {UPDATE_DEFENSE, 0}, {UPDATE_MAX_HP, 0}, {PET_APTITUDE, 1000}};
    record.skills = {talent(3101, 2)};
    pets().initPetInfoList({record});
    const Pet fitted = pets().getPetInfo("a");

    // Attack 1000 with the aptitude comes to 1200, of which intimacy 5000 passes on half, 600. The
    // level 2 talent adds its full 40, giving 640; at 5 power a point that is 3200.
    EXPECT_EQ(fitted->getAddAttrByKey(UPDATE_ATTACK), 640);
    EXPECT_EQ(fitted->getAddFight(), 3200);
    EXPECT_EQ(fitted->getIntimacyLevel(), 1);
    EXPECT_EQ(pets().getCombineFight(), 3200);

    // One more talent level adds 20 attack and so 100 power. If intimacy scaled the talent too, it
    // would be only 50.
    fitted->updateSkill(0, 3, 3101);
    EXPECT_EQ(fitted->getAddFight(), 3300);
    pets().updatePetCombineList("a", 2, PetModel::UNFIT);
    EXPECT_EQ(pets().getTotalAttack(), 0);
}

TEST_F(PetRecords, OnlyALaterFightValueIsAnnounced) {
    const auto changes = listenTo<Event::UpdateFight>();
    PetRecord withoutFight = pet("a");
    withoutFight.attr_list.clear();
    const Pet record = PetInfoVo::fromServer(withoutFight);
    // The record starts without a fight value, so the first one is taken silently: there is no old
    // value to announce a change from.
    record->updateDataByKey(AttributeConsts::PET_FIGHT, 5000);
    record->updateDataByKey(AttributeConsts::PET_FIGHT, 5200);
    ASSERT_EQ(changes->size(), 1U);
    EXPECT_EQ(changes->front().oldValue, 5000);
    EXPECT_EQ(record->getAttrByKey(AttributeConsts::PET_FIGHT), 5200);
}

TEST_F(PetRecords, WireSlotsPickTheSetAndWrongOnesChangeNothing) {
    const auto levelUps = listenTo<Event::PetXFLevelUp>();
    PetRecord sent = pet("a");
    // The first two share slot 3 but belong to different sets. The third names a slot outside the
    // range and the talent id is unknown, so neither is kept.
    sent.skills = {
        xinfa(5011, 3), {5021, PetConst::PetSkillType::RebirthLearnSkill, 3, 1}, xinfa(5031, 11), talent(987654)};
    const Pet record = PetInfoVo::fromServer(sent);
    EXPECT_EQ(record->getSkillCount(), 0);

    // Slots above 100 address the rebirth set, but 100 itself and 111 are as wrong as 0 and 11 are
    // for the ordinary one.
    for (const int slot : {-1, 0, 11, 100, 111}) EXPECT_FALSE(record->wareSkill(slot, 5031, 1)) << slot;
    // An update needs a skill already in the slot, and slot 4 is empty.
    EXPECT_FALSE(record->updateSkill(4, 2, 5011));
    EXPECT_FALSE(record->wareEquip({.id = 1, .tid = 2050001}));
    EXPECT_EQ(record->getLearnSkillCount(), 2);

    // 103 is slot 3 of the rebirth set, and the event reports it as 3. Taking off the ordinary
    // slot 3 afterwards must leave this skill at level 5.
    record->updateSkill(103, 5, 5021);
    ASSERT_EQ(levelUps->size(), 1U);
    EXPECT_EQ(levelUps->front().vo->getId(), 5021);
    EXPECT_EQ(levelUps->front().pos, 3);
    record->takeOffSkill(3);
    EXPECT_FALSE(record->getLearnSkillByIndex(3));
    EXPECT_EQ(record->getLearnSkillByIndex(3, PetConst::RebirthXF)->getLevel(), 5);
}

// The talents are sorted by pairs at every full record: a record of thousands of skills would stall the client.
TEST_F(PetRecords, ARecordOfFarMoreSkillsThanAnyPetWearsIsCutAndReported) {
    PetRecord sent = pet("a");
    for (int i = 0; i < 1000; ++i) sent.skills.push_back(talent(3101 + i % 8));
    const Pet record = PetInfoVo::fromServer(sent);
    EXPECT_EQ(record->getSkillCount(), PetInfoVo::MOST_SKILL_ENTRIES);
    // The cut is reported once for the record, not once for each skill dropped.
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(PetRecords, ASkillAtItsTopKeepsWhatTheTablesLack) {
    const PetSkillVo top{3101, 10};
    EXPECT_EQ(top.getDes(), "主角攻击提升200点");
    EXPECT_EQ(top.getNextDes(), "已达最高级");
    // With no next level the skill's own fight value is repeated, so a comparison of the two shows
    // no gain.
    EXPECT_EQ(top.getNextFight(), top.getFight());
    EXPECT_EQ(PetSkillVo(PetConst::GodXFId, 20).getNeedNimbus(), PetSkillVo(PetConst::GodXFId).getNeedNimbus());
}

TEST_F(PetRecords, TheGodXinfaGainsFromAMultiplierOfZeroAndSaysWhatItLacks) {
    using State = GodXinfaLevelUpState;
    PetRecord sent = pet("a", FIGHTING, 6);
    sent.tid = 106;
    sent.skills = {xinfa(5011, 1, 10)};
    const Pet god = PetInfoVo::fromServer(sent);
    const PetSkill skill = god->getLearnSkillByIndex(PetConst::GodXFPos);

    const GodXinfaGains gains = skill->getGodAddAttrList(*god);
    EXPECT_EQ(gains.fight, 0);
    // Nothing is gained yet, but the next level must still show its gain: 100 * 0.02 * 5 = 10.
    EXPECT_DOUBLE_EQ(gains.nextGain, 100 * 0.02 * 5);
    EXPECT_EQ(skill->getGodXFLvupStateForTips(*god).state, State::NeedsGodStep);

    // The lacks are told in order: the god step first, and the material only once the step is
    // reached.
    sent.god_step = 2;
    god->updateNetdata(sent);
    MainPlayData::get().nimbus = 15999;
    const State payable = skill->getGodXFLvupStateForTips(*god);
    EXPECT_EQ(payable.tag, State::Material);
    // The amount owned is cut and not rounded: 15999 reads as 1.5 and not 1.6 ten-thousands, so
    // the player is not shown more than he has.
    EXPECT_EQ(payable.str1, "<text color = #37ff9f>600</text> (拥有：1.5万)");
    stockBag(payable.needItemTid, 1);
    EXPECT_TRUE(skill->isCanLvUpXF(*god));

    skill->setLevel(10);
    EXPECT_EQ(skill->getGodXFLvupStateForTips(*god).turn, 1);
}

TEST_F(PetRecords, StarsComeBackSilentlyAfterAReconnection) {
    const auto unlocks = listenTo<Event::PetStarUnLock>();
    const auto refreshes = listenTo<Event::PetStarConnectRefresh>();
    pets().getPetStarVo().setReconnect(true);
    // The first update after the reconnection restores stars already held, so it raises no unlock.
    // It also uses up the mark, and the next star is announced again.
    pets().updatePetStarInfo({{1, 4}, {99, 1}});
    EXPECT_TRUE(unlocks->empty());
    pets().updatePetStarInfo({{2, 1}});
    EXPECT_EQ(unlocks->size(), 1U);
    EXPECT_EQ(refreshes->size(), 1U);
    // An update adds to the stars already known; star 1 keeps its 4 although the second update did
    // not name it.
    EXPECT_EQ(pets().getPetStarVo().getStarInfoById(1)->value, 4);
}

// A talent without its rows at a level would be worth nothing there, to the pet's power, the player or battle pets.
TEST_F(PetRecords, EveryTalentThatASamplePetBringsIsWorthSomethingAndGivesSomethingAtEachOfItsLevels) {
    int talents = 0;
    for (const PetCfgRow& kind : ConfigManager::getPetCfg()) {
        for (const int id : kind.self_skill) {
            ++talents;
            // One object is moved through the levels, so its fight value and attributes must be
            // read for the present level each time.
            PetSkillVo skill(id);
            for (int level = 1; level <= skill.getMaxLevel(); ++level) {
                skill.setLevel(level);
                EXPECT_GT(skill.getFight(), 0) << kind.name << " " << id << " at " << level;
                EXPECT_FALSE(skill.getAddAttrList().empty() && skill.getAddAttrToPetList().empty())
                    << kind.name << " " << id << " at " << level;
            }
        }
    }
    // Without this count the loops would pass on empty tables, having checked nothing.
    EXPECT_GT(talents, 20);
}

}  // namespace
