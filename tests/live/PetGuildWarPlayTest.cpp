#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Guard.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/PetGuildWarProtocol.h"
#include "schema/pet_pvp.h"
#include "support/RowLook.h"
#include "texts/petGuildWar.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/PetGuildWarViews.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/PlayHallView.h"

namespace {

using namespace std::chrono_literals;

/// Enough battles for a player of a few guilds' sign-ups to meet one.
constexpr int MOST_BATTLES = 60;

class PetGuildWarPlay : public AgainstServer {
protected:
    static PetGuildWarModel& war() { return PetGuildWarController::getModel(); }
    static BattleFieldCard hallCard() {
        const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
        const auto card = std::ranges::find(cards, PlayHallDefine::ActivityIdList::PetGuildWar, &BattleFieldCard::id);
        ensure(card != cards.end(), "the hall has no card of the guild pet war");
        return *card;
    }

    /// From the guild window's link, past the hall's notices of the evening's activities.
    void enterWar() {
        advance(1s);
        while (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
        PetGuildWarController::get().openEnter();
    }
};

TEST_F(PetGuildWarPlay, SignsUpWatchesTheReportsReplaysOneReadsTheRanksAndSeesTheDraw) {
    gm("level 50");
    gm("guildjoin 1 5");
    for (const char* pet : {"pet 101", "pet 104"}) gm(pet);
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::GuildWar) == 2; });
    // A weekday: the last war has ended, and the hall's card takes no sign-up.
    gm("clockto 2027 1 1 12 0");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::End; });
    EXPECT_EQ(hallCard().activityState, BattleFieldCard::NotRunning);

    // A Saturday, before its sign-up closes at 20:00.
    gm("clockto 2027 1 2 19 56");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Sign; });
    EXPECT_EQ(hallCard().activityState, BattleFieldCard::CanSign);
    enterWar();
    ASSERT_TRUE(isOpen<PetGuildWarSignUpView>());
    advanceUntil([] { return war().getSignGuild().has_value() && !war().getSignGuild()->empty(); });
    EXPECT_NE(textOf("petCell5/labFight"), "0") << "the war formation tells each member's fight";
    letKeptWordRiseAway();
    inspect<PetGuildWarSignUpView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvGuild"))) << "of the signed guilds, those whole";
    click("btnSignUp");
    advanceUntil([] { return war().getSignState(); });
    advanceUntil([] { return war().getSignMember() && !war().getSignMember()->empty(); });
    EXPECT_EQ(hallCard().activityState, BattleFieldCard::Signed);
    const auto& signedUp = *war().getSignMember();
    const auto own = std::ranges::find(signedUp, MainPlayData::get().getPlayerId(), &GuildWarSignMember::player_id);
    ASSERT_NE(own, signedUp.end());
    EXPECT_EQ(own->pet_fight, PetModel::get().getFormationFight(PetConst::FormationType::GuildWar))
        << "the list of those signed up gives the line-up's fight that the window shows";
    click("btn_close");

    // Sign-up has closed; the war has not begun.
    gm("clockto 2027 1 2 20 0");
    advanceUntil([] { return war().getState() != PetGuildWarConst::State::Sign; });
    EXPECT_EQ(hallCard().activityState, BattleFieldCard::NotRunning);
    EXPECT_TRUE(war().getSignState()) << "the signed player stays signed for the evening";
    advance(1s);
    while (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    PlayHallController::get().openEnter(PlayHallDefine::BattleField);
    advanceUntil([this] { return isVisible("pgvList"); });
    letMessagesPass();
    inspect<PlayHallView>("sign-up closed");
    close<PlayHallView>();

    gm("clockto 2027 1 2 20 30");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Ing; });
    enterWar();
    ASSERT_TRUE(isOpen<PetGuildWarReportView>());
    advanceUntil([] { return war().getAllReport().size() >= 3; });
    inspect<PetGuildWarReportView>();
    for (const char* board : {"gdPersonal", "gdGuild"}) {
        EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>(board)))
            << board << " ends on a whole line";
    }
    // What the lines give the player's guild contribution comes to his own (the window is open, so he hears them).
    const std::int64_t donated = MainPlayData::get().guildDonate;
    for (int battle = 0; battle < MOST_BATTLES && war().getPersonalReport().empty(); ++battle) {
        gm("petwarbattle");
        advance(0.2s);
    }
    ASSERT_FALSE(war().getPersonalReport().empty()) << "the player fought";
    std::int64_t earned = 0;
    for (const GuildWarReport& line : war().getPersonalReport()) {
        const bool attacked = line.attack_player_name == MainPlayData::get().getPlayerName();
        earned += attacked ? line.attack_guild_contribution : line.defend_guild_contribution;
    }
    advanceUntil([&] { return MainPlayData::get().guildDonate == donated + earned; });
    replayReportToItsEnd("gdReport/0/btnReplay");
    click("btnGuild");
    const auto& ranks = war().getPersonalRankList();
    ASSERT_GE(ranks.size(), 2U);
    const auto first = std::ranges::find(ranks, 1, &GuildWarPersonalRank::rank);
    ASSERT_NE(first, ranks.end());
    EXPECT_EQ(textOf("gdPersonal/0/labName"), first->player_name) << "the first place heads the standings";

    gm("clockto 2027 1 2 21 1");
    advanceUntil([&] { return isOpen<PetGuildWarLuckyView>(); });
    // The end mails the awards that the award window lists: of the player's place and of his guild's.
    PetGuildWarController::get().sendMyRankInfo();
    advance(1s);  // the final places, not those of the evening's last look
    ASSERT_TRUE(war().getMyPersonalRank() && war().getMyGuildRank());
    const auto mailed = [this](const std::string& title) {
        std::vector<int> tids;
        for (const MailRecord& mail : session().character->kept<SC_MAIL_LIST>().mails) {
            if (mail.title != title) continue;
            for (const MailAttachment& item : mail.attach_list) tids.push_back(item.tid);
        }
        return tids;
    };
    const auto bandOf = [](const auto& table, int rank) {
        std::vector<int> tids;
        for (const auto& band : table) {
            if (band.ranking_max <= rank && rank <= band.ranking_min)
                for (const RewardRecord& award : band.ranking_award) tids.push_back(award.tid);
        }
        return tids;
    };
    EXPECT_EQ(mailed("帮派美人战个人排名奖励"),
              bandOf(conf(table::pet_war_person_award), war().getMyPersonalRank()->rank));
    EXPECT_EQ(mailed("帮派美人战帮派排名奖励"), bandOf(conf(table::pet_war_guild_award), war().getMyGuildRank()->rank));
    advance(5.5s);
    advanceUntil([&] { return isVisible("imgResult"); });
    inspect<PetGuildWarLuckyView>("spinning");
    EXPECT_FALSE(textOf("labLastLucky").empty()) << "the previous winner's line names one or says there is none";
    close<PetGuildWarLuckyView>();

    // Sunday's war takes sign-ups of its own: the hall's card asks for one before its window has been opened again.
    gm("clockto 2027 1 3 12 0");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Sign; });
    EXPECT_FALSE(war().getSignState());
    EXPECT_EQ(hallCard().activityState, BattleFieldCard::CanSign);
}

// The server takes a sign-up only in its time, from a member of a guild with a pet in his war line-up, and says why
// not.
TEST_F(PetGuildWarPlay, ASignUpOutsideItsTimeWithoutAGuildOrWithoutAWarPetIsRefused) {
    const auto signUp = [](RawPlayer& player) {
        player.forget();
        player.send(CS_PET_GUILD_WAR_JOIN{.flag = 1});
        const auto answers = player.received<SC_PET_GUILD_WAR_JOIN>();
        return answers.empty() ? player.lastRefusal() : answers.back().sign;
    };
    RawPlayer member(server, "member");
    for (const char* line : {"level 50", "guildjoin 1 5", "pet 101"}) member.gm(line);
    RawPlayer loner(server, "loner");
    for (const char* line : {"level 50", "pet 101"}) loner.gm(line);
    RawPlayer petless(server, "bare");
    for (const char* line : {"level 50", "guildjoin 1 5"}) petless.gm(line);
    gm("clockto 2027 1 1 12 0");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::End; });
    EXPECT_EQ(signUp(member), text::WarSignUpClosed) << "a weekday takes no sign-up";

    gm("clockto 2027 1 2 19 56");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Sign; });
    EXPECT_EQ(signUp(loner), text::WarNeedsGuild);
    EXPECT_EQ(signUp(petless), text::WarNeedsPet);
    EXPECT_EQ(signUp(member), 1) << "the member with a war pet is signed up";
}

// A player signs up as a member of his guild: one who leaves it before the war begins is signed up no more, neither
// for the guild he left nor as he sees himself, and its count of those signed up falls back.
TEST_F(PetGuildWarPlay, OneWhoLeavesHisGuildBeforeTheWarIsSignedUpNoMore) {
    gm("clockto 2027 1 2 19 56");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Sign; });
    RawPlayer rival(server, "rival");
    rival.gm("level 50");
    rival.gm("guildjoin 1 5");
    rival.gm("pet 101");
    advance(0.2s);
    const std::string guildId = server.topic<dev::Guilds>().store().guildOf(rival.id())->record.id;
    const auto signedInGuild = [&] {
        rival.forget();
        rival.send(CS_PET_GUILD_WAR_VIEW{});
        const auto view = rival.received<SC_PET_GUILD_WAR_VIEW>().back();
        const auto guild = std::ranges::find(view.guilds, guildId, &GuildWarSignGuild::guild_id);
        return std::pair{view.sign, guild == view.guilds.end() ? 0 : guild->join_num};
    };
    const int before = signedInGuild().second;
    rival.send(CS_PET_GUILD_WAR_JOIN{.flag = 1});
    ASSERT_EQ(signedInGuild(), (std::pair{1, before + 1}));

    rival.send(CS_QUIT_GUILD{});
    advance(2s);
    EXPECT_EQ(signedInGuild(), (std::pair{0, before}));
}

// Two players of one guild meet at the sign-up: while the player's window is open, a guildmate's sign-up shows in its
// list of the guild's members as it happens, and his cancel takes him out again.
TEST_F(PetGuildWarPlay, AGuildmatesSignUpAndCancelShowInTheOpenSignUpWindow) {
    gm("level 50");
    gm("guildjoin 1 5");
    gm("pet 101");
    gm("clockto 2027 1 2 19 56");
    advanceUntil([] { return war().getState() == PetGuildWarConst::State::Sign; });
    enterWar();
    ASSERT_TRUE(isOpen<PetGuildWarSignUpView>());
    advanceUntil([] { return war().getSignMember().has_value(); });

    RawPlayer mate(server, "mate");
    mate.gm("level 50");
    mate.gm("guildjoin 1 5");
    mate.gm("pet 101");
    const std::string mateName = dev::baseData(mate.character()).name;
    const auto listsMate = [&] {
        const auto& members = war().getSignMember();
        return members && std::ranges::any_of(*members, [&](const GuildWarSignMember& member) {
                   return member.player_id == mate.id();
               });
    };
    ASSERT_FALSE(listsMate());
    mate.send(CS_PET_GUILD_WAR_JOIN{.flag = 1});
    advanceUntil(listsMate);
    click("btnShow");
    advance(0.5s);
    EXPECT_TRUE(showsText(mateName)) << "the side panel lists him";

    mate.send(CS_PET_GUILD_WAR_JOIN{.flag = 0});
    advanceUntil([&] { return !listsMate(); });
    step();
    EXPECT_FALSE(showsText(mateName));
}

}  // namespace
