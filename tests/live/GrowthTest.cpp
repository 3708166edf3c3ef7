#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupSaves.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Shop.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SkillProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TrumpProtocol.h"
#include "schema/aegis.h"
#include "schema/avatar.h"
#include "schema/dress.h"
#include "schema/dup_stress2_config.h"
#include "schema/flyup_data.h"
#include "schema/flyup_upgrade_data.h"
#include "schema/function_open.h"
#include "schema/scene.h"
#include "schema/skill.h"
#include "schema/soul_data.h"
#include "schema/title.h"
#include "schema/trump.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/constData/FlyupDefine.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/character/view/TitleView.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/view/NewTitleView.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"
#include "zelgame/trump/model/constData/TrumpDefine.h"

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

// A soul is refined from the level at which the function opens, not before: the material stays.
TEST_F(GrowingUp, TheSoulIsRefinedOnlyOnceItsFunctionHasOpened) {
    RawPlayer player(server, "early");
    player.gm("growth");
    const auto& soul = player.character().kept<SC_SOUL_DATA>();
    const auto step = conf(table::soul_data).find(std::max(soul.step, CharacterDefine::SoulMinStepIndex));
    ASSERT_TRUE(step);
    const auto material = [&] { return server.topic<dev::Bag>().count(player.session(), step->material_tid.at(0)); };
    const std::int64_t held = material();
    const int stars = soul.stars;
    player.send(CS_SOUL_UPGRADE{});
    EXPECT_EQ(soul.stars, stars);
    EXPECT_EQ(material(), held);

    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::SoulRefine)->open_level));
    player.send(CS_SOUL_UPGRADE{});
    EXPECT_EQ(soul.stars, stars + 1);
    EXPECT_EQ(material(), held - step->material_num);
}

// A step whose ten stars are lit is completed only once the tower has been climbed to the step's floor, whatever the
// client asks.
TEST_F(GrowingUp, ASoulStepIsCompletedOnlyPastItsTowerFloor) {
    RawPlayer player(server, "tower");
    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::SoulRefine)->open_level));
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
        player.gm(fmt::format("level {}", point->level));
        player.gm("gold 10000");
        if (held > 0) server.topic<dev::Bag>().give(player.session(), point->item_id, held);
        const std::int64_t gold = server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD);
        player.send(CS_FLYUP_UPGRADE{.point_id = FIRST_POINT, .auto_buy = autoBuy});
        advance(0.1s);
        const auto raised = player.received<SC_FLYUP_UPGRADE>();
        EXPECT_EQ(raised.empty() ? 0 : raised.back().level, levelAfter);
        EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), point->item_id), heldAfter);
        EXPECT_EQ(server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD), gold);
        EXPECT_EQ(player.character().kept<SC_FLYUP_PANEL>().points.size(), levelAfter > 0 ? 1U : 0U)
            << "a point that was not raised is not listed";
    }
}

// The server raises the points of a fly-up level one after another, each from its level on, whatever the client asks;
// a refused point takes no stone.
TEST_F(GrowingUp, AFlyupPointIsRaisedOnlyInItsOrderAndFromItsLevel) {
    const auto first = ConfigManager::getFlyupPointCfg(1);
    ASSERT_TRUE(first);
    struct Case {
        const char* what;
        int playerLevel;
        int filledPoints;
        int pointId;
        int refusal;
        int flyupLevel = 0;
    };
    const int nextLevelsFirst = FlyupDefine::FLYUP_POINT_COUNT + 1;
    const int highestFlyupLevel = countOf(ConfigManager::getFlyupLevelCfg());
    const int highestLevelsFirst = highestFlyupLevel * FlyupDefine::FLYUP_POINT_COUNT + 1;
    ASSERT_TRUE(ConfigManager::getFlyupPointCfg(highestLevelsFirst)) << "the highest level has points of its own";
    int players = 0;
    for (const auto& [what, playerLevel, filledPoints, pointId, refusal, flyupLevel] :
         {Case{"before its function opens", 1, 0, 1, text::FunctionNotOpen},
          Case{"the second before the first is full", 199, 0, 2, text::FlyupFinishPreviousPoint},
          Case{"the next fly-up level's first", 199, FlyupDefine::FLYUP_POINT_COUNT, nextLevelsFirst,
               text::FlyupFinishPreviousPoint},
          Case{"below the point's level", first->level - 1, 0, 1, text::FlyupPointNeedsLevel},
          Case{"a full point", 199, 1, 1, text::FlyupPointIsFull},
          Case{"a point at the highest fly-up level", 199, 0, highestLevelsFirst, text::FlyupPointIsFull,
               highestFlyupLevel},
          Case{"the second", 199, 1, 2, 0}}) {
        SCOPED_TRACE(what);
        RawPlayer player(server, fmt::format("pt{}", ++players));
        player.gm(fmt::format("level {}", playerLevel));
        player.character().kept<SC_FLYUP_PANEL>().flyup_level = flyupLevel;
        server.topic<dev::Bag>().give(player.session(), first->item_id, first->num);
        auto& points = player.character().kept<SC_FLYUP_PANEL>().points;
        for (int id = 1; id <= filledPoints; ++id)
            points.push_back({.id = id, .level = ConfigManager::getFlyupPointCfg(id)->exp_times});
        player.forget();

        player.send(CS_FLYUP_UPGRADE{.point_id = pointId});
        advance(0.1s);
        const auto refusals = player.received<SC_SYS_ERROR>();
        EXPECT_EQ(refusals.empty() ? 0 : refusals.back().text_id, refusal);
        EXPECT_EQ(player.received<SC_FLYUP_UPGRADE>().size(), refusal == 0 ? 1U : 0U);
        EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), first->item_id), refusal == 0 ? 0 : first->num);
        // A point listed ahead of its turn would stand in the client's panel as the one to raise.
        EXPECT_EQ(points.size(), static_cast<std::size_t>(filledPoints) + (refusal == 0 ? 1 : 0));
        if (refusal == text::FlyupPointNeedsLevel && !refusals.empty()) {
            EXPECT_EQ(refusals.back().args, std::vector{std::to_string(first->level)});
        }
    }
}

// The tower's floors win the fame titles that ask for them, and a title won adds its attributes to the player's.
TEST_F(GrowingUp, TheTowerWinsTheFameTitleOfTheFloorPassedWithItsAttributes) {
    constexpr int FIRST_FLOOR = 7001;
    const auto title = ConfigManager::getFameTitleData(1);
    ASSERT_TRUE(title);
    const int floors = title->mission;
    RawPlayer player(server, "tower");
    player.gm("level 80");
    arrive(player);
    dev::DupSaves saves = server.topic<dev::Dungeons>().savesOf(player.character());
    for (int floor = FIRST_FLOOR; floor < FIRST_FLOOR + floors - 1; ++floor) saves.markCleared(floor);
    const std::int64_t attack = server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_ATTACK);

    player.gm(fmt::format("dup {}", FIRST_FLOOR + floors - 1));
    advance(0.1s);
    arrive(player);
    EXPECT_EQ(dev::baseData(player.character()).suffix_title_id, 0) << "before its floor is passed";
    for (const auto monster : monstersOf(player)) kill(player, *monster);
    advance(0.5s);
    EXPECT_EQ(dev::baseData(player.character()).suffix_title_id, 1);
    EXPECT_EQ(server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_ATTACK),
              attack + title->attr.at(0).value);
}

// The shields wait for their function to open, which the server answers as such; nothing is taken before.
TEST_F(GrowingUp, AHolyShieldIsActivatedOnlyOnceItsFunctionIsOpen) {
    enum { ACTIVATED = 0, NOT_OPEN = 2 };
    constexpr int SHIELD = 1;
    RawPlayer player(server, "shield");
    const auto row = conf(table::aegis_data).find(SHIELD);
    ASSERT_TRUE(row);
    server.topic<dev::Bag>().give(player.session(), row->item_id, row->num);
    const auto activate = [&] {
        player.forget();
        player.send(CS_AEGIS_ACTIVATE{.id = SHIELD});
        advance(0.1s);
        const auto replies = player.received<SC_AEGIS_ACTIVATE>();
        return replies.empty() ? -1 : replies.back().result;
    };

    EXPECT_EQ(activate(), NOT_OPEN);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), row->item_id), row->num);
    EXPECT_TRUE(player.character().kept<SC_AEGIS_PANEL>().shields.empty());
    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::HolyShield)->open_level));
    EXPECT_EQ(activate(), ACTIVATED);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), row->item_id), 0);
}

// The souls refined count in the player's attributes, star by star.
TEST_F(GrowingUp, ARefinedSoulAddsItsAttributesToThePlayers) {
    RawPlayer player(server, "souls");
    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::SoulRefine)->open_level));
    player.gm("growth");
    const PlayerBaseData& base = dev::baseData(player.character());
    const auto [attack, defence] = std::tuple(base.attack, base.defense);

    // The first step's first star gives 20 attack, its second 10 defence.
    player.send(CS_SOUL_UPGRADE{});
    advance(0.1s);
    EXPECT_EQ(std::tuple(base.attack, base.defense), std::tuple(attack + 20, defence));
    player.send(CS_SOUL_UPGRADE{});
    advance(0.1s);
    EXPECT_EQ(std::tuple(base.attack, base.defense), std::tuple(attack + 20, defence + 10));
}

// An active shield's attributes count in the player's, at each step it takes.
TEST_F(GrowingUp, AHolyShieldAddsItsAttributesToThePlayers) {
    constexpr int SHIELD = 1;
    RawPlayer player(server, "aegis");
    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::HolyShield)->open_level));
    player.gm("growth");
    const PlayerBaseData& base = dev::baseData(player.character());
    const auto strength = [&] { return std::tuple(base.attack, base.defense, base.max_hp); };
    const auto [attack, defence, life] = strength();

    // The first shield gives 360, 180 and 6000 at level 1, and 360, 211 and 7240 at level 2.
    player.send(CS_AEGIS_ACTIVATE{.id = SHIELD});
    advance(0.1s);
    EXPECT_EQ(strength(), std::tuple(attack + 360, defence + 180, life + 6000));
    player.send(CS_AEGIS_UPGRADE{.id = SHIELD});
    advance(0.1s);
    EXPECT_EQ(strength(), std::tuple(attack + 360, defence + 211, life + 7240));
}

// Flying up takes the nine full points of the fly-up level, and the level and the full experience of the next one.
TEST_F(GrowingUp, TheServerFliesThePlayerUpOnlyWhenAllIsFull) {
    RawPlayer player(server, "flyer");
    const auto& flyup = player.character().kept<SC_FLYUP_PANEL>();
    const auto flyUp = [&] {
        player.send(CS_FLYUP_BREAK{});
        advance(0.1s);
        const int refusal = player.lastRefusal();
        player.forget();
        return refusal;
    };

    EXPECT_EQ(flyUp(), text::FunctionNotOpen);
    player.gm("level 199");
    advance(0.1s);
    EXPECT_EQ(flyUp(), text::FlyupFinishPreviousPoint);
    EXPECT_TRUE(flyup.points.empty()) << "asking lists no point";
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

// A fly-up starts its stage at the first fly-up level, which experience raises; the stage's points ask for their
// fly-up levels.
TEST_F(GrowingUp, AFlownUpPlayersExperienceRaisesHisFlyupLevel) {
    constexpr int STAGE_FIRST = FlyupDefine::FLYUP_POINT_COUNT + 1;
    RawPlayer player(server, "stage");
    player.gm("flyup");
    player.send(CS_FLYUP_BREAK{});
    advance(0.1s);
    const PlayerBaseData& base = dev::baseData(player.character());
    ASSERT_EQ(base.flyup_times, 1);
    EXPECT_EQ(base.flyup_level, 1);
    EXPECT_EQ(base.flyup_exp, 0);

    const auto second = ConfigManager::getFlyupPointCfg(STAGE_FIRST + 1);
    ASSERT_TRUE(second);
    ASSERT_GT(second->level, 1);
    auto& points = player.character().kept<SC_FLYUP_PANEL>().points;
    points.push_back({.id = STAGE_FIRST, .level = ConfigManager::getFlyupPointCfg(STAGE_FIRST)->exp_times});
    server.topic<dev::Bag>().give(player.session(), second->item_id, second->num * 2);
    const auto raise = [&] {
        player.forget();
        player.send(CS_FLYUP_UPGRADE{.point_id = STAGE_FIRST + 1});
        advance(0.1s);
        return player.received<SC_FLYUP_UPGRADE>().size();
    };
    EXPECT_EQ(raise(), 0U) << "below the point's fly-up level";
    const int level = base.level;
    player.gm("exp 100000000");
    advance(0.1s);
    EXPECT_GE(base.flyup_level, second->level);
    EXPECT_EQ(base.level, level) << "the plain level stays";
    EXPECT_EQ(raise(), 1U);
}

// The experience packet carries the fly-up experience too, which the client takes from it.
TEST_F(GrowingUp, AFlownUpPlayerSeesTheFlyupExperienceHeGained) {
    gm("flyup");
    advance(1s);
    GlobalController::get().requireFlyupBreak();
    advance(1s);
    const PlayerBaseData& held = dev::baseData(*session().character);
    ASSERT_EQ(held.flyup_times, 1);
    for (const int gain : {30, 45}) {
        gm(fmt::format("exp {}", gain));
        advance(1s);
    }
    const MainPlayData& shown = MainPlayData::get();
    EXPECT_EQ(held.flyup_exp, 75);
    EXPECT_EQ(shown.getFinalExpValue(), held.flyup_exp);
    EXPECT_EQ(shown.getFinalMaxExpValue(), held.flyup_max_exp);
    EXPECT_EQ(shown.exp, held.exp) << "the plain experience stays";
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
    EXPECT_EQ(treasure.exp, 300) << "its first level's 100 and the 300 given, less the 100 the rise took";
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

// The treasure rises and pays its day's award only once its function has opened.
TEST_F(GrowingUp, TheTreasureWaitsForItsFunction) {
    RawPlayer player(server, "trove");
    player.gm("trump 300");
    const SC_TRUMP_INFO& treasure = player.character().kept<SC_TRUMP_INFO>();
    const int level = treasure.level;
    player.send(CS_TRUMP_UPGRADE{});
    player.send(CS_TRUMP_GET_DAY_AWARD{});
    EXPECT_EQ(treasure.level, level);
    EXPECT_FALSE(treasure.got_award);

    server.topic<dev::Progress>().openFunction(player.session(), FuncId::Trump);
    player.send(CS_TRUMP_UPGRADE{});
    player.send(CS_TRUMP_GET_DAY_AWARD{});
    EXPECT_EQ(treasure.level, level + 1);
    EXPECT_TRUE(treasure.got_award);
}

// A title gained from its item is announced; the announcement leads to the titles page on that title. The server
// answers the titles' combat value from the titles owned.
TEST_F(GrowingUp, ATitleGainedIsAnnouncedAndLeadsToItsPage) {
    constexpr int GAINED = 3;
    const int item = ConfigManager::getTitle(GAINED)->item.at(0);
    gm(fmt::format("item {} 1", item));
    BagController::get().reqBagUseByTid(item, 1);
    advanceUntil([this] { return isOpen<NewTitleView>(); });
    tapAndWait("btnGet");
    ASSERT_TRUE(isOpen<TitleView>());
    EXPECT_EQ(textOf("fight"), AttributeLines::fightText(ConfigManager::getTitle(GAINED)->combat));

    RawPlayer player(server, "badge");
    player.gm(fmt::format("title {}", GAINED));
    player.send(CS_PLAYER_TITLE_FIGHT{});
    advance(0.1s);
    const auto told = player.received<SC_PLAYER_TITLE_FIGHT>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.back().fight, ConfigManager::getTitle(1)->combat + ConfigManager::getTitle(GAINED)->combat)
        << "the first title and the one gained";
}

// A timed title is the player's only within its time: worn after it, it is refused and taken away; worn when its time
// comes, it comes off.
TEST_F(GrowingUp, ATimedTitleIsWornOnlyWithinItsTime) {
    constexpr int TIMED_TITLE = 5;
    ASSERT_NE(ConfigManager::getTitle(TIMED_TITLE)->time, 0);
    RawPlayer player(server, "titled");
    auto& titles = player.character().kept<SC_PLAYER_TITLE_INFO>().titles;
    const auto grantUntil = [&](std::int64_t expiry) {
        player.gm(fmt::format("title {}", TIMED_TITLE));
        advance(0.1s);
        const auto owned = std::ranges::find(titles, TIMED_TITLE, &OwnedTitleRecord::title_id);
        ASSERT_NE(owned, titles.end());
        owned->time_stamp = expiry;
    };
    const auto wear = [&] {
        player.forget();
        player.send(CS_PLAYER_USE_TITLE{.title_id = TIMED_TITLE, .wear = 1});
        advance(0.1s);
        return dev::baseData(player.character()).title_id;
    };
    const auto stillOwned = [&] {
        return std::ranges::find(titles, TIMED_TITLE, &OwnedTitleRecord::title_id) != titles.end();
    };

    grantUntil(server.wholeNow());
    EXPECT_EQ(wear(), 0) << "its time has come";
    EXPECT_FALSE(stillOwned());

    grantUntil(server.wholeNow() + 2);
    EXPECT_EQ(wear(), TIMED_TITLE);
    player.forget();
    advance(3s);
    EXPECT_EQ(dev::baseData(player.character()).title_id, 0);
    EXPECT_FALSE(stillOwned());
    const auto expired = player.received<SC_PLAYER_TITLE_EXPIRE>();
    ASSERT_EQ(expired.size(), 1U);
    EXPECT_EQ(expired.back().titles, titles);
    const auto worn = player.received<SC_PLAYER_USE_TITLE>();
    ASSERT_FALSE(worn.empty());
    EXPECT_EQ(worn.back().title_id, 0);
}

// What a day left undone of the treasure's ways can be bought back on the next; after a day of nothing, every way.
TEST_F(GrowingUp, TheWaysMissedOnADayCanBeBoughtBackOnTheNext) {
    RawPlayer player(server, "missed");
    const auto& ways = conf(table::trump_retrieve);
    ASSERT_GE(ways.size(), 2);
    const TrumpRetrieveRow& done = *ways.begin();
    const TrumpRetrieveRow& halfDone = *std::next(ways.begin());
    auto& treasure = player.character().kept<SC_TRUMP_INFO>();
    treasure.ways = {{done.way, done.times}, {halfDone.way, halfDone.times - 1}};
    std::vector<int> allWays;
    for (const TrumpRetrieveRow& way : ways) allWays.push_back(way.way);

    player.gm("newday");
    advance(0.1s);
    std::vector<int> missed = allWays;
    std::erase(missed, done.way);
    EXPECT_EQ(treasure.retrieve_ways, missed);
    EXPECT_TRUE(treasure.ways.empty()) << "the new day's counts start again";
    const auto sent = player.received<SC_TRUMP_INFO>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().retrieve_ways, missed);

    player.gm("newday");
    advance(0.1s);
    EXPECT_EQ(treasure.retrieve_ways, allWays);
}

// A bounty task handed in is a time of the treasure's bounty way: it counts and brings the way's experience, up to
// the times of a day; a way done in full is not missed the next day.
TEST_F(GrowingUp, TheTreasuresWaysCountTheTasksOfTheDay) {
    RawPlayer player(server, "ways");
    const auto bounty = conf(table::trump_retrieve).find(TrumpDefine::WayType::DailTask);
    ASSERT_TRUE(bounty);
    auto& treasure = player.character().kept<SC_TRUMP_INFO>();
    const std::int64_t exp = treasure.exp;
    for (int time = 0; time <= bounty->times; ++time)
        server.topic<dev::Tasks>().handedIn.emit(player.session(), TaskDefine::TYPE::Bounty);
    advance(0.1s);
    ASSERT_EQ(treasure.ways.size(), 1U);
    EXPECT_EQ(treasure.ways.front().count, bounty->times);
    EXPECT_EQ(treasure.exp, exp + static_cast<std::int64_t>(bounty->times) * bounty->exp);
    const auto counted = player.received<SC_TRUMP_ITEM_UPDATE>();
    ASSERT_EQ(counted.size(), static_cast<std::size_t>(bounty->times));
    EXPECT_EQ(counted.back().ways.front().count, bounty->times);

    player.gm("newday");
    advance(0.1s);
    EXPECT_EQ(std::ranges::find(treasure.retrieve_ways, bounty->way), treasure.retrieve_ways.end());
}

// A challenge of the pet arena is a time of the treasure's arena way: each counts and brings the way's experience, up
// to the times of a day, as every way of the day does where the server plays its activity.
TEST_F(GrowingUp, TheTreasuresWaysCountTheActivitiesOfTheDay) {
    RawPlayer player(server, "arena");
    player.gm("level 32");  // the arena's
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) player.gm(pet);
    const auto arena = conf(table::trump_retrieve).find(TrumpDefine::WayType::VMJingJi);
    ASSERT_TRUE(arena);
    const auto& treasure = player.character().kept<SC_TRUMP_INFO>();
    const std::int64_t exp = treasure.exp;
    for (int fight = 0; fight <= arena->times; ++fight) {
        player.send(CS_PET_PVP_MAIN_VIEW{});
        const PetPVPTarget target = player.received<SC_PET_PVP_MAIN_VIEW>().back().targets.back();
        player.send(CS_PET_PVP_FIGHT_TARGET{.player_id = target.player_id, .rank = target.rank});
    }
    advance(0.1s);
    ASSERT_GT(player.received<SC_PET_PVP_FIGHT_TARGET>().size(), static_cast<std::size_t>(arena->times));
    const auto counted = std::ranges::find(treasure.ways, arena->way, &TrumpWayRecord::way);
    ASSERT_NE(counted, treasure.ways.end());
    EXPECT_EQ(counted->count, arena->times);
    EXPECT_EQ(treasure.exp, exp + static_cast<std::int64_t>(arena->times) * arena->exp);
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
    // The new run knows the wait from its entry: the window counts it down and a tap asks nothing.
    EXPECT_GT(ChangeSexController::getModel().getRemainderTime(), 0);
    gm(fmt::format("item {} 1", ChangeSexDefine::ItemTid));
    advance(1s);
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();  // announced again in the new run
    ChangeSexController::get().openView();
    advance(0.5s);
    EXPECT_TRUE(isVisible("rlab1"));
    tapAndWait("btnChange");
    EXPECT_FALSE(isVisible("btn_sure"));
    EXPECT_FALSE(game().isRestartRequested());

    // The skills that the next levels bring, and those that strike, are the new sex's.
    gm("level 80");
    advance(1s);
    const PlayerBaseData& changed = dev::baseData(*session().character);
    EXPECT_EQ(changed.job, changed.sex);
    EXPECT_EQ(ConfigManager::getAvatar(changed.avatar)->sex, changed.sex) << "the portrait";
    for (const PlayerSkillRecord& skill : session().character->kept<SC_PLAYER_SKILL_LIST>().skills) {
        const auto row = ConfigManager::getSkill(skill.id);
        EXPECT_TRUE(!row || row->job == 0 || row->job == changed.sex) << skill.id;
    }
}

// The hermit changes the sex of one who stands beside him, for the item or for gold: a request from afar, or one that
// names another way to pay, changes nothing and takes nothing.
TEST_F(GrowingUp, TheSexIsChangedBesideTheHermitAlone) {
    using namespace ChangeSexDefine;
    RawPlayer player(server, "hermit");
    player.gm("level 70");
    player.gm("gold 1000");
    player.gm(fmt::format("item {} 1", ItemTid));
    player.gm(fmt::format("map {}", NpcMapId));
    advance(0.1s);
    arrive(player);
    dev::World& world = server.topic<dev::World>();
    dev::Actor& actor = *world.actorOf(player.session());
    const int sex = dev::baseData(player.character()).sex;
    const auto held = [&] { return server.topic<dev::Bag>().count(player.session(), ItemTid); };
    const auto gold = [&] { return server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD); };
    ASSERT_FALSE(world.isBesideNpc(actor, NpcMapId, NpcId)) << "the map's entrance lies away from the hermit";
    player.send(CS_CHANGE_SEX{WithItem});
    player.send(CS_CHANGE_SEX{WithGold});

    const auto npcs = ConfigManager::getScene(NpcMapId)->npc_list;
    const auto hermit = std::ranges::find(npcs, NpcId, &SceneNpc::id);
    ASSERT_NE(hermit, npcs.end());
    actor.position = world.fromTable(NpcMapId, hermit->pos_x, hermit->pos_y);
    player.send(CS_CHANGE_SEX{.pay_type = 7});
    EXPECT_EQ(dev::baseData(player.character()).sex, sex);
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(gold(), 1000);

    player.send(CS_CHANGE_SEX{WithItem});
    EXPECT_NE(dev::baseData(player.character()).sex, sex);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(gold(), 1000);
}

}  // namespace
