/*
 * Plays the escort through the client's real windows against the server, whose state the tests set
 * with gm commands and sometimes read directly. Commands and clicks take effect only after a round
 * trip, so nearly every action is followed by a wait on the client's model, an open window or a
 * message another player received. A shared helper brings the player to a started escort of the
 * top level; the tests then deliver it, have it robbed, guard another's or let its time run out.
 * Further players are raw connections without windows.
 */
#include "core/GameConsts.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/BattleProtocol.h"
#include "protocol/ChatProtocol.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/view/ConvoyNavView.h"
#include "zelgame/convoy/view/ConvoyResultViews.h"
#include "zelgame/convoy/view/ConvoyTraceView.h"
#include "zelgame/convoy/view/ConvoyView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace {

using namespace std::chrono_literals;

constexpr int ESCORT_REFRESH_ITEM = 2150001;
// The level the refreshes aim for; the guard's and the robber's messages must later carry the same
// number as convoy_level.
constexpr int GODDESS = 4;
// Ends the refresh loop when chance is unkind: 30 clicks with 0.3 s after each are about 9
// seconds, well within the 60 items handed out.
constexpr int MOST_REFRESHES = 30;
constexpr int ROBBER_STRIKE = 1;
constexpr int TOWER_FIRST_FLOOR = 7001;
// Marks a chat link as a call for help. lastHelpLink cuts it off to reach the fields, while the
// bot's test keeps it, because the link handler is given the whole link.
constexpr std::string_view HELP_LINK = "12&#";

class EscortPlay : public AgainstServer {
protected:
    EscortPlay() : AgainstServer(Link::Sockets, {.bots = 4}) {}

    void SetUp() override {
        AgainstServer::SetUp();
        // The guides of the functions that the level opens would stand over the escort's windows.
        GuideController::getModel().showGuide = false;
    }

    static const ConvoyModel& model() { return ConvoyController::getModel(); }

    // The map id alone does not do: the player may still be changing maps when it already shows
    // the new one, and a click made then would come too early.
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }

    // Meant for a map other than the present one; on the same map the wait could be over before
    // the command has moved the player.
    void goTo(int mapId, int x, int y) {
        gm(fmt::format("map {} {} {}", mapId, x, y));
        advanceUntil([mapId] { return isReadyOn(mapId); });
    }

    /// From the hall's way to the escort NPC, through refreshes, to the start; one road pictures the window.
    void startGoddessEscort(bool pictured = false) {
        gm("level 40");
        gm(fmt::format("item {} 60", ESCORT_REFRESH_ITEM));
        // Both effects come back from the server on their own, so the walk to the NPC waits until
        // the level and the items are there.
        advanceUntil([] {
            return MainPlayData::get().level == 40 &&
                   BagController::getModel().getCntByItemTId(ESCORT_REFRESH_ITEM) > 0;
        });
        ConvoyController::get().goToFindBeginNpc();
        advanceUntil([] { return game().ui().isOpened<ConvoyView>(); });
        if (pictured) inspect<ConvoyView>("live");
        // The level is read before each click, so an escort that opens at level 4 already is not
        // refreshed at all, and the loop stops as soon as 4 is reached.
        for (int refresh = 0; refresh < MOST_REFRESHES && model().getConvoyLevel() < GODDESS; ++refresh) {
            click("btnImprove");
            advance(0.3s);
        }
        // ASSERT_EQ can stand only in a function returning void, and it ends this helper, not the
        // test that called it.
        ASSERT_EQ(model().getConvoyLevel(), GODDESS) << "refreshes raise the level by chance";
        click("btnConvoy");
        step();
        if (isVisible("btn_sure")) click("btn_sure");  // outside the double periods it asks
        advanceUntil([] { return ConvoyController::get().isInConvoying() && game().ui().isOpened<ConvoyTraceView>(); });
    }

    /// The link of the latest call for help that the player has, as "level;id;name;rate".
    static std::string lastHelpLink(const std::vector<SC_PLAYER_CHAT_SYSTEM>& lines) {
        // Runs from the newest line back, so an older call does not hide a later one. A link
        // "12&#40;77;carter;0" comes back as "40;77;carter;0".
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            for (const std::string& link : zel::parseMarkup(line->content).links) {
                if (link.starts_with(HELP_LINK)) return link.substr(HELP_LINK.size());
            }
        }
        // Empty means that no call has come yet, which is what the callers poll for.
        return {};
    }
};

TEST_F(EscortPlay, AnEscortIsRaisedStartedDeliveredOnceGuardedAndRobbedByAnotherPlayer) {
    startGoddessEscort(true);
    advance(1s);  // the screen comes back as the escort window closes
    inspect<ConvoyTraceView>("live");

    // The call for help reaches another player, who answers it.
    RawPlayer guard(server, "guard");
    guard.send(CS_MAP_ENTER{});
    guard.gm("level 40");
    advance(0.5s);
    click("btnHelp");
    advanceUntil([&guard] { return !lastHelpLink(guard.received<SC_PLAYER_CHAT_SYSTEM>()).empty(); });
    const std::string link = lastHelpLink(guard.received<SC_PLAYER_CHAT_SYSTEM>());
    const std::string playerId = MainPlayData::get().getPlayerId();
    // The id is sought with its semicolons, as a whole field: a bare 12 would also be found inside
    // 112.
    EXPECT_NE(link.find(";" + playerId + ";"), std::string::npos) << link;
    guard.send(CS_CONVOY_PROTECT_TARGET{.player_id = playerId});
    advanceUntil([&guard] { return !guard.received<SC_CONVOY_PROTECT_TARGET>().empty(); });
    EXPECT_EQ(guard.received<SC_CONVOY_PROTECT_TARGET>().back().convoy_level, GODDESS);

    // The first point, reached by the trace panel's walk.
    goTo(202, 7400, 5632);
    // goTo only sets him down on the point's map; the button walks the rest, and arriving there
    // delivers the first stage and opens the next window.
    click("wtConvoy/btnGo");
    advanceUntil([] { return game().ui().isOpened<ConvoyNavView>(); });
    inspect<ConvoyNavView>("live");
    EXPECT_EQ(model().getPhase(), 2);
    EXPECT_TRUE(ConvoyController::get().isInConvoying());

    // On the second stage another player kills him and takes the escort.
    click("btnClose");
    goTo(107, 3000, 1810);
    RawPlayer robber(server, "夜枭");
    robber.send(CS_MAP_ENTER{});
    robber.gm("level 60");
    robber.gm("map 107 3040 1810");
    advance(0.5s);
    // He entered once on the map he logged in to; the command has since moved him to another, so
    // he enters again before he fights.
    robber.send(CS_MAP_ENTER{});
    robber.send(CS_PLAYER_CHANGE_PKMODE{.pk_mode = GameConsts::PK_MODE_ALL});
    // One blow need not be enough, and the victim may move, so each round first puts the robber
    // beside the place the server has for him and strikes again, until the robbery is reported.
    advanceUntil([this, &robber, &playerId] {
        stepBeside(robber, *server.topic<dev::World>().find(playerId));
        robber.send(CS_BATTLE_SKILL{.skill_id = ROBBER_STRIKE, .target_ids = {playerId}});
        return !robber.received<SC_ROB_RESULT>().empty();
    });
    const SC_ROB_RESULT robbed = robber.received<SC_ROB_RESULT>().back();
    EXPECT_EQ(robbed.convoy_level, GODDESS);
    EXPECT_EQ(robbed.rob_times, 1);
    advanceUntil([&guard] { return !guard.received<SC_PROTECT_RESULT>().empty(); });
    // For a guard 3 means robbed and 2 out of time. The escort's own SC_CONVOY_RESULT counts
    // differently: there 3 is out of time.
    EXPECT_EQ(guard.received<SC_PROTECT_RESULT>().back().result, 3) << "the guarded escort was robbed";

    // The order matters: the escort is over first, while the player lies dead, and the defeat
    // window may open only after he has chosen to revive.
    advanceUntil([] { return model().getIsNormalState(); });
    EXPECT_FALSE(game().ui().isOpened<ConvoyDefeatView>()) << "the defeat waits for the revival";
    advanceUntil([this] { return isOpen<ReliveView>(); });
    click("btn_relivepoint");
    advanceUntil([] { return game().ui().isOpened<ConvoyDefeatView>(); });
    inspect<ConvoyDefeatView>("live");
    EXPECT_TRUE(showsText(robber.name()));
}

// The VIP level is set before the escort starts, and the expected sum is worked out from the same
// award tables and extra percent that the client uses.
TEST_F(EscortPlay, AVipLevelsEscortBonusIsPaidAsTheTracePanelPromisesIt) {
    constexpr int COPPER = 10012;
    gm("vip 3");
    startGoddessEscort();
    ASSERT_GT(model().getExtraPercent(), 0) << "VIP 3 raises the escort's awards";
    const int award = ConvoyAwards::awardIdAt(MainPlayData::get().level, GODDESS, ConvoyAwards::Kind::First);
    std::int64_t promised = 0;
    // An award may hold copper in more than one record. The percentage is applied to each record
    // before adding, so that any rounding falls where it does for a single cell.
    for (const RewardRecord& record : ConvoyAwards::recordsOf(award)) {
        if (record.tid == COPPER) promised += ConvoyAwards::cellCount(record.num, model().getExtraPercent());
    }
    // Without this an award with no copper would leave nothing to compare.
    ASSERT_GT(promised, 0);
    // Read after the start and before the delivery, so that only the delivery's pay lies between
    // the two readings.
    const std::int64_t before = MainPlayData::get().getCopper();
    goTo(202, 7400, 5632);
    click("wtConvoy/btnGo");
    advanceUntil([] { return model().getPhase() == 2; });
    // The phase and the copper may arrive in separate messages, hence a second wait. It ends at
    // the first change, so no other copper may come in during this stretch.
    advanceUntil([before] { return MainPlayData::get().getCopper() != before; });
    EXPECT_EQ(MainPlayData::get().getCopper() - before, promised);
}

TEST_F(EscortPlay, APlayerAnswersABotsCallAndIsPaidWhenTheGuardedEscortArrives) {
    gm("level 40");
    advanceUntil([] { return MainPlayData::get().level == 40; });
    gm("convoybot");
    // Held by reference, so each poll of helpLink sees the lines that have arrived since.
    const auto& world = SocialityController::getModel().getChannelData(ChannelType::WORLD);
    const auto helpLink = [&world]() -> std::string {
        for (auto line = world.rbegin(); line != world.rend(); ++line) {
            for (const std::string& link : zel::parseMarkup(line->content).links) {
                if (link.starts_with(HELP_LINK)) return link;
            }
        }
        return {};
    };
    advanceUntil([&helpLink] { return !helpLink().empty(); });
    zel::ElementEvent tap;
    tap.value = helpLink();
    EXPECT_TRUE(ChatUtil::linkClickHandler(tap));
    step();
    click("btn_sure");
    advanceUntil([] { return model().getIsProtectState() && game().ui().isOpened<ConvoyTraceView>(); });
    inspect<ConvoyTraceView>("liveGuarding");
    // Taken while the guard is already on duty: the count must rise at the arrival, not when the
    // call is answered.
    const int guardsBefore = model().getProtectTimes();
    advanceUntil([] { return model().getIsNormalState(); });
    EXPECT_EQ(model().getProtectTimes(), guardsBefore + 1) << "the bot's escort arrived";
    EXPECT_FALSE(game().ui().isOpened<ConvoyTraceView>());

    // The call stays in the chat after its escort: answering it now is refused, and says why, once the guard's flight
    // to the escort has landed (a message that comes while a map loads is lost).
    advanceUntil([] { return !game().ui().isOpened("LoadingView"); });
    // Shows that the words are not on the screen yet; otherwise the wait below could be met by an
    // older message.
    EXPECT_FALSE(showsText("已结束"));
    EXPECT_TRUE(ChatUtil::linkClickHandler(tap));
    step();
    click("btn_sure");
    advanceUntil([this] { return showsText("已结束"); });
    EXPECT_TRUE(model().getIsNormalState());
}

TEST_F(EscortPlay, OutsideTheDoublePeriodsTheRefreshBuysWithGoldAndAnEscortOutOfTimeFails) {
    gm("level 40");
    // Four in the afternoon lies outside the double periods, which makes the question at the start
    // certain here, where the helper has to allow for both cases.
    gm("clockto 16 0");
    gm("item 10001 100");
    advanceUntil([] { return MainPlayData::get().level == 40 && MainPlayData::get().getGold() >= 100; });
    advance(1s);
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();  // what the hour starts
    ConvoyController::get().goToFindBeginNpc();
    advanceUntil([] { return game().ui().isOpened<ConvoyView>(); });
    click("cbAutoBuy");
    // No refresh item was handed out in this test, so with the box ticked one refresh costs 10
    // gold: from 100 it leaves 90.
    const std::int64_t gold = MainPlayData::get().getGold();
    click("btnImprove");
    advanceUntil([gold] { return MainPlayData::get().getGold() < gold; });
    EXPECT_EQ(MainPlayData::get().getGold(), gold - 10) << "the missing refresh token, bought for gold";

    click("btnConvoy");
    step();
    ASSERT_TRUE(isVisible("btn_sure")) << "outside the double periods the start asks first";
    click("btn_sure");
    advanceUntil([] { return ConvoyController::get().isInConvoying(); });
    // The escort stays on the open map: a dungeon is not entered while it is on its way.
    DupMainController::get().requestEnterDup(TOWER_FIRST_FLOOR);
    advanceUntil([&] { return showsText("护送中无法进行此操作"); });
    EXPECT_FALSE(MapTypeUtil::isInDup());
    advance(4s);  // the refusal's message fades before the failure is pictured, rather than lie over its buttons
    gm("clock 21");
    advanceUntil([] { return game().ui().isOpened<ConvoyDefeatView>(); });
    inspect<ConvoyDefeatView>("liveOutOfTime");
    EXPECT_TRUE(model().getIsNormalState());
    advanceUntil([] { return SceneController::getMainPlayerVo()->getConvoyPetLv() == 0; });  // off his back
    EXPECT_FALSE(isVisible("lvAward")) << "out of time brings nothing";

    // The hall's escort rows count the day's escorts as the escort keeps them, whichever time slot shows.
    PlayHallController::get().csActivityData();
    // One escort was started and it failed, yet both rows must show 1: the day's count goes by
    // escorts set out on, not by deliveries.
    advanceUntil([] {
        const PlayHallModel& hall = PlayHallController::getModel();
        return hall.getActivityInfoById(PlayHallDefine::ActivityIdList::Convoy1).progress == 1 &&
               hall.getActivityInfoById(PlayHallDefine::ActivityIdList::Convoy2).progress == 1;
    });
}

// An escort that runs out while the connection is cut is over when the client is back: it hears how it ended, and its
// trace panel goes.
TEST_F(EscortPlay, AnEscortThatRunsOutDuringACutIsToldAtTheResume) {
    gm("level 40");
    advanceUntil([] { return MainPlayData::get().level == 40; });
    ConvoyController::get().goToFindBeginNpc();
    advanceUntil([] { return game().ui().isOpened<ConvoyView>(); });
    click("btnConvoy");
    step();
    if (isVisible("btn_sure")) click("btn_sure");  // outside the double periods it asks
    advanceUntil([] { return ConvoyController::get().isInConvoying() && game().ui().isOpened<ConvoyTraceView>(); });

    // Taken while the session still leads to the character; after the cut it is needed to ask the
    // server about him.
    dev::Character& character = *session().character;
    cutConnection();
    // The clock may jump only once the server has let the player go, or the escort would run out
    // with him still connected.
    advanceUntil([&] { return !server.playerOf(character.id()); });
    server.topic<dev::ServerClock>().jumpTo(server.wholeNow() + dev::Escorts::TimeLimit + 60);
    // The server's own second goes by before the client is back.
    server.update(1.5);
    // Proves that the escort ended before the resume, so the defeat window below can only come
    // from what the client is told on its return.
    ASSERT_FALSE(server.topic<dev::Escorts>().isEscorting(character)) << "it ran out in the gap";
    advanceUntil([this] { return isInGame(); });
    advanceUntil([] { return game().ui().isOpened<ConvoyDefeatView>(); });
    EXPECT_TRUE(model().getIsNormalState());
    EXPECT_FALSE(game().ui().isOpened<ConvoyTraceView>());
}

}  // namespace
