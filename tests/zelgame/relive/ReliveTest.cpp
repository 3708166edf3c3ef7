/*
 * Plays out a death from the server's message to the hero on his feet again. SC_PLAYER_DEAD opens
 * the revive window, its countdown or one of its buttons sends a CS_PLAYER_RELIVE, and
 * SC_PLAYER_RELIVE stands the hero up. The tests tell requests apart by relive_type: 0 goes back
 * to the birth point, 1 revives on the spot. The clock is moved by hand, so the time that the
 * helpers spend is part of the countdown that a test reads next.
 */
#include "protocol/WorldBossProtocol.h"
#include "support/InMeadow.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

class Relive : public InMeadow {
protected:
    // The server sends a moment, not a duration, so the wait is added to its clock; 0 means no
    // wait. The 1.2 seconds passed here count against the wait and the countdown.
    void die(int secondsToWait = 0, const std::string& killer = "苏晚晴") {
        receive(SC_PLAYER_DEAD{.attacker_id = "2",
                               .attacker_name = killer,
                               .relive_time = GameData::get().getServerTime() + secondsToWait});
        advance(1200ms);
    }

    // Lets 400 ms pass before it reads, so that a request sent shortly after a click or at a
    // countdown's end is in the list. It clears nothing.
    std::vector<int> requests() {
        advance(400ms);
        std::vector<int> types;
        for (const auto& request : sent<CS_PLAYER_RELIVE>()) types.push_back(request.relive_type);
        return types;
    }
};

TEST_F(Relive, TheCountdownAsksForTheBirthPointAndTheRevivalClosesTheWindow) {
    die();
    inspect<ReliveView>();
    EXPECT_EQ(widget<zel::RichLabel>("label_killtip").getPlainText(), "你被 苏晚晴 击败了");
    // 1.2 + 14 = 15.2 seconds after the death one second is still shown; the 4 seconds that follow
    // carry the count past its end.
    advance(14s);
    EXPECT_EQ(textOf("label_autorelive"), "1秒后回到出生点");
    advance(4s);
    // Comparing the whole list also proves that the countdown asks once: a repeated request would
    // give 0, 0.
    EXPECT_EQ(requests(), std::vector{0});
    EXPECT_TRUE(isOpen<ReliveView>());

    receive(SC_PLAYER_RELIVE{.x = 480, .y = 1800, .hp = 100});
    EXPECT_FALSE(isOpen<ReliveView>());
    EXPECT_EQ(hero().getPosition(), engine::Vec2(480, 1800));
    EXPECT_FALSE(hero().isDiedState());
}

// A story's conversation closes the windows under it, the revive window too; a player still down after it gets his
// window back, or nothing would ever stand him up.
TEST_F(Relive, AStoryThatClosedTheWindowOfADeadPlayerGivesItBackAtItsEnd) {
    constexpr int STORY_OF_TWO_CONVERSATIONS = 11;
    die();
    DramaModel& stories = DramaController::getModel();
    stories.execDramaGroupById(STORY_OF_TWO_CONVERSATIONS);
    step();
    // Without this the last checks would pass for a window that had stayed open all along.
    ASSERT_FALSE(isOpen<ReliveView>());
    stories.skipCurrentDrama();
    step();
    EXPECT_TRUE(isOpen<ReliveView>());
    EXPECT_TRUE(textOf("label_autorelive").ends_with("秒后回到出生点"));
}

TEST_F(Relive, AKillersNameIsShownAsWrittenInsideTheColouredLineAndABlankOneNamesNobody) {
    const struct {
        std::string killer;
        std::string line;
    } cases[] = {
        {"<br/>苏晚晴", "你被 <br/>苏晚晴 击败了"},
        // A death by no hand: the name comes empty, or as the two spaces that stand for none.
        {"", "你被击败了"},
        {"  ", "你被击败了"},
    };
    for (const auto& [killer, line] : cases) {
        SCOPED_TRACE(killer);
        die(0, killer);
        EXPECT_EQ(widget<zel::RichLabel>("label_killtip").getPlainText(), line);
        // Each case needs a window opened anew, since the line is written for the death that opens
        // it.
        close<ReliveView>();
    }
}

TEST_F(Relive, WithoutAPotionRevivingHereTakesGold) {
    die();
    click("btn_relivenow");
    click("btn_sure");
    EXPECT_TRUE(showsText("元宝不足"));
    // The prompt about the gold has to go before the revive window's button can be tried again.
    // Nothing may have been sent for the refused attempt.
    click("btnCancel");
    EXPECT_TRUE(requests().empty());

    MainPlayData::get().gold = 10;
    click("btn_relivenow");
    click("btn_sure");
    EXPECT_EQ(requests(), std::vector{1});
    EXPECT_FALSE(isOpen<ReliveView>());
}

TEST_F(Relive, AWaitLocksBothButtons) {
    constexpr int DEATHS_BEFORE = 2;
    turnFieldInto(BattleConsts::MAP_TYPE_BOSS);
    // The deaths on the boss's map in this period, as the server counts them.
    receive(SC_WORLD_BOSS_INFO{.activity_id = PlayHallDefine::ActivityIdList::WorldBoss1,
                               .boss_tid = 570110,
                               .is_live = 1,
                               .hp = 600,
                               .max_hp = 1000,
                               .die_count = DEATHS_BEFORE});
    // Of the 5 seconds to wait, die() uses 1.2; the 4 seconds further down end the wait at 5.2,
    // when the full 15 are still to count.
    die(5);
    EXPECT_EQ(textOf("wtDeath/labDeathAccount"), std::to_string(DEATHS_BEFORE));
    inspect<ReliveView>("waiting");
    for (const char* button : {"btn_relivepoint", "btn_relivenow"}) {
        EXPECT_FALSE(widget(button).isEnabled()) << button;
        EXPECT_TRUE(widget(button).isGrayEnabled()) << button << " looks as if it could be pressed";
    }
    advance(4s);
    EXPECT_EQ(textOf("label_autorelive"), "15秒后回到出生点")
        << "the count to the birth point follows the wait at once";
    click("btn_relivepoint");
    EXPECT_EQ(requests(), std::vector{0});
}

TEST_F(Relive, TheMiddlePointWithoutTheTotemLeavesTheWindowAndItsCountdown) {
    // On this map the same button asks for the middle point, which needs the totem. The refusal
    // sends nothing, so the only request is the countdown's own, of type 0.
    turnFieldInto(BattleConsts::MAP_TYPE_AREA_WAR);
    die();
    click("btn_relivenow");
    EXPECT_TRUE(isTold("图腾未占领"));
    advance(15s);
    EXPECT_EQ(requests(), std::vector{0});
}

TEST_F(Relive, TheWarsGreyHereButtonAndItsTotemLineLastOnlyWhileTheyHold) {
    turnFieldInto(BattleConsts::MAP_TYPE_AREA_WAR);
    die(5);
    advance(5s);
    EXPECT_EQ(widget<zel::RichLabel>("labelCost").getPlainText(), "需要 : 复活药 0/1")
        << "the count after a wait writes the potion's cost";
    EXPECT_TRUE(widget("btn_relivenow").isGrayEnabled());
    inspect<ReliveView>("territoryWar");
    // Ends the first death, so that the second one shows whether the grey button and the changed
    // texts were reset.
    receive(SC_PLAYER_RELIVE{.x = 480, .y = 1800, .hp = 100});

    turnFieldInto(BattleConsts::MAP_TYPE_NORMAL);
    die();
    EXPECT_FALSE(widget("btn_relivenow").isGrayEnabled()) << "a window opened again outside the war";
    EXPECT_EQ(textOf("btn_relivenow"), "原地复活");
}

TEST_F(Relive, TheSettingRevivesWithoutAWindow) {
    ModelManager::getModel<SettingModel>().setValue(SettingDefine::AutoTP, true);
    die();
    EXPECT_FALSE(isOpen<ReliveView>());
    EXPECT_EQ(requests(), std::vector{0});
}

}  // namespace
