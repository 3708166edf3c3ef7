/*
 * Checks the soul refining page and its popups by telling the client whole soul states and reading
 * what it draws. A click sends CS_SOUL_UPGRADE for a star and for a step up alike, and the next
 * call of reach plays the server's answer. Popups and power gains come from the difference between
 * the old state and the new, so the order of the reach calls matters.
 */
#include "Growing.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/character/view/growth/SoulPopups.h"
#include "zelgame/character/view/growth/SoulRefineView.h"

namespace {

class SoulRefining : public Growing {
protected:
    // Steps are numbered from 1000 and a step has ten stars. Fight is a total, so windows derive a
    // gain from two calls.
    void reach(int step, int stars, std::int64_t fight = 1200) {
        receive(SC_SOUL_DATA{step, stars, fight, {{201, 340}, {205, 6800}, {208, 150}, {232, 2}}, {{209, 250}}});
    }
    void openPage() { openTab(CharacterDefine::ViewIndex::SoulRefine); }
    void swipe(float distance) {
        const engine::Vec2 center = widget("spTotem").getScreenCenter();
        drag(center, center + engine::Vec2(distance, 0));
        advance(1s);
    }
};

TEST_F(SoulRefining, AStarIsLitOnlyWithItsMaterial) {
    reach(1001, 3);
    openPage();
    // Rates are told in ten-thousandths: 150 reads 1.5% and 250 reads 2.5%.
    EXPECT_EQ(textOf("attr9/labValue"), "1.5%");
    EXPECT_EQ(textOf("attr12/labValue"), "2.5%");
    inspect<SoulRefineView>();
    click("btnBuild");
    advance(0.5s);
    EXPECT_TRUE(showsText("无法炼魂"));
    EXPECT_TRUE(sent<CS_SOUL_UPGRADE>().empty());
    tap({5, 5});

    hold(CharacterDefine::SoulMaterialTid, 99);
    // The price after the slash comes from the configuration, so the test leaves it open.
    EXPECT_THAT(textOf("costCount"), testing::StartsWith("99/"));
    click("btnBuild");
    EXPECT_EQ(sent<CS_SOUL_UPGRADE>().size(), 1U);
    reach(1001, 4, 1300);
    advance(2s);
    EXPECT_EQ(textOf("powerNum"), "1300");
}

TEST_F(SoulRefining, SwipesShowEarlierStepsAndStarsTellTheirState) {
    reach(1001, 1);
    openPage();
    const engine::Vec2 home = widget("spTotem").getScreenCenter();
    click("soulball3");
    // With one star lit, star 3 is dark and star 2 before it is dark too, so the tip names both
    // reasons.
    EXPECT_THAT(textOf("labContent"), testing::AllOf(testing::HasSubstr("未激活"), testing::HasSubstr("前置星")));
    inspect<TipSoulAttributeView>();
    tap({5, 5});

    // Starting at the second step, -200 finds no later step and 100 is too short to turn. 400
    // turns back to the first step, where 200 finds nothing earlier. The totem must return to its
    // place after all four.
    for (const auto& [distance, level] : {std::pair{-200, "二"}, {100, "二"}, {400, "一"}, {200, "一"}}) {
        swipe(static_cast<float>(distance));
        EXPECT_THAT(textOf("labStep"), testing::StartsWith(level)) << distance;
        EXPECT_NEAR(widget("spTotem").getScreenCenter().x, home.x, 0.5);
    }
    click("soulball3");
    EXPECT_THAT(textOf("labContent"), testing::HasSubstr("已激活"));
}

TEST_F(SoulRefining, TenStarsLeadToTheStepUpTheTowerOrTheEnd) {
    reach(1000, 10);
    openPage();
    click("btnStepUp");
    click("btnStepUp");
    EXPECT_EQ(sent<CS_SOUL_UPGRADE>().size(), 1U) << "a second would light the next step's first star";
    reach(1001, 0, 1500);
    advance(3s);
    // The new total less the old: 1500 - 1200.
    EXPECT_EQ(textOf("powerAdd"), "300");
    inspect<SoulLevelUpView>();
    click("Panel/close");

    // From the last step but one the way up leads through the tower, so the challenge button
    // appears in place of an upgrade.
    reach(SoulState::getSoulMaxStepIndex() - 1, 10);
    EXPECT_TRUE(isVisible("btnChallenge"));
    reach(SoulState::getSoulMaxStepIndex(), 0);
    EXPECT_TRUE(isVisible("imgTop"));
    click("Panel/close");
    EXPECT_TRUE(isVisible("labTop"));
    EXPECT_FALSE(isVisible("labAdd"));
}

// The server tells the whole state again at a resume with data and after a rename: a soul refined to its end long ago
// is no completion.
TEST_F(SoulRefining, TheEndIsAnnouncedOnlyWhenItIsReached) {
    reach(SoulState::getSoulMaxStepIndex() - 1, 10);
    reach(SoulState::getSoulMaxStepIndex(), 0, 9000);
    ASSERT_TRUE(isOpen<SoulLevelUpView>());
    close<SoulLevelUpView>();
    // The same state once more: no step is gained, so no window may open.
    reach(SoulState::getSoulMaxStepIndex(), 0, 9000);
    EXPECT_FALSE(isOpen<SoulLevelUpView>());
}

}  // namespace
