#include <set>

#include <fmt/format.h>

#include "devserver/topics/bossFamily/BossFamily.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/BattleProtocol.h"
#include "protocol/BossFamilyProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyNoticeView.h"
#include "zelgame/bossFamily/view/BossFamilyResultView.h"
#include "zelgame/bossFamily/view/BossFamilyView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"

namespace {

using namespace std::chrono_literals;

constexpr int FIRST_FLOOR = 5312;
constexpr int NEAR_BOSS = 540116;  // the common boss nearest the entrance
constexpr int BOSS_STRIKE = 1;
/// Pixels: beyond any skill's reach, and within a strike of one's mark.
constexpr float FAR_AWAY = 1000, NEAR = 200;
constexpr engine::Vec2 FLOOR_ENTRANCE{1400, 306};

class BossFamilyPlay : public AgainstServer {
protected:
    BossFamilyPlay() : AgainstServer(Link::Sockets) {}

    static BossFamilyModel& model() { return BossFamilyController::getModel(); }

    /// The boss as the client's scene has it; empty while it is out of view.
    static Ptr<BaseSo> bossInView(int tid) { return SceneController::getMonsterSoByConfigId(tid); }

    /// One road pictures the window on its way in.
    void enterFirstFloor(bool pictured = false) {
        gm("level 45");
        gm("bosstimes 3");
        advanceUntil([] { return MainPlayData::get().level == 45; });
        BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
        advanceUntil([] { return game().ui().isOpened<BossFamilyView>(); });
        if (pictured) inspect<BossFamilyView>("live");
        click("btnGoToPlay");
        advanceUntil([] { return MapTypeUtil::isInBossFamily() && SceneController::getMainPlayerSo(); });
        advanceUntil([] { return model().getBossList().size() == 18U; });
    }
    /// The rival comes onto the first floor and strikes the boss near the entrance, which makes him its owner; gives
    /// the boss's id.
    std::string rivalTakesTheNearBoss(RawPlayer& rival) {
        BossFamilyController::get().goToBoss(NEAR_BOSS);
        advanceUntil([] { return static_cast<bool>(bossInView(NEAR_BOSS)); });
        rival.send(CS_MAP_ENTER{});
        rival.gm("level 45");
        advance(0.2s);
        rival.gm("bossfloor 1");
        advance(0.2s);
        rival.send(CS_MAP_ENTER{});
        advance(0.2s);
        const std::string bossId = bossInView(NEAR_BOSS)->getVo()->getId();
        stepBeside(rival, *server.topic<dev::World>().find(bossId));
        rival.send(CS_BATTLE_SKILL{.skill_id = BOSS_STRIKE, .target_ids = {bossId}});
        advanceUntil([&rival] {
            const auto owner = model().getOwner(NEAR_BOSS);
            return owner && owner->award_owner_name == rival.name();
        });
        return bossId;
    }
};

TEST_F(BossFamilyPlay, AnotherPlayersStrikeMakesHimTheOwnerWhomTheGrabAttacksAndAKillPaysTheOwner) {
    enterFirstFloor(true);
    EXPECT_EQ(MainPlayData::get().mapId, FIRST_FLOOR);
    RawPlayer rival(server, "rival");
    const std::string bossId = rivalTakesTheNearBoss(rival);

    // Once the floor has loaded too, which comes after its first monsters came into view.
    untilThePlayerStandsOnTheMap();
    SceneController::getMainPlayerSo()->setTargetID(bossId);
    step();
    EXPECT_TRUE(BossFamilyController::get().isGrabBossBtn()) << "another player owns the target's award";
    EXPECT_TRUE(isVisible("btnGrabBoss"));
    inspect<HudView>("grab boss");

    // The grab goes for the owner, also far across the floor.
    const auto hero = [] { return SceneController::getMainPlayerSo(); };
    advanceUntil([&] { return hero()->getStatesConsts() == States::Idle; });
    const engine::Vec2 owner = FLOOR_ENTRANCE;
    rival.send(CS_MAP_PLAYERMOVE{.path_list = {{toInt(owner.x), toInt(owner.y)}}});
    stepTo(rival, owner);
    advanceUntil([&] { return SceneController::getActorSo(rival.id())->getPosition().distance(owner) < 1; });
    ASSERT_GT(hero()->getPosition().distance(owner), FAR_AWAY);
    click("btnGrabBoss");
    advanceUntil([&] { return hero()->getPosition().distance(owner) < NEAR; });
    EXPECT_EQ(hero()->getTargetID(), rival.id());

    gm("bosskill 540116");
    advanceUntil([] { return !model().isBossAlive(NEAR_BOSS) && model().getBoss(NEAR_BOSS); });
    advanceUntil([] { return model().getTimes() == 2; });
    EXPECT_FALSE(model().getAllKillBoss().empty());
    advanceUntil([] { return game().ui().isOpened<BossFamilyResultView>(); });
    // The warning of a weaker boss met on the way has passed: over the drops it would seem to deny them.
    letMessagesPass();
    inspect<BossFamilyResultView>("live");
    EXPECT_GT(model().getBoss(NEAR_BOSS)->refresh_time, 0) << "its tomb counts down to its return";
}

// An owner who leaves the floor owns none of its bosses: the floor sees the boss without an owner, and his own map
// hears that he owns nothing, so that his head loses the owner's mark.
TEST_F(BossFamilyPlay, AnOwnerWhoLeavesTheFloorOwnsNoneOfItsBossesAndLosesHisMark) {
    enterFirstFloor();
    RawPlayer rival(server, "rival");
    rivalTakesTheNearBoss(rival);
    rival.send(CS_LEAVE_BOSS_FAMILY{});
    advance(0.2s);
    rival.send(CS_MAP_ENTER{});
    advanceUntil([] {
        const auto owner = model().getOwner(NEAR_BOSS);
        return owner && owner->award_owner_name.empty();
    });
    advanceUntil([&rival] {
        const auto updates = rival.received<SC_BOSS_FAMILY_AWARD_OWNER_UPDATE>();
        return !updates.empty() && updates.back().player_id == rival.id() && updates.back().boss_list.empty();
    });
}

// Entered from the guild's home, the floor's way out leads back to where the player entered the home, not onto a
// home of nobody's without a way out.
TEST_F(BossFamilyPlay, FromTheGuildsHomeTheFloorsWayOutLeadsBackToWhereTheHomeWasEntered) {
    gm("guildjoin 1 1");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    const int village = MainPlayData::get().mapId;
    GuildController::get().sendGuildEntermap();
    advanceUntil([] { return MapTypeUtil::isInGuildHome() && !game().ui().isOpened("LoadingView"); });
    enterFirstFloor();
    BossFamilyController::get().sendLeaveBossFamily();
    advanceUntil([] {
        return !MapTypeUtil::isInBossFamily() && SceneController::getMainPlayerSo() &&
               !game().ui().isOpened("LoadingView");
    });
    EXPECT_FALSE(MapTypeUtil::isInGuildHome());
    EXPECT_EQ(MainPlayData::get().mapId, village);
}

// The trace marks a common boss far below the player's level as one that gives him no loot: killing it pays nothing
// and leaves his counts of the day as they were.
TEST_F(BossFamilyPlay, ACommonBossFarBelowThePlayersLevelPaysNothingAndTakesNoCount) {
    enterFirstFloor();
    gm("level 300");
    advanceUntil([] { return MainPlayData::get().level == 300; });
    gm("bosskill 540116");
    advanceUntil([] { return !model().isBossAlive(NEAR_BOSS) && model().getBoss(NEAR_BOSS); });
    advance(1s);
    EXPECT_EQ(model().getTimes(), 3);
    EXPECT_TRUE(model().getAllKillBoss().empty());
    EXPECT_FALSE(game().ui().isOpened<BossFamilyResultView>());
}

// Beside its common drops a kill may pay one that the boss's drop panel shows the killer: of his own sex only.
TEST_F(BossFamilyPlay, AKillsRareDropIsOneOfTheKillersSex) {
    constexpr int SEXED_BOSS = 540113;
    constexpr int KILLS = 12;
    struct Killer {
        int sex;
        int own;
        int other;
    };
    for (const auto& [sex, own, other] : {Killer{1, 10020004, 10030004}, Killer{2, 10030004, 10020004}}) {
        SCOPED_TRACE(sex);
        const std::string name = fmt::format("hunt{}", sex);
        RawPlayer killer(server, name, RawPlayer::Unmade{});
        killer.makeCharacter(sex);
        killer.send(CS_MAP_ENTER{});
        killer.gm("level 45");
        killer.gm("bossfloor 1");
        killer.send(CS_MAP_ENTER{});
        std::set<int> paid;
        for (int kill = 0; kill < KILLS; ++kill) {
            killer.gm("bosstimes 5");
            killer.gm(fmt::format("bosskill {}", SEXED_BOSS));
            advance(0.2s);
            killer.gm("clock 4");  // past the boss's return
            advance(0.2s);
        }
        for (const SC_KILL_BOSS_AWARD& award : killer.received<SC_KILL_BOSS_AWARD>()) {
            for (const BossDropItem& item : award.award.items) paid.insert(item.tid);
        }
        EXPECT_TRUE(paid.contains(own));
        EXPECT_FALSE(paid.contains(other));
    }
}

// From the boss family page a player buys award stamina through its dialog, follows the selected boss through its
// confirmation, goes to it from the follow list, and a second tap stops following.
TEST_F(BossFamilyPlay, ThePageBuysStaminaAndFollowsTheSelectedBossWhomTheFollowListGoesTo) {
    gm("level 45");
    gm("vip 8");
    gm("gold 1000");
    gm("bosstimes 3");
    advanceUntil([] { return MainPlayData::get().level == 45; });
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
    advanceUntil([] { return game().ui().isOpened<BossFamilyView>(); });
    advance(0.5s);

    click("btnAddTimes");
    advance(0.2s);
    click("btn_sure");
    advanceUntil([] { return model().getTimes() == 4; });
    EXPECT_EQ(model().getBuyTimes(), 1);
    EXPECT_EQ(server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_GOLD), 1000 - 50);

    click("widgetCheckbox");
    advance(0.2s);
    click("btn_sure");
    advanceUntil([] { return model().getFollowBossList().size() == 1U; });
    EXPECT_TRUE(isVisible("widgetCheckbox/check"));
    const int followed = model().getFollowBossList().front();
    click("btnAttentionList");
    advanceUntil([] { return game().ui().isOpened("BossFamilyFollowView"); });
    EXPECT_FALSE(isVisible("wtNothing"));
    // Its go button takes the player onto the boss's floor and walks him to it.
    click("btnGo");
    advanceUntil([] {
        return MapTypeUtil::isInBossFamily() && SceneController::getMainPlayerSo() &&
               !game().ui().isOpened("LoadingView");
    });
    advanceUntil([followed] {
        constexpr float BESIDE = 150;
        const auto boss = bossInView(followed);
        return boss && boss->getPosition().distance(SceneController::getMainPlayerSo()->getPosition()) < BESIDE;
    });
    EXPECT_FALSE(game().ui().isOpened("BossFamilyFollowView"));
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
    advanceUntil([] { return game().ui().isOpened<BossFamilyView>(); });
    advance(0.5s);
    click("widgetCheckbox");
    advanceUntil([] { return model().getFollowBossList().empty(); });
    EXPECT_FALSE(model().isFollowed(followed));
    EXPECT_FALSE(isVisible("widgetCheckbox/check"));
}

// The trace panel's drop button lists the player's kills with what each paid, and marks the kills he made himself
// with their time of day; the red point goes out once he has looked.
TEST_F(BossFamilyPlay, TheTracesDropButtonListsTheKillsAndWhatTheyPaid) {
    enterFirstFloor();
    advanceUntil([] { return game().ui().isOpened("BossFamilyTraceView"); });
    gm("bosskill 540116");
    advanceUntil([] { return !model().getAllKillBoss().empty(); });
    advance(0.2s);
    EXPECT_TRUE(isVisible("wtRedDot"));
    click("btnViewDrop");
    advanceUntil([] { return game().ui().isOpened("BossFamilyTotalGift"); });
    EXPECT_FALSE(isVisible("wtNothing"));
    EXPECT_NE(textOf("lvBoss/0/labInfo"), "拾取") << "his own kill shows its time";
    EXPECT_TRUE(isVisible("lvBoss/0/lvGift"));
    game().ui().close("BossFamilyTotalGift");
    advance(0.2s);
    EXPECT_FALSE(isVisible("wtRedDot"));
}

// Confirming a purchase of stamina without the gold for it opens the gold-short offer, as every gold purchase does,
// and asks the server for nothing.
TEST_F(BossFamilyPlay, BuyingStaminaWithTooLittleGoldOffersTheWayToGold) {
    gm("level 45");
    gm("vip 8");
    advanceUntil([] { return MainPlayData::get().level == 45; });
    ASSERT_EQ(server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_GOLD), 0);
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
    advanceUntil([] { return game().ui().isOpened<BossFamilyView>(); });
    advance(0.5s);
    const int times = model().getTimes();
    click("btnAddTimes");
    advance(0.2s);
    click("btn_sure");
    advanceUntil([] { return game().ui().isOpened<TipGoldNoEnoughView>(); });
    advance(0.5s);
    EXPECT_EQ(model().getBuyTimes(), 0);
    EXPECT_EQ(model().getTimes(), times);
}

// Before its function opens a player neither buys award stamina, which costs gold, nor follows a boss.
TEST_F(BossFamilyPlay, StaminaIsNotBoughtNorABossFollowedBeforeTheBossFamilyOpens) {
    RawPlayer early(server, "early");  // of level 30, below the boss family's 33
    early.gm("vip 8");
    early.gm("gold 1000");
    advance(0.2s);
    const auto goldOf = [this, &early] {
        return server.topic<dev::Players>().get(early.character(), AttributeConsts::UPDATE_GOLD);
    };
    const std::int64_t gold = goldOf();
    early.send(CS_BUY_AWARD_PHYSICAL{});
    early.send(CS_FOLLOW_BOSS{.tid = NEAR_BOSS, .operation = 1});
    advance(0.2s);
    EXPECT_EQ(goldOf(), gold);
    EXPECT_TRUE(early.received<SC_BUY_AWARD_PHYSICAL>().empty());
    EXPECT_TRUE(early.received<SC_FOLLOW_BOSS>().empty());

    early.gm("level 45");
    early.send(CS_BUY_AWARD_PHYSICAL{});
    early.send(CS_FOLLOW_BOSS{.tid = NEAR_BOSS, .operation = 7});
    advance(0.2s);
    EXPECT_LT(goldOf(), gold) << "at its level the purchase is made";
    EXPECT_EQ(early.received<SC_BUY_AWARD_PHYSICAL>().size(), 1U);
    EXPECT_TRUE(early.received<SC_FOLLOW_BOSS>().empty()) << "an operation that is neither follow nor cancel";
}

// A followed boss that was killed gives notice a little before it comes back; at its return the follow list takes
// over, its row lit.
TEST_F(BossFamilyPlay, AFollowedBossGivesNoticeBeforeItsReturnAndTheFollowListTakesOverAtIt) {
    enterFirstFloor();
    BossFamilyController::get().sendFollowBossTid(NEAR_BOSS, BossFamilyConst::FollowType::Follow);
    advanceUntil([] { return model().isFollowed(NEAR_BOSS); });
    gm("bosskill 540116");
    advanceUntil([] { return !model().isBossAlive(NEAR_BOSS) && model().getBoss(NEAR_BOSS); });
    gm("clock 2");  // a minute before its return
    advanceUntil([] { return game().ui().isOpened<BossFamilyNoticeView>(); });
    EXPECT_FALSE(model().isBossAlive(NEAR_BOSS));
    advanceUntil([] { return model().isBossAlive(NEAR_BOSS); });
    step();
    EXPECT_FALSE(game().ui().isOpened<BossFamilyNoticeView>());
    EXPECT_TRUE(game().ui().isOpened("BossFamilyFollowView"));
}

// A boss that falls while the connection is cut is down on the boss page when the client is back, off the floors too.
TEST_F(BossFamilyPlay, AResumeBringsTheBossThatFellDuringTheCut) {
    advanceUntil([] { return model().isBossAlive(NEAR_BOSS); });
    RawPlayer rival(server, "rival");
    dev::Character& character = *session().character;
    cutConnection();
    advanceUntil([&] { return !server.playerOf(character.id()); });
    server.topic<dev::BossFamily>().killFor(rival.session(), NEAR_BOSS);
    advanceUntil([this] { return isInGame(); });
    advanceUntil([] { return !model().isBossAlive(NEAR_BOSS); });
}

}  // namespace
