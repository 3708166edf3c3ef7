#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "core/utils/Lang.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petFight/PetArena.h"
#include "devserver/topics/session/Players.h"
#include "live/support/ArenaLineUp.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "texts/petPVP.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/petPVP/view/PetPVPRecordView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/trump/model/constData/TrumpDefine.h"

namespace {

class PetArenaPlay : public WithArenaLineUp {
protected:
    static PetPVPModel& model() { return PetPVPController::getModel(); }

    bool resultIsOpen() { return isOpen<PetPVPSuccessView>() || isOpen<PetPVPDefeatView>(); }

    void takeResult() {
        advanceUntil([&] { return resultIsOpen(); });
        click("btnOk");
        EXPECT_FALSE(isOpen<PetFightView>());
    }
};

TEST_F(PetArenaPlay, ChallengesWatchesSkipsBuysClearsReplaysAndReadsTheRanking) {
    TrumpDefine::TurnToFunc(TrumpDefine::WayType::VMJingJi);
    ASSERT_TRUE(isOpen<PetPVPMainView>());
    // Each companion of the line-up tells its fight, which the window shows under its head.
    for (const FormationMember& member : PetModel::get().getFormationInfo(PetConst::FormationType::PVP))
        EXPECT_GT(member.fight, 0) << member.id;
    advanceUntil([] { return model().getTargets().size() == 3; });
    advance(std::chrono::seconds(1));
    const int before = model().getRank();
    EXPECT_GT(before, 100) << "a new character joins the ranking at its end";

    click("card1/btnFight");
    advanceUntil([&] { return isOpen<PetFightView>(); });
    takeResult();
    EXPECT_EQ(model().getFightTimes(), 4);
    // A won challenge takes the target's place: the cards offer the opponents of the new one.
    ASSERT_EQ(model().getFightResult().result, 1) << "the sample's challenge of a generated opponent is won";
    EXPECT_LT(model().getRank(), before);
    advanceUntil([] {
        return std::ranges::all_of(model().getTargets(),
                                   [](const PetPVPTarget& target) { return target.rank < model().getRank(); });
    });
    advance(std::chrono::seconds(1));
    inspect<PetPVPMainView>("after a win");
    // The line-up panel tells each companion's fight; the first formation counters none.
    for (const FormationMember& member : PetModel::get().getFormationInfo(PetConst::FormationType::PVP))
        EXPECT_GT(member.fight, 0) << member.id;
    EXPECT_FALSE(isVisible("wtCounter"));

    advanceUntil([&] { return isVisible("card2/btnFight"); });
    click("card2/btnFight");
    advanceUntil([&] { return isOpen<PetFightView>() && isVisible("btnSkip"); });
    click("btnSkip");
    takeResult();

    click("btnBuyTimes");
    click("btn_sure");
    advanceUntil([] { return model().getBuyTimes() == 1; });
    EXPECT_EQ(model().getFightTimes(), 4);
    // The hall's row counts the arena's own challenges of the day, out of all it allows, the bought one too.
    PlayHallController::get().csActivityData();
    advanceUntil([] {
        const auto row =
            PlayHallController::getModel().getActivityItemInfoInDailyById(PlayHallDefine::ActivityIdList::JiangHuBang);
        return row.progressStr == "次数：2/6";
    });
    // The hall's states bring the notices of the activities that run now; the player taps them away.
    advance(std::chrono::seconds(1));
    while (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();

    ASSERT_GT(model().remainingCd(GameData::get().getServerTime()), 0);
    click("btnClearTime");
    click("btn_sure");
    advanceUntil([] { return model().remainingCd(GameData::get().getServerTime()) == 0; });
    EXPECT_TRUE(model().getCanFight());

    click("btnRecord");
    advanceUntil([&] { return isOpen<PetPVPRecordView>(); });
    ASSERT_EQ(model().getRecords()->size(), 2U);
    replayReportToItsEnd("gdRecord/0/btnReplay");

    click("btnRank");
    advanceUntil([&] { return isOpen<PetPVPRankView>(); });
    EXPECT_EQ(model().getRankList().size(), 100U);
}

// A challenge that the server will not take says why: how long until the cool-down lets one through (it shuts
// them at 30 minutes, and each fight adds ten), or that none is left today.
// As after `all`: the game master's roster lines the strongest companions up, so that the arena fights with them and
// not with those that came first, the story's own among them.
TEST_F(PetArenaPlay, TheGameMastersRosterLinesUpItsStrongestCompanions) {
    gm("pets");
    const auto& held = dev::PetStore::petsOf(session());
    advanceUntil([&] { return PetModel::get().getPetCount() == static_cast<int>(held.size()); });
    advance(std::chrono::seconds(1));
    const auto fightOf = [&](const std::string& id) {
        const auto pet = std::ranges::find(held, id, &PetRecord::id);
        return pet == held.end() ? 0 : dev::PetStore::attributeOf(*pet, AttributeConsts::PET_TURNFIGHT);
    };
    std::set<std::string> lined;
    std::int64_t weakestLined = std::numeric_limits<std::int64_t>::max();
    for (const FormationMember& member : PetModel::get().getFormationInfo(PetConst::FormationType::PVP)) {
        lined.insert(member.id);
        weakestLined = std::min(weakestLined, fightOf(member.id));
    }
    ASSERT_GT(held.size(), lined.size());
    for (const PetRecord& pet : held) {
        if (!lined.contains(pet.id)) {
            EXPECT_LE(fightOf(pet.id), weakestLined) << pet.name << " waits outside";
        }
    }
}

TEST_F(PetArenaPlay, ARefusedChallengeSaysWhy) {
    RawPlayer rival(server, "rival");
    rival.gm("level 40");
    rival.gm("gold 10000");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) rival.gm(pet);
    const auto challenge = [&] {
        rival.send(CS_PET_PVP_MAIN_VIEW{});
        const PetPVPTarget target = rival.received<SC_PET_PVP_MAIN_VIEW>().back().targets.back();
        rival.send(CS_PET_PVP_FIGHT_TARGET{.player_id = target.player_id, .rank = target.rank});
    };
    for (int fight = 1; fight <= 3; ++fight) challenge();
    ASSERT_EQ(rival.received<SC_PET_PVP_FIGHT_TARGET>().size(), 3U);
    challenge();
    EXPECT_EQ(rival.lastError(), (SC_SYS_ERROR{.packet_id = CS_PET_PVP_FIGHT_TARGET::ID,
                                               .text_id = 34712,  // "{0}后可再次挑战"
                                               .args = {"0分01秒"}}));
    rival.send(CS_PET_PVP_CLEAR_CD_TIME{});
    rival.send(CS_PET_PVP_CLEAR_CD_TIME{});
    EXPECT_EQ(rival.lastRefusal(), text::NoCooldownToClear) << "a second clearing finds nothing to clear";
    for (int fight = 4; fight <= 6; ++fight) challenge();
    EXPECT_EQ(rival.received<SC_PET_PVP_FIGHT_TARGET>().size(), 5U);
    EXPECT_EQ(rival.lastRefusal(), text::NoAttemptsLeft) << "none left today, though more may be bought";
}

// The server takes a challenge only of a place it offered: one of the cards drawn for the challenger's rank, or one of
// the ranking's first three. Any other place, one of the others he could have drawn, his own or one below him, is
// refused, and costs him nothing.
TEST_F(PetArenaPlay, AChallengeOfAPlaceNotOfferedIsRefusedAndCostsNothing) {
    RawPlayer rival(server, "rival");
    RawPlayer newcomer(server, "late");
    for (RawPlayer* player : {&rival, &newcomer}) {
        player->gm("level 40");
        for (const char* pet : {"pet 101", "pet 102", "pet 103"}) player->gm(pet);
        player->send(CS_PET_PVP_MAIN_VIEW{});
    }
    const SC_PET_PVP_MAIN_VIEW view = rival.received<SC_PET_PVP_MAIN_VIEW>().back();
    const int own = view.rank;
    // The cards are three of the ten places above him.
    int unoffered = own - 1;
    while (std::ranges::any_of(view.targets, [&](const PetPVPTarget& card) { return card.rank == unoffered; }))
        --unoffered;
    const auto rowOf = [&](int rank) {
        rival.send(CS_PET_PVP_RANK_VIEW{.first = rank, .last = rank});
        return rival.received<SC_PET_PVP_RANK_VIEW>().back().rows.at(0);
    };
    struct Case {
        const char* what;
        int rank;
        bool isTaken;
    };
    // Each case asks for the window again, which draws new cards: the first is of those drawn above.
    for (const Case& challenge :
         {Case{"near him but on none of his cards", unoffered, false}, Case{"far above his cards", own - 30, false},
          Case{"his own place", own, false}, Case{"below him", own + 1, false}, Case{"the ranking's first", 1, true}}) {
        SCOPED_TRACE(challenge.what);
        const PetPVPRankRow row = rowOf(challenge.rank);
        rival.forget();
        rival.send(CS_PET_PVP_FIGHT_TARGET{.player_id = row.player_id, .rank = row.rank});
        EXPECT_EQ(rival.received<SC_PET_PVP_FIGHT_TARGET>().size(), challenge.isTaken ? 1U : 0U);
        EXPECT_EQ(rival.received<SC_PET1V1_CHALLENGE_FAIL>().size(), challenge.isTaken ? 0U : 1U);
        rival.send(CS_PET_PVP_MAIN_VIEW{});
        EXPECT_EQ(rival.received<SC_PET_PVP_MAIN_VIEW>().back().fight_times,
                  challenge.isTaken ? dev::PetArena::DAILY_CHALLENGES - 1 : dev::PetArena::DAILY_CHALLENGES);
    }
}

// Below the arena's level the window never opens, though the day's fame waits to be claimed: the claim, a bought
// challenge and a cleared cool-down are refused until the function opens, and take nothing; then the claim pays once.
TEST_F(PetArenaPlay, ArenaRequestsBeforeItsFunctionOpensAreRefusedAndTakeNothing) {
    using namespace AttributeConsts;
    RawPlayer early(server, "early");
    early.gm("level 20");
    early.gm("gold 10000");
    const auto balance = [&](int attribute) { return server.topic<dev::Players>().get(early.character(), attribute); };
    const std::int64_t fame = balance(UPDATE_FAME);
    const std::int64_t gold = balance(UPDATE_GOLD);
    early.send(CS_PET_PVP_GET_FAME{});
    early.send(CS_PET_PVP_BUY_TIMES{});
    early.send(CS_PET_PVP_CLEAR_CD_TIME{});
    EXPECT_TRUE(early.received<SC_PET_PVP_GET_FAME>().empty());
    EXPECT_TRUE(early.received<SC_PET_PVP_BUY_TIMES>().empty());
    const auto errors = early.received<SC_SYS_ERROR>();
    ASSERT_EQ(errors.size(), 3U);
    for (const SC_SYS_ERROR& error : errors) EXPECT_EQ(error.text_id, text::FunctionNotOpen) << error.packet_id;
    EXPECT_EQ(balance(UPDATE_FAME), fame);
    EXPECT_EQ(balance(UPDATE_GOLD), gold);
    early.send(CS_PET_PVP_MAIN_VIEW{});
    const SC_PET_PVP_MAIN_VIEW view = early.received<SC_PET_PVP_MAIN_VIEW>().back();
    EXPECT_EQ(view.buy_times, 0);
    EXPECT_EQ(view.award_state, PetPVPConst::AwardState::Can);

    early.gm("level 40");
    early.send(CS_PET_PVP_GET_FAME{});
    early.send(CS_PET_PVP_GET_FAME{});
    ASSERT_EQ(early.received<SC_PET_PVP_GET_FAME>().size(), 1U);
    EXPECT_EQ(balance(UPDATE_FAME), fame + early.received<SC_PET_PVP_GET_FAME>().front().fame_reward);
    EXPECT_EQ(early.lastRefusal(), text::AwardAlreadyClaimed) << "the second claim is told why";
}

// Two players meet: one who joined the ranking after the player draws his place and challenges it, while the
// player's arena line-up stands empty on the server, so that the place is lost. The player, in the arena's window, is
// told at once and shown his new place, and the fight stands in his records as one in which he was challenged.
TEST_F(PetArenaPlay, AnotherPlayerWhoTakesThePlayersPlaceIsToldAndInHisRecords) {
    TrumpDefine::TurnToFunc(TrumpDefine::WayType::VMJingJi);
    advanceUntil([] { return model().getTargets().size() == 3; });
    const int own = model().getRank();
    RawPlayer rival(server, "rival");
    rival.gm("level 40");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) rival.gm(pet);
    rival.send(CS_PET_PVP_MAIN_VIEW{});
    ASSERT_EQ(rival.received<SC_PET_PVP_MAIN_VIEW>().back().rank, own + 1);
    const std::string me = session().character->id();
    const auto offersMe = [&](const std::vector<PetPVPTarget>& targets) {
        return std::ranges::any_of(targets, [&](const PetPVPTarget& card) { return card.player_id == me; });
    };
    for (int draw = 0; draw < 100 && !offersMe(rival.received<SC_PET_PVP_MAIN_VIEW>().back().targets); ++draw) {
        rival.forget();
        rival.send(CS_PET_PVP_MAIN_VIEW{});
    }
    ASSERT_TRUE(offersMe(rival.received<SC_PET_PVP_MAIN_VIEW>().back().targets)) << "his cards are three of ten";
    for (FormationRecord& formation :
         session().character->kept<SC_FORMATION_INFO>(PetConst::FormationType::PVP).formations)
        formation.members.clear();
    rival.send(CS_PET_PVP_FIGHT_TARGET{.player_id = me, .rank = own});
    ASSERT_EQ(rival.received<SC_PET_PVP_FIGHT_TARGET>().size(), 1U);
    ASSERT_EQ(rival.received<SC_PET_PVP_FIGHT_TARGET>().front().report.result, 1) << "nobody stood to defend";

    advanceUntil([&] { return model().getRank() == own + 1; });
    advanceUntil([&] { return showsText(lang(text::ArenaRankChanged)); });  // after the messages before it
    click("btnRecord");
    advanceUntil([&] { return isOpen<PetPVPRecordView>(); });
    ASSERT_FALSE(model().getRecords()->empty());
    const PetPVPRecord& record = model().getRecords()->front();
    EXPECT_NE(record.type, 1) << "he was challenged";
    EXPECT_EQ(record.name, dev::baseData(rival.character()).name);
    EXPECT_EQ(record.result, 0);
    EXPECT_EQ(record.org_rank, own);
    EXPECT_EQ(record.new_rank, own + 1);
}

}  // namespace
