/*
 * Plays knockout matches through packets and watches the windows they raise: the fight's bars, the
 * count-in, the knock-out, the result and the warning banners. A match starts by entering the
 * ring's map, seeing the opponent and receiving the match's info; later packets change health or
 * bring the result. Windows follow the clock, so the seconds a test advances add up, and the times
 * it expects count from the start of the match.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "support/NamePlate.h"
#include "texts/peakCompetition.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/peakCompetition/PeakCompetitionWindows.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

class PeakCompetitionKnockout : public PeakCompetitionWindows {
protected:
    static constexpr const char* OPPONENT = "77";
    static constexpr int OPPONENT_AVATAR = 1002;

    /// In the ring, whose map hides the HUD's corners, the opponent across it.
    MapPlayerRecord enterRing() {
        constexpr int RING_MAP = 9303;
        // The player stands at 640 and the opponent at 840 on the same height, so the two face
        // each other side by side.
        changeMap(RING_MAP, {640, 480});
        MapPlayerRecord opponent = playerRecord(OPPONENT, {840, 480});
        opponent.level = 80;
        opponent.avatar = OPPONENT_AVATAR;
        see(opponent);
        return opponent;
    }
    // With countDown 0 the fight is already running when the player arrives; a larger value makes
    // the match count in first. The default of seven seconds is short enough for a test to reach
    // the warning before the end.
    void startMatch(std::int64_t ownHp = 80, int countDown = 0, int secondsToFight = 7) {
        const MapPlayerRecord opponent = enterRing();
        const MainPlayData& self = MainPlayData::get();
        const std::string own = self.getPlayerId();
        // The opponent is sent as fighter_a and the player as fighter_b, so the player can stand
        // on the left only if the window sorts them itself. The opponent's pet has the id "0" and
        // has not joined, which means no pet.
        receive(SC_MELEE1V1_KNOCKOUT_INFO{.fighter_a = {.player_id = OPPONENT,
                                                        .player_name = opponent.name.value_or(""),
                                                        .avatar = OPPONENT_AVATAR,
                                                        .level = 80,
                                                        .fight = 20260,
                                                        .hp = 100,
                                                        .max_hp = 100},
                                          .fighter_b = {.player_id = own,
                                                        .player_name = self.playerName,
                                                        .avatar = 1001,
                                                        .level = 80,
                                                        .fight = self.getFight(),
                                                        .hp = ownHp,
                                                        .max_hp = 100},
                                          .pet_a = {.pet_id = "0", .player_id = OPPONENT},
                                          .pet_b = {.pet_id = "p1",
                                                    .player_id = own,
                                                    .pet_name = "青鸾",
                                                    .color = 3,
                                                    .dress = 4100,
                                                    .fight = 3400,
                                                    .level = 40,
                                                    .hp = 50,
                                                    .max_hp = 50},
                                          .pet_a_join = 0,
                                          .pet_b_join = 1,
                                          .end_time = now() + secondsToFight,
                                          .count_down = countDown});
        // Gives the windows time to open. It also takes the first tenth off the fight, which is
        // why seven seconds read 00：06 right after the start.
        advance(0.1s);
    }
    double barOf(const std::string& path) const { return widget<zel::ProgressBar>(path).getValue(); }
};

TEST_F(PeakCompetitionKnockout, TheMainPlayerStandsLeftAndTheShadowFollowsTheBarAfterAHit) {
    startMatch();
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatBattleView>());
    EXPECT_EQ(textOf("conPlayer1/lblName"), MainPlayData::get().playerName);
    EXPECT_FALSE(isVisible("conPet2")) << "the opponent fights without a pet";
    EXPECT_EQ(textOf("lblBattleTime"), "00：06");
    inspect<PeakCompetitionSingleCombatBattleView>();

    // The bar falls from 80 to 50. The shadow has to keep 80 for the first step and then catch up
    // within the second that follows.
    receive(SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = MainPlayData::get().getPlayerId(), .hp = 50, .max_hp = 100});
    step();
    EXPECT_EQ(barOf("conPlayer1/pbShadow"), 80) << "the shadow marks the old share while the bar moves";
    advance(1s);
    EXPECT_EQ(barOf("conPlayer1/pbHp"), 50);
    EXPECT_FALSE(isVisible("conPlayer1/pbShadow")) << "it has followed and hides";

    receive(SC_MELEE1V1_PET_HP_UP{.pet_id = "p1", .hp = 0, .max_hp = 50});
    EXPECT_TRUE(isVisible("conPet1/lblDeath"));
    // A little over two of the seven seconds have now passed, so the warning of the last five,
    // type 9, has been raised without any call from the test.
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "five seconds before the end";
    EXPECT_EQ(warningType(), 9);
}

TEST_F(PeakCompetitionKnockout, AFighterBackInARunningFightIsNotToldAgainThatItBegins) {
    // Zero for the count-down is what makes this a return to a running fight.
    startMatch();
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatBattleView>());
    EXPECT_FALSE(showsText(lang(text::PeakKnockoutStrike)));
}

TEST_F(PeakCompetitionKnockout, AMatchCountsInAndAKnockOutPlaysBeforeItsResult) {
    constexpr int MATCH_SECONDS = 60;
    // A minute leaves room for the count-in and for the twenty seconds waited later, so the end
    // warning stays out of the way.
    startMatch(80, 3, MATCH_SECONDS);
    ASSERT_TRUE(isOpen<PeakCompetitionBeginCountDownView>());
    inspect<PeakCompetitionBeginCountDownView>();
    advance(0.5s);
    EXPECT_FALSE(widget("imgCountDown").getDerivedRect().intersects(mainPlayerFigure()))
        << "the digit, shrunk to its size, hides the player";
    // With the waits before it this makes 4.1 seconds since the start, enough for three digits of
    // a second each.
    advance(3.5s);
    EXPECT_FALSE(isOpen<PeakCompetitionBeginCountDownView>()) << "three digits, one a second";

    // The opponent falls well into the match, once the call to fight has passed: the ring sees him fall, as the
    // match does.
    letMessagesPass();
    // The fall is told twice, because the HUD's target follows the actor on the map while the
    // match window has its own health packet. Without the first the target's panel would stay,
    // without the second the bar.
    advance(20s);
    receive(SC_MAP_UPDATE64_ATTR{.actor_id = OPPONENT, .attrs = {{.type = AttributeConsts::UPDATE_HP, .value = 0}}});
    receive(SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = OPPONENT, .hp = 0, .max_hp = 100});
    // The flag knock_out puts the knock-out window before the result. The result window may open
    // only when that one has gone.
    receive(SC_MELEE1V1_KNOCKOUT_RESULT{.result = 1, .place = 2, .knock_out = 1});
    advance(0.4s);
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatKoView>());
    EXPECT_EQ(barOf("conPlayer2/pbHp"), 0) << "the match's bar has followed his fall";
    EXPECT_FALSE(isVisible("wtTarget")) << "the HUD lets the fallen target go";
    EXPECT_FALSE(isOpen<PeakCompetitionSingleCombatSuccessView>());
    inspect<PeakCompetitionSingleCombatKoView>();
    advanceUntil([this] { return isOpen<PeakCompetitionSingleCombatSuccessView>(); });
    EXPECT_FALSE(isOpen<PeakCompetitionSingleCombatKoView>());
}

TEST_F(PeakCompetitionKnockout, AResultShowsTheLevelFoughtAndItsAwardAndLeavesAfterThirtySeconds) {
    // The state names the level fought: 0 for the quarter-final and 2 for the final. Place 4 with
    // result 1 is a quarter-final won, place 8 with result 2 one lost. An award appears when the
    // player's run is over, so the winner who goes on to the semi-final sees none.
    struct Case {
        int result, place, state;
        bool hasAward;
    };
    for (const auto& [result, place, state, hasAward] :
         {Case{1, 1, 2, true}, Case{1, 4, 0, false}, Case{2, 2, 2, true}, Case{2, 8, 0, true}}) {
        SCOPED_TRACE(testing::Message() << result << "/" << place);
        enterRing();  // where a match ends
        // Drops the exit sent in the round before, so that the count below belongs to this result
        // alone.
        clearSent();
        receive(SC_MELEE1V1_KNOCKOUT_RESULT{.result = result, .place = place});
        advance(0.1s);
        EXPECT_EQ(widget<zel::StateContainer>("conPanel/conState").getState(), state);
        EXPECT_EQ(isVisible("conPanel/lvAwardItemList"), hasAward);
        if (place == 8) inspect<PeakCompetitionSingleCombatFailView>();
        // Nobody presses a button here: the exit has to come from the window's own thirty seconds.
        advance(30s);
        EXPECT_EQ(sent<CS_MELEE_1V1_EXIT>().size(), 1U) << "the window confirms by itself";
    }
}

// Each banner alone, over the place and the moment at which its caller raises it, so that the panels beside it count
// what it says: the circle's minute and ten seconds, the poison, the battle's last ten seconds and a fighter out of
// lives on the royale's field, the boxes and the match's start on the preparation map, the match's end in the ring.
TEST_F(PeakCompetitionKnockout, EachWarningTypeShowsItsOwnPanelAloneWithItsNumber) {
    // The order is the numbering: the panel at index i belongs to warning type i + 1. A panel put
    // in the wrong place would make the loop expect the wrong one.
    constexpr std::array PANELS{"conPoisonCircleChangeWarning/conMinute",
                                "conPoisonCircleChangeWarning/conSecond",
                                "conInDrugClicleWarning",
                                "conPositionExpose",
                                "conMultiEndCountDown",
                                "conDeathCountDown",
                                "conBoxRefresh",
                                "conBeginCountDown",
                                "conSingleEndCountDown"};
    enum class Place { ROYALE, PREPARATION, RING };
    // circleIn and endIn are seconds from the moment the times are told. An empty number means
    // that the panel has none to check, an empty traceShows that no count beside the banner is
    // compared.
    struct Case {
        PeakWarningRecord record;
        const char* number;
        Place place;
        std::int64_t circleIn, endIn;
        int livesLeft;
        const char* traceShows;
    };
    const auto warning = [](int type, int timeCount, int existTime) {
        return PeakWarningRecord{.warningType = type, .timeCount = timeCount, .viewExistTime = existTime};
    };
    using enum Place;
    // The battlefield is entered once for all its cases, so they must come first in the table; the
    // cases after them move on to the preparation map and then to the ring.
    enterRoyale(600);
    // After the battle's start has been counted. A circle's count lowers at once as it is told, the battle's with its
    // next step; the last circle holds until the battle's end.
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    // For the first case the circle's 62 loses one when it is told and one in the second waited,
    // which leaves 01:00. The battle's 361 loses just one and leaves 360. For type 5, 11 becomes
    // 00:10 in the same way.
    for (const auto& [record, number, place, circleIn, endIn, livesLeft, traceShows] :
         {Case{warning(1, 1, 3), "conMinute/lblMinute", ROYALE, 62, 361, 2, "毒圈变化：01:00"},
          Case{warning(2, 10, 3), "conSecond/lblSecone", ROYALE, 12, 311, 2, "毒圈变化：00:10"},
          Case{warning(3, 0, 3), "", ROYALE, 120, 250, 2, ""}, Case{warning(4, 0, 3), "", ROYALE, 90, 220, 2, ""},
          Case{warning(6, 0, 5), "conDeathCountDown/lblTime", ROYALE, 60, 190, 0, ""},
          Case{warning(5, 0, 10), "conMultiEndCountDown/lblTime", ROYALE, 12, 11, 2, "00:10"},
          Case{warning(7, 2, 3), "", PREPARATION, 0, 60, 0, ""},
          Case{warning(8, 0, 5), "conBeginCountDown/lblTime", PREPARATION, 0, 6, 0, "00:05"},
          Case{warning(9, 0, 5), "conSingleEndCountDown/lblTime", RING, 0, 0, 0, "00：05"}}) {
        const int type = record.warningType;
        SCOPED_TRACE(type);
        if (place == ROYALE) {
            hearRoyale(circleIn, endIn, livesLeft);
            advance(1s);  // the trace's next step takes the new times
            // Checks that the trace has taken this case's times before the banner is raised;
            // otherwise the count of the case before could be compared.
            EXPECT_EQ(textOf("conTrace/lblActTime"), Time::getMSByTime(static_cast<double>(endIn - 1)));
        } else if (place == PREPARATION) {
            // The first preparation case travels to the map and the second finds itself there
            // already. Which of the two trace windows is open depends on the stage, so either one
            // counts as having arrived.
            if (!isOpen<PeakCompetitionPrepareTraceView>() && !isOpen<PeakCompetitionStageTraceView>()) {
                changeMap(PREPARE_MAP, PREPARE_POINT);
            }
            // The boxes come in the first stage's waiting; the match's start at a knockout stage's end.
            receive(SC_MELEE1V1_PREPARE_INFO{
                .stage = type == 7 ? 1 : 3, .exp = 200, .end_time = now() + endIn, .status = type == 7 ? 0 : 2});
        } else {
            startMatch();
            advance(1s);  // five seconds left of the fight
        }
        // The poison panel needs a player who stands in the poison. The matching leave event at
        // the end of the round keeps this from reaching the next case.
        if (type == 3) fireGlobalEvent(Event::EnterPoisonArea{});
        peak().openPeakCompetitionWarningView(record);
        advance(0.1s);
        // Looks at all nine panels, so a panel left over from the case before fails as well as a
        // missing one.
        for (std::size_t index = 0; index < PANELS.size(); ++index) {
            EXPECT_EQ(isVisible(fmt::format("conPanel/{}", PANELS.at(index))), index + 1 == std::size_t(type))
                << PANELS.at(index);
        }
        // Types 1 and 2 show the count they are given, such as 1 minute or 10 seconds. The other
        // numbered types show the seconds the window stays, read right after it opens and before
        // the first has passed.
        if (*number != 0) {
            EXPECT_EQ(textOf(number), std::to_string(type <= 2 ? record.timeCount : *record.viewExistTime));
        }
        EXPECT_EQ(isVisible("imgBlack"), type == 6) << "the death count-down darkens the screen";
        if (type == 6) {
            // The width is compared with the root widget's, so a black picture of a fixed size
            // would fail on a wider screen.
            EXPECT_GE(widget("imgBlack").getWidth(), zel::WidgetManager::get().getRootWidget()->getWidth())
                << "all of it";
        }
        if (*traceShows != 0) {
            // The count stands in a different window for each place: the circle's condition or the
            // battle's time on the battlefield, the stage's time on the preparation map, and the
            // fight's clock in the ring.
            const std::string shown = type <= 2
                                          ? widget<zel::RichLabel>("conTrace/rlblPoisonCircleCondition").getPlainText()
                                      : type == 5 ? textOf("conTrace/lblActTime")
                                      : type == 8 ? textOf("conTrace/lblTime")
                                                  : textOf("lblBattleTime");
            EXPECT_EQ(shown, traceShows) << "the count beside the banner";
        }
        // The chosen target's health stays in sight, as do the fighters' corners in the ring.
        const engine::Rect banner = widget("conPanel").getDerivedRect();
        const auto hud = game().ui().getOpenedUI<HudTopCenterView>();
        if (const auto target = hud ? hud->shownTargetPanel() : nullptr) {
            EXPECT_FALSE(banner.intersects(target->getDerivedRect())) << "the banner over the target's panel";
        } else {
            // Elsewhere there may be no chosen target, and then there is nothing to cover. In the
            // ring a missing panel is a failure, so that the check above cannot be passed over
            // unnoticed.
            EXPECT_NE(place, RING) << "a fight's warnings come with the opponent chosen";
        }
        if (place == RING) {
            for (const char* corner : {"conPlayer1", "conPlayer2"})
                EXPECT_FALSE(banner.intersects(widget(corner).getDerivedRect())) << corner;
        }
        // Each type is inspected under its own name, which keeps the nine banners apart.
        inspect<PeakCompetitionWarningView>(fmt::format("type-{}", type));
        if (type == 3) fireGlobalEvent(Event::LeavePoisonArea{});
    }
}

// A fighter goes back to the preparation map between the battle royale and his knockout matches: there, as on any
// entry, the activity buttons are folded away behind their toggle, so that the banners at the top's middle cover none.
TEST_F(PeakCompetitionKnockout, BackFromAFightThePreparationMapKeepsTheActivityButtonsFolded) {
    // Shared by both ways back. The second waited lets the buttons settle, so a row that unfolds
    // after the entry is caught too.
    const auto backToPreparation = [this] {
        changeMap(PREPARE_MAP, PREPARE_POINT);
        advance(1s);
        EXPECT_FALSE(isVisible("btns")) << "the activity buttons";
        EXPECT_TRUE(isVisible("btnHide")) << "their toggle";
    };
    // The first entry sets the standard that both returns are compared with.
    changeMap(PREPARE_MAP, PREPARE_POINT);
    advance(1s);
    EXPECT_FALSE(isVisible("btns")) << "on the first entry";
    enterRoyale();
    advance(1s);
    {
        SCOPED_TRACE("from the battle royale");
        backToPreparation();
    }
    // Starting a match changes to the ring's map, so the return below is a real change of map.
    startMatch();
    advance(1s);
    {
        SCOPED_TRACE("from a match");
        backToPreparation();
    }
}

}  // namespace
