/*
 * Plays the fly-up tab against a scripted server and checks the state machine, the attribute
 * totals, the requests sent and the texts shown. Progress comes in by SC_FLYUP_PANEL and
 * SC_FLYUP_UPGRADE and lands in the FlyupVo of the character model, while level and experience are
 * read from MainPlayData, so a test that needs a certain state prepares both. Clicks then send
 * requests, which wait until the test hands in an answer; time passes through advance, so pending
 * steps and popups need it before they can be checked.
 */
#include "Growing.h"
#include "core/utils/Lang.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/ShopProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/flyup_upgrade_data.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/character/view/growth/FlyupResults.h"
#include "zelgame/character/view/growth/FlyupView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

class Flyup : public Growing {
protected:
    using State = FlyupDefine::FLYUP_STATE;
    // The shop's item_id is text, so the goods in the buying tests repeat this id as a string; the
    // two must stay equal.
    static constexpr int STONE = 2610001;

    // Level 120 lies above the 109 that point 1 asks for, so the tests that keep it can upgrade
    // from the start.
    Flyup() { player.level = 120; }

    static FlyupVo& state() { return CharacterController::getModel().getFlyupVo(); }
    /// The points up to that id are full, and the next has that level, if any.
    void reach(int flyups, int fullPoints, std::optional<int> nextLevel = {}) {
        // Point ids run on across the stages, nine to a stage: reach(3, 27) fills three whole
        // stages, and reach(0, 1, 7) gives a full point 1 and a point 2 at level 7. Without
        // nextLevel the next point has no entry at all.
        SC_FLYUP_PANEL panel{.flyup_level = flyups};
        for (int id = 1; id <= fullPoints; ++id) {
            panel.points.push_back({id, ConfigManager::getFlyupPointCfg(id)->exp_times});
        }
        if (nextLevel) panel.points.push_back({fullPoints + 1, *nextLevel});
        receive(panel);
    }
    // The bar is fixed at 1000, so an exp of 1000 is a full bar and 999 is one short of it.
    static void setPlayer(int level, std::int64_t exp) {
        MainPlayData::get().level = level;
        MainPlayData::get().exp = exp;
        MainPlayData::get().maxExp = 1000;
    }
};

// Point 1 opens at level 109 and point 4 at 126, hence the pairs one level apart. With nine points
// full at level 199 the experience decides, and the current point stays 9. After a fly-up the
// count restarts at point 1 of the new stage, and three fly-ups are the end whatever the level.
TEST_F(Flyup, TheStateFollowsPointsLevelAndExperience) {
    const struct {
        int flyups, fullPoints, level, exp, point;
        State state;
    } cases[] = {
        {0, 0, 108, 0, 1, State::NOT_LEVEL_TO_UPGRADE},  {0, 0, 109, 0, 1, State::CAN_UPGRADE},
        {0, 3, 125, 0, 4, State::NOT_LEVEL_TO_UPGRADE},  {0, 3, 126, 0, 4, State::CAN_UPGRADE},
        {0, 9, 199, 1000, 9, State::NOT_LEVEL_TO_FLYUP}, {0, 9, 199, 999, 9, State::CAN_FLYUP},
        {1, 9, 199, 0, 1, State::NOT_LEVEL_TO_UPGRADE},  {3, 27, 199, 0, 1, State::MAX_FLYUP},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} points at level {}", row.fullPoints, row.level));
        // The vo lives in the shared model, so it is emptied to keep one row's points out of the
        // next.
        state() = {};
        setPlayer(row.level, row.exp);
        reach(row.flyups, row.fullPoints);
        EXPECT_EQ(state().getFlyupState(), row.state);
        EXPECT_EQ(state().getFlyupPointId().point, row.point);
        // Being able to upgrade a point raises no red dot here, where no stones were handed out;
        // being able to fly up does.
        EXPECT_EQ(state().isShowFlyupRed(), row.state == State::CAN_FLYUP);
    }
}

// Point 1 gives 40 of attribute 201 a level, so 280 at level 7. Level 8 fills it and adds its
// one-time bonus of 160, making 480, and 120 of attribute 203. The ids 9999 and -4 add nothing.
// The factor 0.2 comes on top of the total: 120 * 1.2 = 144.
TEST_F(Flyup, TotalsStartAtZeroCountAFullPointOnceAndSkipUnknownPoints) {
    receive(SC_FLYUP_PANEL{0, {{1, 7}, {9999, 3}, {-4, 1}}});
    EXPECT_EQ(state().getTargetAttrValue(201), 7 * 40);
    EXPECT_EQ(state().getTargetAttrValue(203), 0);
    receive(SC_FLYUP_UPGRADE{1, 8});
    EXPECT_EQ(state().getTargetAttrValue(201), 8 * 40 + 160);
    EXPECT_EQ(state().getTargetAttrValue(203), 120);
    EXPECT_EQ(state().calculatePlayerAllFlyupAttrList(0.2).at(203), 144);
}

TEST_F(Flyup, AutomaticUpgradeRunsUntilThePointIsFull) {
    reach(0, 1, 7);
    hold(STONE, 100);
    int level = 7;
    // Answers with one level more per request, so point 2 climbs to 8, 9 and 10 and is full after
    // three, long before the 100 stones or the five seconds run out.
    onRequest<CS_FLYUP_UPGRADE>(
        [&](const CS_FLYUP_UPGRADE& request) { receive(SC_FLYUP_UPGRADE{request.point_id, ++level}); });
    openTab(CharacterDefine::ViewIndex::Flyup);
    inspect<FlyupView>();
    click("btnAuto");
    advance(5s);
    EXPECT_EQ(sent<CS_FLYUP_UPGRADE>().size(), 3U);
    EXPECT_EQ(lastSent<CS_FLYUP_UPGRADE>().point_id, 2);
    inspect<FlyupUpgradeSuccessView>();
    tap({5, 5});
    EXPECT_TRUE(isVisible("btnAuto"));
    EXPECT_EQ(textOf("labProgress"), "0/120");
}

TEST_F(Flyup, StoppingOrClosingCancelsThePendingStep) {
    hold(STONE, 100);
    for (const bool closes : {false, true}) {
        clearSent();
        openTab(CharacterDefine::ViewIndex::Flyup);
        click("btnAuto");
        // The answer to the first request is what schedules the next one; stopping or closing has
        // to come after it, or there would be no pending step to cancel.
        receive(SC_FLYUP_UPGRADE{1, 1});
        click(closes ? "btn_close" : "btnStop");
        advance(2s);
        EXPECT_EQ(sent<CS_FLYUP_UPGRADE>().size(), 1U);
    }
}

TEST_F(Flyup, WithoutMaterialOnlyAutomaticBuyingSendsARequest) {
    // The shop sells the material for bound gold, which the player has.
    receive(SC_SHOP_DATA{{{.id = 1, .item_id = "2610001", .pay_type = ShopDefine::PayType::BindGold, .price = 1}}});
    MainPlayData::get().bindGold = 100;
    openTab(CharacterDefine::ViewIndex::Flyup);
    click("cbAutoBuy");
    click("btnUpgrade");
    EXPECT_EQ(lastSent<CS_FLYUP_UPGRADE>().auto_buy, 1);
    // The box is a toggle: this second click switches buying off again, so the missing stone now
    // stops the automatic run before it sends anything.
    click("cbAutoBuy");
    click("btnAuto");
    advance(0.5s);
    EXPECT_TRUE(showsText("无法修炼"));
    EXPECT_FALSE(isVisible("btnStop"));
    EXPECT_EQ(sent<CS_FLYUP_UPGRADE>().size(), 1U);
}

// Automatic buying that cannot make the stones up says why: the stone itself where no goods offers it, the gold where
// the goods ask more than the player holds. Nothing is sent.
TEST_F(Flyup, AnAutomaticBuyThatCannotBeMadeSaysWhy) {
    openTab(CharacterDefine::ViewIndex::Flyup);
    click("cbAutoBuy");
    click("btnUpgrade");
    EXPECT_TRUE(showsText("无法修炼")) << "no goods offers the stone";
    // Missing goods must not be reported as missing gold.
    EXPECT_FALSE(showsText(lang(text::NotEnoughGold)));

    receive(SC_SHOP_DATA{{{.id = 1, .item_id = "2610001", .pay_type = ShopDefine::PayType::Gold, .price = 1}}});
    click("btnUpgrade");
    advance(0.5s);
    EXPECT_TRUE(showsText(lang(text::NotEnoughGold)));
    EXPECT_TRUE(sent<CS_FLYUP_UPGRADE>().empty());
}

TEST_F(Flyup, FlyingUpShowsItsBonusAndStartsTheNextNinePoints) {
    setPlayer(199, 999);
    reach(0, 9);
    openTab(CharacterDefine::ViewIndex::Flyup);
    EXPECT_EQ(textOf("labBonus"), "+20%");
    inspect<FlyupView>("ready");
    // Kept to compare with the success window, which must show the same gain although the raised
    // fly-up count arrives before the answer to the break.
    const std::string preview = textOf("powerAdd");
    click("btnFly");
    click("btnFly");
    EXPECT_EQ(sent<CS_FLYUP_BREAK>().size(), 1U) << "one fly-up waits for its answer";
    // The error names the packet it refuses, which is how the waiting button learns that its
    // request is over.
    receive(SC_SYS_ERROR{.packet_id = CS_FLYUP_BREAK::ID, .text_id = text::FlyupNeedsLevel, .args = {"199"}});
    advance(3s);
    click("btnFly");
    EXPECT_EQ(sent<CS_FLYUP_BREAK>().size(), 2U) << "a refusal frees the button";
    // As the server flies him up: one fly-up more, and the new stage from its first level.
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_FLYUP_TIMES, 1}}});
    receive(SC_FLYUP_BREAK{1});
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_FLYUP_LEVEL, 1}}});
    advance(1s);
    EXPECT_EQ(textOf("powerAdd"), preview);
    inspect<FlyupSuccessView>();
    click("btnOk");
    EXPECT_EQ(textOf("wtBall1/labName"), "金刚一重");
    EXPECT_EQ(textOf("labPlayerLevel"), "金刚1级");

    // The stage's first point full, its second waits for the twentieth level of the stage.
    receive(SC_FLYUP_UPGRADE{10, ConfigManager::getFlyupPointCfg(10)->exp_times});
    // Id 10 is the first point of the second nine, so wtBall1 now stands for it and wtBall2 for id
    // 11.
    advance(0.5s);
    game().ui().close<FlyupUpgradeSuccessView>();
    advance(0.5s);
    inspect<FlyupView>("locked");
    click("wtBall2");
    advance(0.5s);
    EXPECT_TRUE(showsText("该境界金刚20级开启"));
}

}  // namespace
