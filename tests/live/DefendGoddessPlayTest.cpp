// The goddess defence against the development server: two members of one guild and its bots defend the goddess
// together on the guild's copy of the sanctuary, spend god power on her skills, and claim a stage box after the fight.
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "live/support/BlowsApart.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/DefendGoddessProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/OpenServerRankProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/goddess_fight.h"
#include "texts/common.h"
#include "texts/defendGoddess.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/defendGoddess/view/DefendGoddessView.h"
#include "zelgame/defendGoddess/view/traceView/DefendGoddessTraceView.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/openServerRank/view/SpeedRankDetailsViews.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using namespace std::chrono_literals;
using namespace DefendGoddessDefine;

class DefendGoddessPlay : public AgainstServer {
protected:
    DefendGoddessPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    static DefendGoddessModel& goddess() { return DefendGoddessController::getModel(); }

    /// The guild's master, evening, the cycle of the goddess defence open.
    void openTheDefence() {
        gm("level 45");
        gm("guildjoin 1 1");
        gm("clockto 19 0");
        gm("cycle 2");
        gm("cyclenext");
        advanceUntil([] { return LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup); });
        // The cycle's buttons crowd the second line, which folds the mergeable ones into the merge folder.
        advanceUntil([this] { return isVisible("btnGuildDup") || isVisible("btnClassMerge"); });
        advance(1s);
        if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();  // the evening's activities begin
    }
    void clickTheDefenceButton() {
        if (isVisible("btnGuildDup")) return click("btnGuildDup");
        click("btnClassMerge");
        advance(0.3s);
        const std::vector<int> sons = FuncOpenDefine::getSonIds(FuncBtn::Classify_Merge);
        const auto at = std::ranges::find(sons, FuncBtn::DupLimitGuild) - sons.begin();
        click(fmt::format("imgAllBtns/btn{}", at + 1));
    }
    void enterTheSanctuary() {
        DefendGoddessController::get().requestApplyEnter();
        advanceUntil([] { return MapTypeUtil::isInDefendGoddess() && !game().ui().isOpened("LoadingView"); });
    }
    void startTheFight() {
        enterTheSanctuary();
        DefendGoddessController::get().requestStart();
        advanceUntil([] { return goddess().getTraceState() == StateType::Fighting; });
    }
    /// The player enters, starts the fight and clears its first wave.
    void fightPastTheFirstStage() {
        startTheFight();
        advanceUntil([] { return goddess().getMonsterList().size() > 1; });
        gm("goddesskill");
        advanceUntil([] { return goddess().getCurMonsterStage() == 2; });
    }
    /// A member of the first guild comes into its sanctuary.
    static void comeInAsMember(RawPlayer& member) {
        member.gm("level 45");
        member.gm("guildjoin 1 5");
        member.send(CS_APPLY_ENTER_MAP{});
        member.send(CS_MAP_ENTER{});
    }
    /// The guild race's value that a member reads for his own guild.
    std::int64_t guildRaceValueOf(RawPlayer& member) {
        const auto before = member.received<SC_SPEED_RANK>().size();
        member.send(CS_SPEED_RANK{.rank_type = OpenServerRankDefine::RANK_TYPE::guild, .page = 1});
        advanceUntil([&] { return member.received<SC_SPEED_RANK>().size() > before; });
        return member.received<SC_SPEED_RANK>().back().self_value1;
    }
};

TEST_F(DefendGoddessPlay, GuildMembersAndBotsDefendTheGoddessAndClaimAStageBox) {
    openTheDefence();
    RawPlayer mate(server, "mate");
    comeInAsMember(mate);
    EXPECT_EQ(guildRaceValueOf(mate), 0) << "a guild that has not defended stands at no stage in the guild race";

    clickTheDefenceButton();
    advanceUntil([] { return game().ui().isOpened<DefendGoddessView>(); });
    EXPECT_EQ(goddess().getRemainTimes(), dev::GoddessDefence::AttemptsADay);
    inspect<DefendGoddessView>("live");
    click("btnGo");
    advanceUntil([] {
        return MapTypeUtil::isInDefendGoddess() && game().ui().isOpened<DefendGoddessTraceView>() &&
               !game().ui().isOpened("LoadingView");
    });
    EXPECT_FALSE(isOpen<DefendGoddessView>());
    EXPECT_GE(goddess().getMonsterList().size(), 1U) << "the goddess stands on her altar";

    click("imgStart");
    click("btn_sure");
    advanceUntil([] { return goddess().getTraceState() == StateType::Fighting; });
    EXPECT_FALSE(mate.received<SC_PANEL_INFO>().empty()) << "every member hears that the fight began";
    advanceUntil([] { return game().ui().isOpened<DefendGodessWarnningView>(); });
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    EXPECT_FALSE(mate.received<SC_ADD_MONS>().empty());

    // The members and the bots fight the first wave; the god power of the kills pays for the strike.
    gm("goddesskill 2");
    advanceUntil([] { return goddess().getTraceGodPower() >= 100; });
    click("wtSkill1");
    advanceUntil([this] { return isVisible("wtSkill1/wtCount"); });
    EXPECT_FALSE(mate.received<SC_SKILL_CD>().empty()) << "every member sees the cooldown";
    advance(1s);
    inspect<DefendGoddessTraceView>("live");

    gm("goddesskill");
    advanceUntil([] { return goddess().getCurMonsterStage() == 2; });
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    gm("goddesskill");
    advanceUntil([] { return goddess().getCurMonsterStage() == 3; });

    // The mate leaves first with what was reached; the last to leave ends the fight, which uses the attempt.
    mate.send(CS_APPLY_LEAVE_MAP{});
    advance(0.5s);
    ASSERT_FALSE(mate.received<SC_CALC_PANEL>().empty());
    EXPECT_EQ(mate.received<SC_CALC_PANEL>().back().passStage, 2);
    click("btnQuit");
    click("btn_sure");
    advanceUntil([] { return !MapTypeUtil::isInDefendGoddess() && !game().ui().isOpened("LoadingView"); });
    advanceUntil([] { return game().ui().isOpened<DefendGoddessSuccessView>(); });
    EXPECT_EQ(goddess().getResultStage(), 2);
    click("btnContinue");
    advanceUntil([] { return game().ui().isOpened<DefendGoddessView>() && goddess().getCurStage() == 2; });
    EXPECT_EQ(goddess().getRemainTimes(), dev::GoddessDefence::AttemptsADay - 1);
    EXPECT_EQ(guildRaceValueOf(mate), 2) << "the guild race reads the guild's best stage";

    click("pgvBox/0/wtBoxItem1");
    advanceUntil([] { return goddess().getAwardStage(2); });
    EXPECT_FALSE(DefendGoddessController::get().checkRedDoc());
}

// The guild's bots who help defend the goddess strike the invaders from beside them, never from inside them, the
// players, the goddess or each other.
TEST_F(DefendGoddessPlay, TheBotsStrikeTheInvadersFromBesideThemAndApartFromEachOther) {
    openTheDefence();
    startTheFight();
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    const auto& bots = server.topic<dev::Bots>();
    BlowsApart watched(server, [&bots](const dev::Actor& striker) {
        return striker.mapId == dev::GoddessDefence::SanctuaryMap && bots.isLent(striker);
    });
    // The invaders last long enough for both to strike them together while the player fights none.
    OnHookController::get().stopOnHook();
    advance(60s);
    EXPECT_GE(watched.blows, 40);
    EXPECT_GE(watched.sharedBlows, 5) << "the bots fought one invader together";
    EXPECT_TRUE(watched.overlaps.empty()) << watched.told();
}

// A stage box gives the award of the cycle's round: claimed while no cycle runs it is refused and stays unclaimed, and
// the next cycle pays it.
TEST_F(DefendGoddessPlay, AStageBoxClaimedWhileNoCycleRunsIsRefusedAndPaidInTheNextCycle) {
    constexpr int BOX_STAGE = 2;
    openTheDefence();
    fightPastTheFirstStage();
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    gm("goddesskill");
    advanceUntil([] { return goddess().getCurMonsterStage() == BOX_STAGE + 1; });
    gm("cycleend");
    advanceUntil([] { return !LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup); });
    DefendGoddessController::get().rquestFetchAward(BOX_STAGE);
    advance(1s);
    EXPECT_FALSE(goddess().getAwardStage(BOX_STAGE));

    gm("cycle 2");
    gm("cyclenext");
    advanceUntil([] { return LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup); });
    DefendGoddessController::get().rquestFetchAward(BOX_STAGE);
    advanceUntil([] { return goddess().getAwardStage(BOX_STAGE); });
}

// The officers call the members in the evening hours, once in the seconds that their button counts down: a call made
// outside the hours or again at once reaches nobody.
TEST_F(DefendGoddessPlay, TheMembersAreCalledInTheEveningOnceInTheButtonsCountdown) {
    openTheDefence();
    RawPlayer mate(server, "mate");
    mate.gm("level 45");
    mate.gm("guildjoin 1 5");
    const auto call = [this] {
        DefendGoddessController::get().requestSCConveneMember();
        advance(0.2s);
    };
    const auto calls = [&mate] { return mate.received<SC_RECEIVE_CONVENE>().size(); };
    call();
    call();
    EXPECT_EQ(calls(), 1U) << "the second call came within the countdown";
    advance(std::chrono::seconds(dev::GoddessDefence::ConveneSeconds));
    call();
    EXPECT_EQ(calls(), 2U);

    gm("clockto 10 0");
    advance(1s);
    ASSERT_TRUE(LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup)) << "the next morning";
    call();
    EXPECT_TRUE(showsText(lang(text::GoddessConveneHours)));
    EXPECT_EQ(calls(), 2U);
}

// What a member's client may ask out of turn, the server refuses with the texts of the windows that would not ask it:
// the officers' start and call, a box of a stage not reached or taken already, a skill without its god power or
// during its cooldown.
TEST_F(DefendGoddessPlay, AMembersRequestsOutOfTurnAreRefusedWithTheirTexts) {
    constexpr int BOX_STAGE = 2, STRIKE = 101;
    openTheDefence();
    RawPlayer mate(server, "mate");
    mate.gm("level 45");
    mate.gm("guildjoin 1 5");
    mate.send(CS_APPLY_ENTER_MAP{});
    arrive(mate);
    const auto refusalOf = [&mate](const auto& request) {
        const auto before = mate.received<SC_SYS_ERROR>().size();
        mate.send(request);
        const auto errors = mate.received<SC_SYS_ERROR>();
        return errors.size() > before ? errors.back().text_id : 0;
    };
    EXPECT_EQ(refusalOf(CS_REQUEST_START{}), text::GoddessOnlyMasterStarts) << "only an officer starts";
    EXPECT_EQ(refusalOf(CS_CONVENE_GUILD_MEMBERS{}), text::GoddessOnlyMasterConvenes) << "only an officer calls";
    EXPECT_EQ(refusalOf(CS_FETCH_STAGE_AWARD{.stage = BOX_STAGE}), text::AwardConditionNotMet) << "a stage not reached";
    RawPlayer newcomer(server, "young");
    newcomer.gm("guildjoin 1 5");
    newcomer.send(CS_APPLY_ENTER_MAP{});
    advance(0.5s);
    EXPECT_EQ(newcomer.lastRefusal(), text::FunctionNotOpen) << "below the defence's opening level";

    startTheFight();
    EXPECT_EQ(refusalOf(CS_GODDNESS_USE_SKILL{.skill_id = STRIKE}), text::NotEnoughGodPower)
        << "no god power before the first kill";
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    gm("goddesskill");
    advanceUntil([] { return goddess().getTraceGodPower() >= 100 && goddess().getCurMonsterStage() == 2; });
    EXPECT_EQ(refusalOf(CS_GODDNESS_USE_SKILL{.skill_id = STRIKE}), 0);
    EXPECT_EQ(refusalOf(CS_GODDNESS_USE_SKILL{.skill_id = STRIKE}), text::SkillCoolingDown) << "the strike cools down";

    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    gm("goddesskill");
    advanceUntil([] { return goddess().getCurMonsterStage() == BOX_STAGE + 1; });
    EXPECT_EQ(refusalOf(CS_FETCH_STAGE_AWARD{.stage = BOX_STAGE}), 0);
    EXPECT_EQ(mate.received<SC_FETCH_STAGE_AWARD>().size(), 1U);
    EXPECT_EQ(refusalOf(CS_FETCH_STAGE_AWARD{.stage = BOX_STAGE}), text::Claimed) << "a box is taken once";
}

// The box of the twelfth wave holds the keepsake of the goddess's guardian, and the keepsake gives her: 灵鸾 herself
// joins the player's companions.
TEST_F(DefendGoddessPlay, TheTwelfthWavesBoxHoldsTheGuardiansKeepsakeWhichGivesHer) {
    constexpr int GUARDIAN_WAVE = 12, KEEPSAKE = 19090001, GUARDIAN = 121;
    openTheDefence();
    startTheFight();
    // The twelfth is the last wave: its fall ends the fight in victory.
    for (int wave = goddess().getCurMonsterStage(); wave <= GUARDIAN_WAVE; ++wave) {
        advanceUntil([] { return goddess().getMonsterList().size() > 1; });
        gm("goddesskill");
        advanceUntil([wave] {
            return goddess().getCurMonsterStage() > wave || goddess().getTraceState() != StateType::Fighting;
        });
    }
    sendNetMsg(CS_FETCH_STAGE_AWARD{.stage = GUARDIAN_WAVE});
    advanceUntil([this] { return server.topic<dev::Bag>().count(session(), KEEPSAKE) == 1; });
    sendNetMsg(CS_USE_BY_TID{KEEPSAKE, 1});
    advanceUntil([] { return PetModel::get().getPetCount() > 0; });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getType(), GUARDIAN);
}

// The last member's cut connection ends the fight: he is paid the stage passed, and its result, which went out over
// the dead line, comes when he is back.
TEST_F(DefendGoddessPlay, AMemberWhoseConnectionIsCutIsPaidAndToldTheResultWhenBack) {
    constexpr std::int64_t TOKENS_A_STAGE = 5;
    openTheDefence();
    fightPastTheFirstStage();
    dev::Character& character = *session().character;
    const auto tokens = [this] { return server.topic<dev::Bag>().count(session(), dev::Guilds::GUILD_TOKEN_TID); };
    const std::int64_t before = tokens();
    cutConnection();
    advanceUntil([&] { return !server.playerOf(character.id()); });
    advanceUntil([this] { return isInGame(); });
    EXPECT_EQ(tokens(), before + TOKENS_A_STAGE) << "the stage he had passed";
    advanceUntil([this] { return isOpen<DefendGoddessSuccessView>(); });
    EXPECT_EQ(goddess().getResultStage(), 1);
    EXPECT_FALSE(game().ui().isOpened<GoddessEndTipView>()) << "the result leads out, not the count-down";
}

TEST_F(DefendGoddessPlay, TheBotsGoHomeWhenTheLastMemberLosesHisConnection) {
    openTheDefence();
    {
        RawPlayer mate(server, "mate");
        comeInAsMember(mate);
        advance(0.5s);
        const auto& bots = server.topic<dev::Bots>();
        ASSERT_TRUE(std::ranges::any_of(bots.all(), [&bots](const auto& bot) { return bot && bots.isLent(*bot); }))
            << "the guild's bots stand beside the goddess";
    }
    advance(0.5s);
    const auto& bots = server.topic<dev::Bots>().all();
    EXPECT_EQ(std::ranges::count_if(bots, [](const auto& bot) { return bot && bot->copy == 0; }),
              static_cast<long>(bots.size()));
}

// One who leaves a running fight takes the stages reached so far; coming back and leaving again pays only the
// stages reached since, so that walking in and out of the copy pays nothing twice.
TEST_F(DefendGoddessPlay, AMemberWhoLeavesAndComesBackIsPaidEachStageOnce) {
    openTheDefence();
    RawPlayer mate(server, "mate");
    mate.gm("level 45");
    mate.gm("guildjoin 1 5");
    const auto enter = [&mate] {
        mate.send(CS_APPLY_ENTER_MAP{});
        mate.send(CS_MAP_ENTER{});
    };
    const auto leave = [&mate] {
        mate.send(CS_APPLY_LEAVE_MAP{});
        const auto results = mate.received<SC_CALC_PANEL>();
        return results.empty() ? SC_CALC_PANEL{} : results.back();
    };
    enter();
    fightPastTheFirstStage();

    const SC_CALC_PANEL first = leave();
    ASSERT_EQ(first.passStage, 1);
    ASSERT_FALSE(first.awardList.empty());
    enter();
    const SC_CALC_PANEL again = leave();
    EXPECT_EQ(again.passStage, 1);
    EXPECT_TRUE(again.awardList.empty()) << "the first stage was paid when he left the first time";

    enter();
    advanceUntil([] { return goddess().getMonsterList().size() > 1; });
    gm("goddesskill");
    advanceUntil([] { return goddess().getCurMonsterStage() == 3; });
    const SC_CALC_PANEL later = leave();
    EXPECT_EQ(later.passStage, 2);
    EXPECT_EQ(later.awardList, first.awardList) << "one stage more, paid as the first was";
}

// One who first comes into a running fight is paid only the stages reached from then on, as one who comes back is.
TEST_F(DefendGoddessPlay, AMemberWhoComesLateIsNotPaidTheStagesReachedBeforeHim) {
    openTheDefence();
    fightPastTheFirstStage();
    RawPlayer late(server, "late");
    comeInAsMember(late);
    advance(0.5s);
    late.send(CS_APPLY_LEAVE_MAP{});
    const auto results = late.received<SC_CALC_PANEL>();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back().passStage, 1);
    EXPECT_TRUE(results.back().awardList.empty()) << "the first stage was passed before he came";
}

// A member who goes off the copy by another road than its way out, here a move to the village, takes the stages
// reached all the same, once.
TEST_F(DefendGoddessPlay, AMemberWhoGoesOffByAnotherRoadIsPaidTheStagesReachedOnce) {
    constexpr int TOKEN = dev::Guilds::GUILD_TOKEN_TID, VILLAGE = 101;
    openTheDefence();
    RawPlayer mate(server, "mate");
    comeInAsMember(mate);
    fightPastTheFirstStage();

    const std::int64_t before = server.topic<dev::Bag>().count(mate.session(), TOKEN);
    mate.gm(fmt::format("map {}", VILLAGE));
    mate.send(CS_MAP_ENTER{});
    advance(1s);
    ASSERT_EQ(mate.received<SC_CALC_PANEL>().size(), 1U);
    EXPECT_EQ(mate.received<SC_CALC_PANEL>().back().passStage, 1);
    EXPECT_FALSE(mate.received<SC_CALC_PANEL>().back().awardList.empty());
    const std::int64_t paid = server.topic<dev::Bag>().count(mate.session(), TOKEN);
    EXPECT_GT(paid, before);
    EXPECT_EQ(goddess().getTraceState(), StateType::Fighting) << "the fight goes on for the one still there";

    // Moving on from the village pays nothing more.
    mate.gm(fmt::format("map {}", VILLAGE));
    mate.send(CS_MAP_ENTER{});
    advance(1s);
    EXPECT_EQ(mate.received<SC_CALC_PANEL>().size(), 1U);
    EXPECT_EQ(server.topic<dev::Bag>().count(mate.session(), TOKEN), paid);
}

// The last member may leave the copy by another road than its way out, here into the boss floors; the fight goes with
// the copy, and the guild's attempt with it.
TEST_F(DefendGoddessPlay, AFightLeftByAnotherRoadUsesTheAttempt) {
    openTheDefence();
    startTheFight();
    gm("bossfloor 1");
    advanceUntil([] { return MapTypeUtil::isInBossFamily() && !game().ui().isOpened("LoadingView"); });
    DefendGoddessController::get().requestPanelInfo();
    advance(1s);
    EXPECT_EQ(goddess().getRemainTimes(), dev::GoddessDefence::AttemptsADay - 1);
    EXPECT_NE(goddess().getState(), StateType::Fighting);
}

// When the activity closes the fight on the copy ends; the members still there may start no other, neither at the
// master's word nor by the half minute after an arrival.
TEST_F(DefendGoddessPlay, NoFightStartsOnTheCopyAfterTheActivityHasClosed) {
    openTheDefence();
    enterTheSanctuary();
    gm("cycleend");
    advanceUntil([] { return !LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup); });
    DefendGoddessController::get().requestStart();
    advance(std::chrono::seconds(dev::GoddessDefence::StartSeconds + 2));
    EXPECT_NE(goddess().getTraceState(), StateType::Fighting);
    EXPECT_EQ(goddess().getMonsterList().size(), 1U) << "only the goddess stands on the copy";
}

// While the cycle clears the defence nobody comes into the sanctuary, and no fight starts there, neither at the
// master's word nor by the half minute after an arrival.
TEST_F(DefendGoddessPlay, WhileTheCycleClearsNobodyComesInAndNoFightStarts) {
    openTheDefence();
    enterTheSanctuary();
    RawPlayer mate(server, "mate");
    mate.gm("level 45");
    mate.gm("guildjoin 1 5");
    gm("cyclenext");
    advanceUntil([] { return LoopActivityController::get().checkIsClearing(LoopActivityDefine::TypeGuildDup); });

    mate.send(CS_APPLY_ENTER_MAP{});
    EXPECT_EQ(mate.lastRefusal(), text::ActivityNotOpen);
    EXPECT_TRUE(mate.received<SC_MAP_LEAVE>().empty());
    DefendGoddessController::get().requestStart();
    advance(std::chrono::seconds(dev::GoddessDefence::StartSeconds + 2));
    EXPECT_NE(goddess().getTraceState(), StateType::Fighting);
}

// A fight that ends before its first stage, here with the activity, shows no result: its count-down takes the
// defenders out of the copy.
TEST_F(DefendGoddessPlay, AFightEndedBeforeItsFirstStageTakesItsDefendersOutAfterACountdown) {
    openTheDefence();
    startTheFight();
    gm("cycleend");
    advanceUntil([] { return game().ui().isOpened<GoddessEndTipView>(); });
    EXPECT_FALSE(isOpen<DefendGoddessSuccessView>());
    advanceUntil([] { return !MapTypeUtil::isInDefendGoddess() && !game().ui().isOpened("LoadingView"); });
    EXPECT_FALSE(isOpen<GoddessEndTipView>());
}

// The guild race ranks guilds: a member stands where his guild stands, as its master does, in the list and in the
// panel whose brackets he claims by it.
TEST_F(DefendGoddessPlay, AMemberStandsInTheGuildRaceWhereHisGuildStands) {
    openTheDefence();
    RawPlayer mate(server, "mate");
    mate.gm("level 45");
    mate.gm("guildjoin 1 5");
    mate.send(CS_SPEED_RANK{.rank_type = OpenServerRankDefine::RANK_TYPE::guild, .page = 1});
    mate.send(CS_SPEED_RANK_PANEL{});
    ASSERT_FALSE(mate.received<SC_SPEED_RANK>().empty());
    const SC_SPEED_RANK list = mate.received<SC_SPEED_RANK>().back();
    const auto guild = std::ranges::find(list.list, MainPlayData::get().getPlayerId(), &SpeedRankEntry::player_id);
    ASSERT_NE(guild, list.list.end()) << "the guild stands in the list under its master";
    EXPECT_EQ(list.self_rank, guild->rank);
    ASSERT_FALSE(mate.received<SC_SPEED_RANK_PANEL>().empty());
    EXPECT_EQ(mate.received<SC_SPEED_RANK_PANEL>().back().self_rank, guild->rank);
}

TEST_F(DefendGoddessPlay, TheGuildRaceListOpensFromTheDefenceWindowOnTheOwnGuildAndARivalsMasterIsAsked) {
    openTheDefence();
    clickTheDefenceButton();
    advanceUntil([] { return game().ui().isOpened<DefendGoddessView>(); });
    click("btnRank");
    advanceUntil([] { return game().ui().isOpened<GuildRankDetailsView>(); });
    const auto& list = view<GuildRankDetailsView>();
    advanceUntil([&list] { return !list.info().rank_player_list.empty(); });
    advance(0.2s);
    const auto& entries = list.info().rank_player_list;
    const auto own = std::ranges::find(entries, MainPlayData::get().getPlayerId(), &SpeedRankEntry::player_id);
    ASSERT_NE(own, entries.end()) << "the master's guild stands in the list";
    EXPECT_EQ(list.selected(), static_cast<int>(own - entries.begin()));
    EXPECT_EQ(list.info().self_rank, own->rank);
    advance(0.6s);  // the list scrolls on to the own guild's row
    inspect<GuildRankDetailsView>("live");

    const int rival = own == entries.begin() ? 1 : 0;
    ASSERT_LT(rival, countOf(entries));
    const std::string row = fmt::format("lvRank/{}", rival);
    click(row);
    EXPECT_EQ(list.selected(), rival) << "the first tap selects";
    EXPECT_FALSE(isOpen<FriendOperationView>());
    click(row);
    advanceUntil([this] { return isOpen<FriendOperationView>(); });
}

// The sanctuary's roads bend: from its fourth gate no straight way leads to the goddess, and an invader that walked
// only straight ways stood at that gate for the whole fight.
class GoddessGates : public AgainstServer {};

TEST_F(GoddessGates, AnInvaderFromAnyGateWalksTheRoadsToTheGoddess) {
    constexpr int TRIES_A_GATE = 20;
    constexpr double GATE_SPREAD = 120;
    constexpr double REACH = 140;
    constexpr double STAND_SHARE = 0.7;
    constexpr float SPEED = 200;
    constexpr double STEP_SECONDS = 0.1;
    constexpr int MOST_STEPS = 2000;
    dev::World& world = server.topic<dev::World>();
    const int map = dev::GoddessDefence::SanctuaryMap;
    const auto& rows = conf(table::goddess_monster_config).rows();
    ASSERT_GT(rows.size(), 1U);
    const auto pointOf = [](const auto& row) {
        return dev::Vec2{static_cast<float>(row.pos.x), static_cast<float>(row.pos.y)};
    };
    const dev::Vec2 goddess = pointOf(rows.front());
    for (std::size_t gate = 1; gate < rows.size(); ++gate) {
        int stranded = 0;
        for (int at = 0; at < TRIES_A_GATE; ++at) {
            dev::Actor& invader = world.add({.mapId = map,
                                             .position = world.randomPointNear(map, pointOf(rows[gate]), GATE_SPREAD),
                                             .speed = SPEED,
                                             .record = MapMonsterRecord{.tid = rows[gate].monster}});
            ASSERT_TRUE(world.walkRoute(invader, goddess, REACH * STAND_SHARE)) << "gate " << gate;
            for (int step = 0; step < MOST_STEPS && invader.goal; ++step) world.update(STEP_SECONDS);
            if (invader.position.distance(goddess) > REACH) ++stranded;
            world.remove(invader);
        }
        EXPECT_EQ(stranded, 0) << "gate " << gate;
    }
}

}  // namespace
