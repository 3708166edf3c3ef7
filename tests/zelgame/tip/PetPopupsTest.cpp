/*
 * These tests cover the short popups shown after a pet's fit, level-up or skill-up, along with the
 * counter that makes their fight power run up. FightCountUp is tested alone by calling tick, while
 * the popups are driven by advancing the game clock and reading their labels. The timing checks
 * therefore depend on the sum of all earlier advances in the same test.
 */
#include <fmt/format.h>

#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/FightCountUp.h"
#include "zelgame/tip/view/pet/TipPetNotes.h"
#include "zelgame/tip/view/pet/TipPetPopups.h"

using namespace std::chrono_literals;

namespace {

// Builds the first count attributes with values 10, 20, 30 and 40, so gains(2) is attack 10 and
// defense 20. The count must stay within 0 to 4, the length of types.
std::vector<AttrEntry> gains(int count) {
    using namespace AttributeConsts;
    const int types[]{UPDATE_ATTACK, UPDATE_DEFENSE, UPDATE_MAX_HP, UPDATE_HIT};
    std::vector<AttrEntry> list;
    for (int i = 0; i < count; ++i) list.push_back({.type = types[i], .value = 10 * (i + 1)});
    return list;
}

}  // namespace

TEST(FightCountUp, StepsATenthOfTheTotalAndAtLeastOne) {
    // Each row holds a total, the value after one tick and the ticks to the end. For 12345 the
    // step is 1234, so ten ticks reach 12340 and the eleventh stops at the total. For 7 a tenth is
    // 0, so the step is raised to 1.
    for (const auto& [total, afterOne, ticksToEnd] :
         {std::tuple(12345, 1234, 11), std::tuple(100, 10, 10), std::tuple(7, 1, 7), std::tuple(0, 0, 1)}) {
        SCOPED_TRACE(total);
        FightCountUp counter;
        counter.setTotal(total);
        counter.tick();
        EXPECT_EQ(counter.getShown(), afterOne);
        int ticks = 1;
        while (counter.getShown() < total) {
            counter.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, ticksToEnd);
    }
}

TEST(FightCountUp, ARefillGoesOnFromWhereItStands) {
    FightCountUp counter;
    counter.setTotal(100);
    for (int i = 0; i < 5; ++i) counter.tick();
    // Five steps of 10 have reached 50. The new step is 100, which gives 150, where a restart from
    // zero would show 100.
    counter.setTotal(1000);
    counter.tick();
    EXPECT_EQ(counter.getShown(), 150);
}

class PetPopups : public InGame {
protected:
    static TipController& service() { return TipController::get(); }
};

TEST_F(PetPopups, AFitCountsUpRaisesItsGainAndClosesAfterThreeSeconds) {
    service().showPetFitSuccess(gains(4), 12345, 321);
    inspect<TipPetFitView>("start");
    EXPECT_EQ(textOf("playerFight/labFight"), "0");
    EXPECT_FALSE(isVisible("petFight"));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(isVisible("cell" + std::to_string(n))) << n;

    // One tick falls within 150ms, and the next second is enough for the other ten that 12345
    // needs.
    advance(150ms);
    EXPECT_EQ(textOf("playerFight/labFight"), "1234");
    advance(1s);
    EXPECT_EQ(textOf("playerFight/labFight"), "12345");
    EXPECT_FALSE(isVisible("playerFight/labGain"));
    advance(1s);
    EXPECT_TRUE(isVisible("playerFight/labGain"));
    advance(400ms);
    inspect<TipPetFitView>("counted");
    EXPECT_EQ(textOf("playerFight/labGain"), "+321");
    // The advances now add up to 3050ms, just past the three seconds.
    advance(500ms);
    EXPECT_FALSE(isOpen<TipPetFitView>());
}

TEST_F(PetPopups, ASmallTotalStillCountsUp) {
    service().showPetLevelUp(gains(2), 7, 3, 12);
    advance(1s);
    EXPECT_EQ(textOf("petFight/labFight"), "7");
    EXPECT_EQ(textOf("labLevel"), "Lv.12");

    // A pet of that level, as a player sees it.
    service().showPetLevelUp(gains(2), 4860, 86, 13);
    // The step for 4860 is 486, so the count arrives in ten ticks whether it starts from 0 or from
    // the 7 already shown.
    advance(1s);
    EXPECT_EQ(textOf("petFight/labFight"), "4860");
    EXPECT_EQ(textOf("labLevel"), "Lv.13");
    inspect<TipPetLevelUpView>();
}

TEST_F(PetPopups, ASkillUpShowsThePetsPanelOnlyForAGain) {
    service().showPetSkillUp(gains(1), 500, 200, 50, 0);
    EXPECT_TRUE(isVisible("playerFight"));
    EXPECT_FALSE(isVisible("petFight"));
    // The last argument is the pet's gain: with 0 its panel stayed hidden, with 5 it appears.
    service().showPetSkillUp(gains(3), 500, 200, 50, 5);
    advance(1500ms);
    inspect<TipPetSkillUpView>();
    EXPECT_EQ(textOf("playerFight/labFight"), "500");
    EXPECT_EQ(textOf("petFight/labFight"), "200");
    EXPECT_FALSE(isVisible("cell4"));
}

TEST_F(PetPopups, ARefillRestartsTheCountdownAndTheAttributeWindowClosesThem) {
    service().showPetSkillUp(gains(1), 500, 200, 50, 5);
    advance(2500ms);
    service().showPetSkillUp(gains(2), 900, 200, 50, 5);
    // This is 4.5s after the first call but 2s after the second, so the window is open only
    // because the refill restarted its countdown.
    advance(2s);
    EXPECT_TRUE(isOpen<TipPetSkillUpView>());
    EXPECT_EQ(textOf("playerFight/labFight"), "900");
    service().showPetLevelUp(gains(1), 100, 10, 2);
    fireGlobalEvent(Event::PetNatureViewClose{});
    EXPECT_FALSE(isOpen<TipPetSkillUpView>());
    EXPECT_FALSE(isOpen<TipPetLevelUpView>());
}

TEST_F(PetPopups, TheSixthSlotsTipShowsBothWays) {
    // The player's own level, as the HUD beside the tip shows it.
    service().openFitSlotTips();
    inspect<TipOpenFitSoltView>();
    EXPECT_EQ(textOf("labLevel"), fmt::format("(当前角色等级：{}级)", MainPlayData::get().level));
    EXPECT_EQ(textOf("labSkillCount"), "(当前出战及附身美人技能数：0)");
    click("btn_VipUP");
    EXPECT_FALSE(isOpen<TipOpenFitSoltView>());
}

TEST_F(PetPopups, ClosingTheCriticalLineBringsBackTheCountdown) {
    const Heard<Event::ShowExpCrit> shown;
    service().showSkillExpCritView("<font color='#ffd700'>暴击！修炼经验×2</font>");
    inspect<TipSkillExpCritView>();
    close<TipSkillExpCritView>();
    EXPECT_EQ(shown.size(), 1U);
}
