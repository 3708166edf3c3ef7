#include <algorithm>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupSaves.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Shop.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/dress.h"
#include "schema/dup_stress2_config.h"
#include "schema/flyup_upgrade_data.h"
#include "schema/soul_data.h"
#include "texts/growth.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"

namespace {

class GrowingUp : public AgainstServer {
protected:
    void tapAndWait(std::string_view path) {
        click(path);
        advance(2s);
    }
};

TEST_F(GrowingUp, TheSoulAShieldAndAFlyupAreKeptByTheServer) {
    gm("flyup");
    gm("growth");
    advance(5s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::SoulRefine);
    advance(1s);
    tapAndWait("btnBuild");
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Flyup);
    advance(1s);
    tapAndWait("btnFly");
    tapAndWait("btnOk");
    tapAndWait("btnUpgrade");
    HolyShieldController::get().openEnter();
    advance(1s);
    tapAndWait("btnActivate");
    tapAndWait("btnClose");
    tapAndWait("btnUpGrade");

    returnToLogin();
    logIn("first");
    const CharacterModel& character = CharacterController::getModel();
    EXPECT_EQ(character.getCurSoulStarNum(), 1);
    EXPECT_EQ(character.getFlyupVo().getFlyupLevel(), 1);
    EXPECT_EQ(character.getFlyupVo().getFlyupPointLevelByPointId(1), 1);
    EXPECT_EQ(HolyShieldController::getModel().getShieldInfoById(1)->level, 2);
}

TEST_F(GrowingUp, ALevelJumpShowsTheExperienceAgainstTheNewLevelsMaximum) {
    gm("exp 5");
    advanceUntil([] { return MainPlayData::get().exp > 0; });
    const std::int64_t lowMaximum = MainPlayData::get().maxExp;
    gm("level 40");
    advanceUntil([] { return MainPlayData::get().level == 40; });
    advance(1s);
    const MainPlayData& player = MainPlayData::get();
    ASSERT_NE(player.maxExp, lowMaximum);
    EXPECT_EQ(textOf("exp"), fmt::format("{}/{}", player.exp, player.maxExp));
}

// A word typed onto the end of the last command is no number: the command runs not, and the console says why.
TEST_F(GrowingUp, ACommandWhoseArgumentIsNoNumberRunsNotAndSaysWhy) {
    gm("level 40");
    advanceUntil([] { return MainPlayData::get().level == 40; });
    gm("Level 100gold 10000");
    advanceUntil([] { return saidInSystemChannel("参数须为数字：100gold"); });
    EXPECT_EQ(MainPlayData::get().level, 40);
}

// A step whose ten stars are lit is completed only once the tower has been climbed to the step's floor, whatever the
// client asks.
TEST_F(GrowingUp, ASoulStepIsCompletedOnlyPastItsTowerFloor) {
    RawPlayer player(server, "tower");
    const auto& steps = conf(table::soul_data);
    const auto step = std::ranges::find_if(steps, [](const SoulDataRow& row) { return row.breach_limit > 0; });
    ASSERT_NE(step, steps.end());
    auto& soul = player.character().kept<SC_SOUL_DATA>();
    soul = {.step = step->id, .stars = CharacterDefine::SoulMaxStarNum};
    const auto climbTo = [&](int floor) {
        dev::DupSaves saves = server.topic<dev::Dungeons>().savesOf(player.character());
        for (const DupStress2ConfigRow& row : ConfigManager::getPressureConfig())
            if (row.index <= floor) saves.markCleared(row.id);
    };

    climbTo(step->breach_limit - 1);
    player.send(CS_SOUL_UPGRADE{});
    advance(0.1s);
    EXPECT_EQ(soul.step, step->id);
    EXPECT_EQ(soul.stars, CharacterDefine::SoulMaxStarNum);
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(refusals.empty());
    EXPECT_EQ(refusals.back().args, std::vector{std::to_string(step->breach_limit)});

    climbTo(step->breach_limit);
    player.send(CS_SOUL_UPGRADE{});
    advance(0.1s);
    EXPECT_EQ(soul.step, step->next_lv_id);
    EXPECT_EQ(soul.stars, 0);
}

// A fly-up point is paid for in full: what the bag lacks is bought only with automatic buying and only where the shop
// sells it, and a refused upgrade takes nothing.
TEST_F(GrowingUp, AFlyupPointIsPaidInFullOrRefused) {
    constexpr int FIRST_POINT = 1;
    const auto point = ConfigManager::getFlyupPointCfg(FIRST_POINT);
    ASSERT_TRUE(point);
    ASSERT_FALSE(server.topic<dev::Shop>().goldPriceOf(point->item_id)) << "a stone the shop does not sell";
    struct Case {
        int held;
        int autoBuy;
        int levelAfter;
        int heldAfter;
    };
    for (const auto& [held, autoBuy, levelAfter, heldAfter] :
         {Case{0, 1, 0, 0}, Case{point->num - 1, 1, 0, point->num - 1}, Case{point->num - 1, 0, 0, point->num - 1},
          Case{point->num + 1, 0, 1, 1}}) {
        SCOPED_TRACE(fmt::format("holding {} with automatic buying {}", held, autoBuy));
        RawPlayer player(server, fmt::format("fly{}{}", held, autoBuy));
        player.gm("gold 10000");
        if (held > 0) server.topic<dev::Bag>().give(player.session(), point->item_id, held);
        const std::int64_t gold = server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD);
        player.send(CS_FLYUP_UPGRADE{.point_id = FIRST_POINT, .auto_buy = autoBuy});
        advance(0.1s);
        const auto raised = player.received<SC_FLYUP_UPGRADE>();
        EXPECT_EQ(raised.empty() ? 0 : raised.back().level, levelAfter);
        EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), point->item_id), heldAfter);
        EXPECT_EQ(server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD), gold);
    }
}

// Flying up takes the nine full points of the fly-up level, and the level and the full experience of the next one.
TEST_F(GrowingUp, TheServerFliesThePlayerUpOnlyWhenAllIsFull) {
    RawPlayer player(server, "flyer");
    const auto& flyup = player.character().kept<SC_FLYUP_PANEL>();
    const auto flyUp = [&] {
        player.send(CS_FLYUP_BREAK{});
        advance(0.1s);
        const auto refusals = player.received<SC_SYS_ERROR>();
        player.forget();
        return refusals.empty() ? 0 : refusals.back().text_id;
    };

    EXPECT_EQ(flyUp(), text::FlyupFinishPreviousPoint);
    player.gm("flyup");
    advance(0.1s);
    const PlayerBaseData& base = dev::baseData(player.character());
    player.gm(fmt::format("level {}", base.level - 1));
    advance(0.1s);
    EXPECT_EQ(flyUp(), text::FlyupNeedsLevel) << "a level short";
    EXPECT_EQ(flyup.flyup_level, 0);

    player.gm("flyup");
    advance(0.1s);
    EXPECT_EQ(flyUp(), 0);
    EXPECT_EQ(flyup.flyup_level, 1);
    EXPECT_EQ(flyUp(), text::FlyupFinishPreviousPoint) << "the next level's points are still to fill";
    EXPECT_EQ(flyup.flyup_level, 1);
}

// The material went from the server's bag behind the window's back: the server refuses the upgrade with its reason,
// and the automatic upgrading stops instead of waiting for an answer that never comes.
TEST_F(GrowingUp, AFlyupUpgradeTheServerRefusesStopsTheAutomaticUpgrading) {
    gm("flyup");
    gm("growth");
    advance(5s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Flyup);
    advance(1s);
    tapAndWait("btnFly");
    tapAndWait("btnOk");
    FlyupVo& flyup = CharacterController::getModel().getFlyupVo();
    const int point = flyup.getFlyupPointId().point;
    const int material = flyup.getFlyupPointCost(point).tid;
    ASSERT_TRUE(flyup.isFlyupPointMaterialEnough(point));
    std::erase_if(dev::Bag::items(*session().character),
                  [material](const ItemRecord& item) { return item.tid == material; });

    tapAndWait("btnAuto");
    EXPECT_FALSE(isVisible("btnStop"));
    EXPECT_TRUE(isVisible("btnAuto"));
    EXPECT_EQ(flyup.getFlyupPointLevelByPointId(point), 0);
}

TEST_F(GrowingUp, ASkillATitleADressAndANewNameTakeEffect) {
    constexpr int DRESS_TOKEN = 21010001;
    constexpr int WOMANS_DRESS_TOKEN = 21011001;
    const MainPlayData& player = MainPlayData::get();
    const auto openPage = [this](int page) {
        CharacterController::get().openSubView(page);
        advance(1s);
    };
    gm("all");
    BagController::get().reqBagUseByTid(player.sex == GameConsts::SEX_MAN ? DRESS_TOKEN : WOMANS_DRESS_TOKEN, 1);
    for (int second = 0; second < 20; ++second) {
        advance(1s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
    }

    openPage(CharacterDefine::ViewIndex::Skill);
    tapAndWait("button2");
    EXPECT_NE(textOf("skill1/level"), "1");

    openPage(CharacterDefine::ViewIndex::Title);
    tapAndWait("button2");
    EXPECT_NE(player.getCurTitle(), 0);

    const int dress = player.dress;
    openPage(CharacterDefine::ViewIndex::Dress);
    tapAndWait("lvDress/0");
    if (!isVisible("guideWear")) tapAndWait("lvDress/1");
    tapAndWait("guideWear");
    EXPECT_NE(player.dress, dress);

    CharacterController::get().openRenamePanel();
    advance(1s);
    type("edContent", "云中客");
    tapAndWait("btn_ok");
    advanceUntil([] { return MainPlayData::get().playerName == "云中客"; });
}

TEST_F(GrowingUp, TheTreasureRisesWithItsExperienceAndGivesItsAwardEachDay) {
    gm("all");
    gm("trump 300");
    TrumpController::get().openEnter();
    advance(1s);
    tapAndWait("btnLvUp");
    tapAndWait("btnDayAward");
    const TrumpModel::State& treasure = TrumpController::getModel().getState();
    EXPECT_EQ(treasure.level, 2);
    EXPECT_EQ(treasure.exp, 200);
    EXPECT_TRUE(treasure.isGotWard);

    // The day's power and its award start again with the next day.
    gm("newday");
    advance(1s);
    EXPECT_EQ(treasure.power, 0);
    EXPECT_FALSE(treasure.isGotWard);
    gm("trump 300");
    advance(1s);
    tapAndWait("btnDayAward");
    EXPECT_TRUE(treasure.isGotWard);
}

TEST_F(GrowingUp, TheHermitOfTheTempleChangesTheSexForAPill) {
    const int sex = MainPlayData::get().sex;
    const int partner = ConfigManager::getDress(MainPlayData::get().dress)->partner;
    gm("level 70");
    gm(fmt::format("item {} 1", ChangeSexDefine::ItemTid));
    advance(5s);
    ChangeSexController::get().openFindNpcView();
    tapAndWait("btn_sure");
    // The hermit may be reached before the loading screen of the map change has gone.
    advanceUntil(
        [] { return game().ui().isOpened("ChangeSexView") && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    // The walk has crossed from the village into the hermit's own map.
    EXPECT_EQ(MainPlayData::get().mapId, ChangeSexDefine::NpcMapId);
    // The escort's double period at the clock's noon is announced as the HUD shows again; put it away.
    advance(1s);
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    tapAndWait("btnChange");
    click("btn_sure");
    advanceUntil([] { return game().isRestartRequested(); });

    launch();
    logIn("first");
    EXPECT_NE(MainPlayData::get().sex, sex);
    EXPECT_EQ(MainPlayData::get().dress, partner);
    EXPECT_EQ(CharacterController::getModel().getSkillByIndex(1)->getId(),
              sex == GameConsts::SEX_MAN ? CharacterDefine::SkillIndex[0].female : CharacterDefine::SkillIndex[0].male);
    // The client learns of the cooldown only when the server refuses the next change.
    gm(fmt::format("item {} 1", ChangeSexDefine::ItemTid));
    advance(1s);
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();  // announced again in the new run
    ChangeSexController::get().openView();
    tapAndWait("btnChange");
    tapAndWait("btn_sure");
    EXPECT_FALSE(game().isRestartRequested());
    EXPECT_GT(ChangeSexController::getModel().getRemainderTime(), 0);
}

}  // namespace
