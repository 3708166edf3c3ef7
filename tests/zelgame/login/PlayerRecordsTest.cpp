/*
 * Feeds the server's messages into the records of the player, the pet and the session, and checks
 * the stored values together with the events that listeners hear. The fixture registers itself as
 * the listeners' owner and collects what they report in one list, so a test can compare the order
 * across different events. The records are shared singletons, and several effects come only after
 * a delay, so the tests move the clock on between a message and its check.
 */
#include <limits>

#include "core/Config.h"
#include "core/update/HotUpdateLogic.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/PlayerProtocol.h"
#include "schema/buff_data.h"
#include "schema/skill.h"
#include "support/InGame.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

class VipView;

namespace {

class PlayerRecords : public InGame, public Owner {
protected:
    // The event type is named by the caller and the listener's type is deduced. Passing this as
    // the owner is what the fixture derives from Owner for.
    template <class E, class Listener>
    void listen(Listener listener) {
        EventBus::get().addEventListener<E>(this, listener);
    }

    // Written by listeners of different events, so its order is the order in which they fired.
    std::vector<std::string> heard;
};

TEST_F(PlayerRecords, AnUpdateFiresItsOwnEventThenTheGroupsThenTheLists) {
    using namespace AttributeConsts;
    listen<Event::UpdateCopper>([&](const auto& e) { heard.push_back(fmt::format("{}>{}", e.preVal, e.curVal)); });
    listen<Event::MainPlayerGoldsUpdate>([&](const auto& e) { heard.push_back(fmt::format("key {}", e.key)); });
    listen<Event::PlayerDataUpdate>([&] { heard.push_back("list"); });
    listen<Event::PlayerDataUpdateCached>(
        [&](const auto& e) { heard.push_back(numberText(e.keys.at(UPDATE_COPPER))); });

    // Copper goes from 0 to 150 and reports both values. The id 99999 belongs to no attribute and
    // must pass without disturbing the two beside it.
    receive(SC_PLAYER_UPDATE64_ATTR{{{UPDATE_COPPER, 150}, {UPDATE_HONOR, 3}, {99999, 1}}});
    receive(SC_PLAYER_UPDATEATTR{{{UPDATE_COPPER, 100}, {TARGET_AWAKEN_LV, 35}, {SHIELD_DEFEND_RATE, 1500}}});
    // The cached event is gathered over time: two messages lead to one such event at the end, and
    // it carries the latest amount, 100, not the 150 in between.
    advance(1.5s);
    EXPECT_THAT(heard, testing::ElementsAre("0>150", "key 61", "list", "150>100", "key 61", "list", "100"));
    // The raw numbers are scaled when kept or read: 35 stands for 3.5, and 1500 hundredths of a
    // percent for 15 percent.
    EXPECT_EQ(MainPlayData::get().targetAwakenLv, 3.5);
    EXPECT_EQ(MainPlayData::get().getShieldDefendPercent(), 15);
}

TEST_F(PlayerRecords, AValuePastItsFieldsRangeStopsAtTheLimit) {
    using namespace AttributeConsts;
    // 2^32 + 30 does not fit 32 bits, and a plain cut to the low bits would leave a believable 30.
    // The fields must stop at the limit on either side instead, while gold has 64 bits and keeps
    // the amount.
    constexpr std::int64_t PAST = (std::int64_t{1} << 32) + 30;
    receive(SC_PLAYER_UPDATE64_ATTR{{{UPDATE_LEVEL, PAST}, {UPDATE_PK_MODE, -PAST}, {UPDATE_GOLD, PAST}}});
    EXPECT_EQ(MainPlayData::get().level, std::numeric_limits<int>::max()) << "not the 30 of its low bits";
    EXPECT_EQ(MainPlayData::get().pkMode, std::numeric_limits<int>::min());
    EXPECT_EQ(MainPlayData::get().gold, PAST) << "an amount is kept whole";
    // The pet's record is filled by a method of its own and has to keep the same rule.
    MainPetData::get().updateDataByKey({{PET_LEVEL, PAST}});
    EXPECT_EQ(MainPetData::get().level, std::numeric_limits<int>::max());
}

TEST_F(PlayerRecords, AFailingListenerLosesNoUpdate) {
    listen<Event::UpdateFame>([] { fail("broken"); });
    // Fame comes first in the message, so its listener breaks before honor is reached. Honor must
    // be stored all the same, and the failure reported once.
    receive(SC_PLAYER_UPDATEATTR{{{AttributeConsts::UPDATE_FAME, 1}, {AttributeConsts::UPDATE_HONOR, 3}}});
    EXPECT_EQ(MainPlayData::get().honor, 3);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(PlayerRecords, DerivedValues) {
    MainPlayData& record = MainPlayData::get();
    EXPECT_TRUE(record.isLevelEnough(30));
    record.flyupTimes = 1;
    record.flyupLevel = 20;
    // With one flyup behind the player, the second argument asks for more than the bare level: 20
    // is not enough at the fixture's level, which passed a plain 30 above, but is at level 199.
    // The third argument is held against flyupLevel, so 21 fails where the record has 20.
    EXPECT_FALSE(record.isLevelEnough(20, 1));
    record.level = 199;
    EXPECT_TRUE(record.isLevelEnough(20, 1));
    EXPECT_FALSE(record.isLevelEnough(20, 1, 21));

    record.shield_max = 1000;
    record.shieldRecoveryFix = 7;
    record.shieldRecoveryReduceRate = 20000;
    // The fixed 7 is added to a share of the maximum: 125 is an eighth of 1000.
    EXPECT_EQ(record.getShieldRecoveryRate(), 7 + 125);
    // Whether a value reads as a percentage depends on the attribute: the same 1250 is 12.5% for
    // one and a plain number for the other.
    EXPECT_EQ(AttributeConsts::getAttrValueText(AttributeConsts::DAMAGE_RESIST, 1250), "12.5%");
    EXPECT_EQ(AttributeConsts::getAttrValueText(AttributeConsts::TRUE_DAMAGE_ADD, 1250), "1250");
}

TEST_F(PlayerRecords, TheSessionKeepsItsLastLoginStepsByTheServersClockAndDecidesReviewModeOnce) {
    GameData& session = GameData::get();
    // The offset is the difference between the wanted server time and the device's, so the steps
    // are stamped 08:05:09 whatever the device's clock says.
    session.serverTimeOffset = Time::toStamp({2026, 3, 2, 8, 5, 9}) - GameData::getDeviceTime();
    // Steps logged on the way into the game would upset the count below.
    session.loginState.clear();
    for (int step = 1; step <= 52; ++step) session.addLoginStep(fmt::format("step {}", step));
    // The log holds 51 entries, so the 52nd pushes out step 1 and step 2 becomes the oldest.
    ASSERT_EQ(session.loginState.size(), 51U);
    EXPECT_EQ(session.loginState.front(), "08:05:09:step 2");
    EXPECT_EQ(session.loginState.back(), "08:05:09:step 52");

    EXPECT_FALSE(session.getIsExaminePackage());
    HotUpdateLogic::get().setUpdateUrl("http://updates/tarnwick_rs/");
    EXPECT_FALSE(session.getIsExaminePackage()) << "the first answer holds for the run";
    // With both flags set the disabling one wins. Unlike the answer above, this one is worked out
    // at each call, so it turns as soon as the flag does.
    game().config().isExaminePackage = game().config().isDisableExamine = true;
    EXPECT_FALSE(session.isExamineCreateView());
    game().config().isDisableExamine = false;
    EXPECT_TRUE(session.isExamineCreateView());
}

TEST_F(PlayerRecords, OnlyBuffsWithAnIconAreListedAndEachOnce) {
    // The id -5 has no row in the table and must be left out without stopping the rest of the
    // list.
    std::vector<BuffRecord> all{{.buff_id = -5}};
    std::size_t shown = 0;
    for (const auto& row : ConfigManager::getBuffData()) {
        all.push_back({.buff_id = row.id});
        shown += row.isshowicon == 1 ? 1 : 0;
    }
    MainPlayData& record = MainPlayData::get();
    record.initBuffList(all);
    const auto first = record.getBuffList().at(0);
    // A buff that is already listed is updated in place: the size stays, and the entry fetched
    // before the call shows the new time.
    record.addBuff({.buff_id = first->buffId, .time = 9});
    EXPECT_EQ(record.getBuffList().size(), shown);
    EXPECT_EQ(first->activeTime, 9);
    record.removeBuff(first->buffId);
    EXPECT_EQ(record.getBuffList().size(), shown - 1);
}

TEST_F(PlayerRecords, DeathAndTheSlowReviveWaitForTheirAnimations) {
    listen<Event::MainPlayerDead>([&](const auto& e) { heard.push_back(e.attackerName); });
    receive(SC_PLAYER_DEAD{});
    // The event is held back for more than 1 second and at most 1.2. The message names no
    // attacker, and the name then comes out as two spaces.
    advance(1s);
    EXPECT_TRUE(heard.empty());
    advance(0.2s);
    EXPECT_THAT(heard, testing::ElementsAre("  "));

    // The player stops being dead for the server at once, but the life points stay at 0 until the
    // animation is over. Code that reads both in between sees an alive player with hp 0.
    receive(SC_PLAYER_RELIVE{.x = player.pos_x, .y = player.pos_y, .hp = 50, .relive_type = 2});
    EXPECT_FALSE(MainPlayData::get().serverIsDied);
    EXPECT_EQ(MainPlayData::get().hp, 0);
    advance(1.2s);
    EXPECT_EQ(MainPlayData::get().hp, 50);
}

TEST_F(PlayerRecords, ThePetUsesItsHighestReadySkill) {
    MainPetData& pet = MainPetData::get();
    // 987654 is the highest number but no usable skill, so 2002 is the one to be picked.
    pet.updateSkillList({{2001, 1}, {2002, 1}, {987654, 1}});
    EXPECT_EQ(pet.getCurSkillId(), 2002);
    pet.setSkillCd(2001);
    advance(0.5s);
    pet.setSkillCd(2002);
    EXPECT_EQ(pet.getCurSkillId(), std::nullopt);
    // Skill 2001 has then rested for 500 + cd - 400 milliseconds, 100 more than it needs, while
    // 2002 started half a second later. So 2001 is ready alone, until the other's wait is cleared
    // and the higher one is preferred again.
    advance(std::chrono::milliseconds(ConfigManager::getSkill(2001)->cd - 400));
    EXPECT_EQ(pet.getCurSkillId(), 2001);
    pet.clearSkillCd(2002);
    EXPECT_EQ(pet.getCurSkillId(), 2002);
}

TEST_F(PlayerRecords, VipAwardsAreCollectedInTheVipWindow) {
    // Level 4 with the awards of levels 1 to 3 already taken leaves one to collect, which is what
    // lights the red mark.
    receive(SC_VIP_INFO{.level = 4, .exp = 3200, .week_award_level = 4, .once_awards = {1, 2, 3}});
    EXPECT_TRUE(VipController::getModel().isRedOnFunc());
    VipController::get().openEnter();
    inspect<VipView>();
    click("btnOnce");
    // The answer repeats the level that the window asked for, so the test holds whichever award
    // the button picks.
    receive(SC_VIP_ONCE_AWARD{.level = lastSent<CS_VIP_ONCE_AWARD>().level});
    EXPECT_FALSE(VipController::getModel().isRedOnFunc());
}

TEST_F(PlayerRecords, TouchesAreBlockedUntilAFlownButtonHasPulsed) {
    const auto root = zel::WidgetManager::get().getRootWidget();
    const auto button = root->createChild("target", "Button", "round");
    button->setVisible(false);
    CommonUI::flyFuncIconToHud({100, 100}, button, {this, [&] { heard.push_back("done"); }}, {});
    // At 1.15 seconds the icon has landed: the hidden button is shown and is larger than its
    // normal size in mid-pulse, and the layer that takes the touches is still there. By 1.45
    // seconds the layer has gone and the callback has run exactly once.
    advance(1.15s);
    EXPECT_TRUE(button->isVisible());
    EXPECT_GT(button->getScaleX(), 1);
    EXPECT_TRUE(root->getDirectChild("flyFunBtnMaskLayer"));
    advance(0.3s);
    EXPECT_FALSE(root->getDirectChild("flyFunBtnMaskLayer"));
    EXPECT_EQ(heard.size(), 1U);
}

}  // namespace
