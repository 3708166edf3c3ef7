/*
 * Drives the guild war's model and windows with messages as the server would send them, then reads
 * back model values, texts and positions. Messages fill the model behind the controller, and the
 * windows draw from it; the usual order is to receive the data, open the window and take a step.
 * Ranking lists come with the last place first, so they are built in that order and expected on
 * the screen the other way round. Layout checks use long names and full lists and compare
 * rectangles in which y grows upward. The reel of the lucky draw is tested by itself, without a
 * game.
 */
#include <algorithm>
#include <iterator>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PetGuildWarProtocol.h"
#include "protocol/PetProtocol.h"
#include "schema/activity_all.h"
#include "schema/function_open.h"
#include "schema/pet_pvp.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "support/SampleCompanions.h"
#include "texts/petGuildWar.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/LuckyReel.h"
#include "zelgame/petGuildWar/view/PetGuildWarViews.h"
#include "zelgame/playhall/PlayHallEvents.h"

namespace {

using namespace std::chrono_literals;
using namespace PetGuildWarConst;

// The scores and contributions are fixed, so a test can work out a tally from the number of
// battles. The guilds default to 甲帮 attacking 乙帮.
GuildWarReport battle(std::int64_t id, const std::string& attacker, const std::string& defender, int result = 1,
                      const std::string& attackGuild = "甲帮", const std::string& defendGuild = "乙帮") {
    return {.report_id = id,
            .result = result,
            .kill_count = 1,
            .attack_player_name = attacker,
            .attack_guild_name = attackGuild,
            .attack_score = 10,
            .attack_guild_contribution = 5,
            .defend_player_name = defender,
            .defend_guild_name = defendGuild,
            .defend_score = 2,
            .defend_guild_contribution = 1};
}

class PetGuildWar : public InGame {
protected:
    // This is the controller's own model, which the received messages fill, so values set on it
    // directly and values from messages meet in one place.
    PetGuildWarModel& model() { return PetGuildWarController::getModel(); }
    const std::string& me() { return MainPlayData::get().playerName; }

    /// The running war's rankings beside its battles: the attackers, who won, and their guilds, by score; the server
    /// sends the last place first.
    void receiveRankingsOf(const std::vector<GuildWarReport>& battles) {
        // Fewer battles give fewer places; the seventh battle and those after it have no place in
        // the rankings.
        constexpr std::size_t PLACES = 6;
        SC_PERSON_RANK_LIST players;
        SC_GUILD_RANK_LIST guilds;
        // Counting down to 1 builds the list from its last place, and stopping there keeps the
        // unsigned counter from wrapping. With no battles the loop does not run and empty rankings
        // are sent.
        for (std::size_t place = std::min(PLACES, battles.size()); place >= 1; --place) {
            const GuildWarReport& won = battles.at(place - 1);
            const int rank = static_cast<int>(place);
            // The factor falls with the rank, so equal battles still give a proper order: an
            // attack score of 10 makes 70 for place 1 and 20 for place 6.
            players.ranks.push_back({.rank = rank,
                                     .player_name = won.attack_player_name,
                                     .guild_name = won.attack_guild_name,
                                     .score = won.attack_score * (8 - rank),
                                     .all_pet_cur_hp = 50000 - 1000 * rank});
            // For the same scores the guilds get 90 down to 40, and their members still in the war
            // go from 6 down to 1.
            guilds.ranks.push_back({.rank = rank,
                                    .guild_name = won.attack_guild_name,
                                    .score = won.attack_score * (8 - rank) + 20,
                                    .live_member = 7 - rank});
        }
        receive(players);
        receive(guilds);
        // The player's own lines: his place and his guild's among them, or none.
        GuildWarPersonalRank own{.player_name = me()};
        // The lines run from the last place to the first, so if the player won several of these
        // battles his best place is the one that remains.
        for (const GuildWarPersonalRank& line : players.ranks) {
            if (line.player_name == me()) own = line;
        }
        GuildWarGuildRank ownGuild;
        for (const GuildWarGuildRank& line : guilds.ranks) {
            // Without the test for an empty name, a player who has no guild would be matched with
            // a nameless line.
            if (!own.guild_name.empty() && line.guild_name == own.guild_name) ownGuild = line;
        }
        receive(SC_MY_RANK_INFO{.personal = own, .guild = ownGuild});
        // A player who fights in the war has signed up, and his guild's battles count his wins.
        std::vector<GuildWarReport> his;
        std::ranges::copy_if(battles, std::back_inserter(his), [&](const GuildWarReport& r) {
            return r.attack_player_name == me() || r.defend_player_name == me();
        });
        // With no battle of his own the player is left as he was, neither signed up nor given a
        // list.
        if (!his.empty()) signUpWith(his);
    }
    void signUpWith(std::vector<GuildWarReport> guildBattles) {
        receive(SC_PET_GUILD_WAR_VIEW{.sign = SIGNED_UP});
        // The model counts the player's wins only from this list on, so a test that expects a
        // tally has to send it, even when it is empty.
        receive(SC_SELF_GUILD_REPORT{std::move(guildBattles)});
    }
    static constexpr int SIGNED_UP = 1;
};

TEST_F(PetGuildWar, PagesAreAskedFromTheLastAndNeverBelowTheFirst) {
    struct Case {
        int pageMax;
        int held;
        std::vector<int> pages;
    };
    // With nothing held the last two pages are asked for, or the one there is. Once reports are
    // held, the page before them follows: of three pages, page 2. A page of 29 counts as a whole
    // one just as 30 does, so one page with 29 held leaves nothing to ask for.
    for (const Case& one :
         {Case{3, 0, {3, 2}}, Case{1, 0, {1}}, Case{3, 29, {2}}, Case{3, 30, {2}}, Case{1, 29, {}}, Case{0, 0, {}}}) {
        // The cases share one model, and reports left from the last would change which page comes
        // next.
        model().clear();
        model().setPageMax(one.pageMax);
        std::vector<GuildWarReport> page;
        for (int i = 0; i < one.held; ++i) page.push_back(battle(i, "a", "b"));
        if (one.held > 0) model().setRoundReport(1, page);
        EXPECT_EQ(model().nextPages(), one.pages) << one.pageMax << " " << one.held;
    }
}

TEST_F(PetGuildWar, ALiveReportGoesFirstAndCountsOnlyOnceTheOwnGuildsListHasCome) {
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    receive(SC_ROUND_REPORT{1, {battle(1, "x", "y")}});
    receive(SC_NEW_PET_GUILD_WAR_REPORT{battle(2, me(), "y")});
    EXPECT_EQ(model().getAllReport().front().report_id, 2);
    // The map numbers the reports from 1, so 2 is the second in order: the older battle, pushed
    // down by the live one.
    EXPECT_EQ(model().getAllReportMap().at(2).report_id, 1);
    EXPECT_EQ(model().getKillTotal(), 0) << "the count waits for the own guild's list";
    receive(SC_SELF_GUILD_REPORT{{battle(3, "z", me(), 0), battle(4, me(), "z", 0)}});
    // The two are battles 3 and 4 of the list that has just come. The live battle 2 is not among
    // them, though the player fought in it.
    EXPECT_EQ(model().getPersonalReport().size(), 2U);
    EXPECT_EQ(model().getKillTotal(), 1) << "an attack of result 0 is a win";
    EXPECT_TRUE(model().getIsOver()) << "a defence of result 0 is lost";
}

TEST_F(PetGuildWar, SignListsMergeInPlaceAndARemovalWinsOverAChange) {
    // An update may come before a list exists and may remove a guild that is not in it; neither
    // does harm.
    receive(SC_PET_GUILD_WAR_GUILD_UPDATE{.changed = {{"1", "甲帮", 2}}, .removed = {"9"}});
    // Guild 1 is known, so its number changes from 2 to 3 where it stands, and guild 2 is added
    // behind it.
    receive(SC_PET_GUILD_WAR_GUILD_UPDATE{.changed = {{"1", "甲帮", 3}, {"2", "乙帮", 1}}});
    ASSERT_EQ(model().getSignGuild()->size(), 2U);
    EXPECT_EQ(model().getSignGuild()->front().join_num, 3);
    // Guild 2 is both changed and removed in one message, and only guild 1 is left.
    receive(SC_PET_GUILD_WAR_GUILD_UPDATE{.changed = {{"2", "乙帮", 4}}, .removed = {"2"}});
    EXPECT_EQ(model().getSignGuild()->size(), 1U);
}

TEST_F(PetGuildWar, TheHallsStartClearsTheWarButKeepsItsRankings) {
    receive(SC_PET_GUILD_WAR_VIEW{.guilds = {{"1", "甲帮", 2}}, .sign = 1});
    receive(SC_PERSON_RANK_LIST{{{.rank = 1, .player_name = "a"}}});
    // The notice clears the sign-up list, while the player's own sign-up and the rankings stay.
    fireGlobalEvent(Event::UpdateActivityNotice{{.id = ActivityID, .state = 1}});
    EXPECT_FALSE(model().getSignGuild());
    EXPECT_TRUE(model().getSignState());
    EXPECT_EQ(model().getPersonalRankList().size(), 1U);
}

TEST_F(PetGuildWar, ReportLinesTellTheBattleFromTheOwnSideUnderTheOwnFilters) {
    // The player defends here and his guild is the defending one, so the same battle reads
    // differently under the two filters: the public line names the victor, and the guild's line
    // uses the wording for its own side.
    const auto lost = battle(1, "敌<b>人", me(), 1, "乙帮", "甲帮");
    const auto all = WarReportLines::of(lost, ReportFilter::All, me(), "甲帮");
    EXPECT_NE(all.first.find("击败了"), std::string::npos);
    EXPECT_EQ(all.first.find("<b>"), std::string::npos) << "a name's markup shows as text";
    const auto guild = WarReportLines::of(lost, ReportFilter::Guild, me(), "甲帮");
    EXPECT_NE(guild.first.find("不敌"), std::string::npos);
    // An empty defender means that there was no opponent, so the battle has nothing to replay.
    const auto bye = WarReportLines::of(battle(2, me(), "", 0), ReportFilter::Guild, me(), "甲帮");
    EXPECT_NE(bye.first.find("轮空"), std::string::npos);
    EXPECT_FALSE(bye.canReplay);
}

// A battle's lines stand in the middle of their row, short or broken in two by long names, beside the replay button.
TEST_F(PetGuildWar, AReportsLinesStandInTheMiddleOfTheirRowBesideItsReplayButton) {
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    // The first battle has names of six characters and guilds of eight, long enough to break its
    // lines; the second stays short. Both rows must pass the same checks.
    const std::vector<GuildWarReport> battles{
        battle(1, "苏念瑶苏念瑶", "江景行江景行", 1, "落霞山庄落霞山庄", "归云山庄归云山庄"),
        battle(2, "许朗", "李棠", 1, "星河宗", "朱雀楼")};
    receive(SC_ROUND_REPORT{1, battles});
    receiveRankingsOf(battles);
    PetGuildWarController::get().openReportView();
    step();
    for (const char* row : {"gdReport/0", "gdReport/1"}) {
        const std::string path = row;
        const engine::Rect line = widget(path).getDerivedRect();
        const engine::Rect first = widget(path + "/labLine1").getDerivedRect();
        const engine::Rect second = widget(path + "/labLine2").getDerivedRect();
        EXPECT_LT(first.right(), widget(path + "/btnReplay").getDerivedRect().x) << row;
        // As y grows upward, top() is the upper edge and y the lower one. The first line may not
        // rise above the row, nor the second drop below it.
        EXPECT_LE(first.top(), line.top()) << row;
        EXPECT_GE(second.y, line.y) << row;
        // The room above the first line and below the second may differ by 2 at most, which is
        // what puts the pair in the middle.
        EXPECT_NEAR(line.top() - first.top(), second.y - line.y, 2) << row << ": as much room above as below";
    }
    inspect<PetGuildWarReportView>("long names");
}

TEST_F(PetGuildWar, ARoundOfManyBattlesScrollsOnWholeRows) {
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    // Sixteen battles of the longest names of players and guilds, won and lost, the player's own among them.
    std::vector<GuildWarReport> battles;
    for (int at = 0; at < 16; ++at) {
        const auto index = static_cast<std::size_t>(at);
        // The player attacks in the battle at index 3. The defenders' indices start 20 later, so
        // the two ranges, 0 to 15 and 20 to 35, do not meet.
        battles.push_back(battle(at + 1, at == 3 ? me() : LongNames::player(index), LongNames::player(index + 20),
                                 at % 2, LongNames::guild(index), LongNames::guild(index + 1)));
    }
    receive(SC_ROUND_REPORT{1, battles});
    receiveRankingsOf(battles);
    PetGuildWarController::get().openReportView();
    step();
    // His one battle, won, is his tally under the rankings, and his guild's line is its place among them.
    EXPECT_EQ(textOf("labOverview"), lang(text::WarTally, 1, 5));
    // The player attacked for guild 3 at index 3, which the helper makes place 4 of its six. His
    // own guild line is found through that guild's name.
    EXPECT_EQ(model().getMyGuildRank()->guild_name, LongNames::guild(3));
    inspectThroughList<PetGuildWarReportView>("gdReport", "many battles");
}

// Beside the battles, each ranking heads its columns, so that the pets' health left and the members still in the war
// are not bare numbers after the score.
TEST_F(PetGuildWar, TheRunningWarsRankingsHeadTheirColumns) {
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    PetGuildWarController::get().openReportView();
    step();
    for (const char* head : {"排名", "积分", "美人血量", "在场人数"}) EXPECT_TRUE(showsText(head)) << head;
}

// Long enough to scroll, a ranking's lines stay in the columns of its heads and of the player's own line below it. The
// server gives the rankings from their last place.
TEST_F(PetGuildWar, ARankingThatScrollsStaysInLineWithThePlayersOwnLine) {
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    const std::vector<std::string> players = {"高睿", "蔡婉", "孙芊", "陈恺", "林清和", "宁远舟", "沈听雪", "苏念瑶"};
    const std::vector<std::string> guilds = {"青云阁", "天剑盟", "逍遥宫", "听雨楼", "落霞庄", "凌霄殿"};
    std::vector<GuildWarPersonalRank> personal;
    // Place 8 goes in first and place 1 last, with scores from 8 up to 36.
    for (int place = static_cast<int>(players.size()); place >= 1; --place) {
        personal.push_back({.rank = place,
                            .player_name = players.at(place - 1),
                            .guild_name = "青云阁",
                            .score = 40 - 4 * place,
                            .all_pet_cur_hp = 50000 - 1000 * place});
    }
    std::vector<GuildWarGuildRank> guildRanks;
    // Place 1 gets 80 points and 6 members, the same figures as the player's own guild line
    // further down, so the two lines do not contradict each other.
    for (int place = static_cast<int>(guilds.size()); place >= 1; --place) {
        guildRanks.push_back(
            {.rank = place, .guild_name = guilds.at(place - 1), .score = 90 - 10 * place, .live_member = 7 - place});
    }
    // The battles that gave the first places their scores: each beat a member of another guild.
    const std::vector<std::string> beaten = {"江景行", "许朗", "李棠", "楚青衣", "温如玉"};
    std::vector<GuildWarReport> battles;
    for (std::size_t at = 0; at < beaten.size(); ++at) {
        // The index skips entry 0, the attackers' own guild: battle 0 is fought against entry 1
        // and battle 4 against entry 5.
        battles.push_back(battle(static_cast<std::int64_t>(at) + 1, players.at(at), beaten.at(at), 1, "青云阁",
                                 guilds.at(at % (guilds.size() - 1) + 1)));
    }
    receive(SC_ROUND_REPORT{1, battles});
    receive(SC_PERSON_RANK_LIST{personal});
    receive(SC_GUILD_RANK_LIST{guildRanks});
    // He has signed up and not fought yet: no place, no score.
    receive(SC_MY_RANK_INFO{
        .personal = {.rank = 0, .player_name = me(), .guild_name = "青云阁", .score = 0, .all_pet_cur_hp = 41000},
        .guild = {.rank = 1, .guild_name = "青云阁", .score = 80, .live_member = 6}});
    // He is signed up and his guild's list has come, but it holds no battles.
    signUpWith({});
    PetGuildWarController::get().openReportView();
    step();
    for (const auto& [board, own] : {std::pair{"gdPersonal", "myPersonal"}, std::pair{"gdGuild", "myGuild"}}) {
        const std::string first = std::string(board) + "/0";
        // The scroll bar is what could push the columns out of line, so without one the
        // comparisons below would prove nothing.
        ASSERT_TRUE(widget<zel::PagedGridView>(board).showsScrollBar()) << board;
        // The first row lies inside the scrolling list and the player's own line outside it, yet
        // both must begin at the same x, and so must their scores.
        EXPECT_EQ(widget(first).getDerivedRect().x, widget(own).getDerivedRect().x) << board;
        EXPECT_EQ(widget(first + "/labScore").getDerivedRect().x,
                  widget(std::string(own) + "/labScore").getDerivedRect().x)
            << board;
    }
    inspect<PetGuildWarReportView>("rankings that scroll");
}

// Each ranking's heads stand over its columns: every caption where its column's values begin, and the place's over
// the middle of the medals, in the report window's two rankings and the rank window's.
TEST_F(PetGuildWar, EachRankingsCaptionsStandOverTheirColumns) {
    receive(SC_PERSON_RANK_LIST{{{.rank = 2, .player_name = "蔡婉", .guild_name = "天剑盟", .score = 19},
                                 {.rank = 1, .player_name = "高睿", .guild_name = "青云阁", .score = 36}}});
    receive(SC_GUILD_RANK_LIST{{{.rank = 2, .guild_name = "天剑盟", .score = 70, .live_member = 5},
                                {.rank = 1, .guild_name = "天涯海角共明月之盟", .score = 80, .live_member = 6}}});
    // Compares one heading with the first row of its list. That row must exist, so both rankings
    // have been received before a window opens.
    const auto expectInColumns = [this](const std::string& head, const std::string& list) {
        const std::string line = list + "/0/";
        // The place's caption is centred over the medal, whereas the other captions share the left
        // edge of their values.
        EXPECT_NEAR(widget(head + "/labRank").getDerivedRect().center().x,
                    widget(line + "medal").getDerivedRect().center().x, 1)
            << head;
        for (const char* column : {"labName", "labGuild", "labScore", "labExtra"}) {
            // A column that this window hides or leaves without a caption has nothing to line up.
            if (!isVisible(head + "/" + column) || textOf(head + "/" + column).empty()) continue;
            EXPECT_EQ(widget(head + "/" + column).getDerivedRect().x, widget(line + column).getDerivedRect().x)
                << head << " " << column;
        }
    };
    receive(SC_ROUND_INFO{State::Ing, 1, 1});
    PetGuildWarController::get().openReportView();
    step();
    expectInColumns("personalHead", "gdPersonal");
    expectInColumns("guildHead", "gdGuild");
    // The two windows use the same widget names, so the first is closed before the second is
    // looked into.
    close<PetGuildWarReportView>();
    PetGuildWarController::get().openRankView();
    step();
    // The helper skips hidden captions, so a missing guild column would otherwise pass unnoticed.
    ASSERT_TRUE(isVisible("personalHead/labGuild"));
    expectInColumns("personalHead", "gdPersonal");
    click("tab2");
    expectInColumns("guildHead", "gdGuild");
}

TEST_F(PetGuildWar, TheLuckyReelsNamesCycleThroughTheCandidatesAndTheWinner) {
    // Candidates A, B and C, and the winner W.
    const std::string A = "苏念瑶", B = "江景行", C = "林清和", W = "宁远舟";
    // The message itself opens the window; nothing else is called for it.
    receive(SC_PET_WAR_LUCKY_AWARD{
        .lucky_player_id = "w", .lucky_player_name = W, .last_lucky_player_name = "沈听雪", .candidates = {A, B, C}});
    ASSERT_TRUE(isOpen<PetGuildWarLuckyView>());
    inspect<PetGuildWarLuckyView>();
    EXPECT_EQ(textOf("labLastLucky"), "沈听雪");
    click("btnSpread");
    advance(0.5s);
    inspect<PetGuildWarLuckyView>("awards");
    EXPECT_TRUE(isVisible("awards/0/choose")) << "the first pet is chosen at the opening";
    click("awards/1");
    EXPECT_FALSE(isVisible("awards/0/choose"));
    EXPECT_TRUE(isVisible("awards/1/choose"));
    std::vector<std::string> names;
    // The names form a ring of the candidates followed by the winner: A, B, C, W. Cell 1 starts at
    // the second name and cell 4 comes round to the first, which gives B, C, W, A.
    for (int cell = 1; cell <= 4; ++cell) names.push_back(model().getInitCandidate(cell));
    EXPECT_EQ(names, (std::vector<std::string>{B, C, W, A}));
    const int before = model().getRandomKey();
    EXPECT_EQ(before, 0);
    // The cell asked for does not choose the name here. A key that grows by one with each call
    // does: keys 0, 1 and 2 give A, B and C.
    EXPECT_EQ(model().getRandomCandidate(4), A);
    EXPECT_EQ(model().getRandomCandidate(3), B);
    EXPECT_EQ(model().getRandomCandidate(2), C);
    // Key 3 would give the winner, so the next name in the ring is used instead. The key still
    // moves by one only, to 4.
    EXPECT_EQ(model().getRandomCandidate(2), A) << "the winner is skipped in cell 2";
    EXPECT_EQ(model().getRandomKey(), 4);
    // Key 4 has gone once round the four names and stands on A again, so A comes twice in a row.
    EXPECT_EQ(model().getRandomCandidate(1), A);
}

TEST_F(PetGuildWar, TheResultWindowShowsAPlayerWithoutAGuildAndKeepsTheTabChosenLast) {
    PetGuildWarController::get().openResultView();
    step();
    // Opening the window asks the server for the member ranking, once.
    EXPECT_EQ(sent<CS_SELF_GUILD_MEMBER_RANK>().size(), 1U);
    EXPECT_TRUE(widget<zel::Checkbox>("tab1").isSelected()) << "the member tab is the default";
    EXPECT_TRUE(isVisible("noGuildPanel"));
    EXPECT_EQ(textOf("myMember/labName"), me());
    EXPECT_EQ(textOf("myMember/labScore"), "0");
    EXPECT_EQ(textOf("myMember/labRank"), "未上榜");
    EXPECT_EQ(widget<zel::StatePicture>("myMember/imgJob").getState(), 5);

    // The server sends the last place first.
    const auto ranking = [](std::string third) {
        // Only the name of the third place varies, so the same ranking can be sent again with that
        // name empty.
        return SC_GUILD_RANK_LIST{{{.rank = 3, .guild_name = std::move(third), .score = 4},
                                   {.rank = 2, .guild_name = "归云山庄", .score = 26},
                                   {.rank = 1, .guild_name = "落霞山庄", .score = 58}}};
    };
    receive(ranking("听雨楼"));
    click("tab2");
    // The panel for a player without a guild belongs to the member tab and must not cover the
    // guild ranking.
    EXPECT_FALSE(isVisible("noGuildPanel"));
    EXPECT_FALSE(isVisible("memberPanel"));
    EXPECT_EQ(textOf("gdGuild/0/labName"), "落霞山庄") << "the last entry comes first";
    EXPECT_EQ(textOf("myGuild/labName"), "未加入帮会") << "the player's own, without a guild, by the rule";
    EXPECT_TRUE(isVisible("gdGuild/1/imgBg")) << "place 2 has the stripe";
    inspect<PetGuildWarResultView>("guilds");
    // The list arrives while the tab is open, and its rows must be filled anew without another
    // click.
    receive(ranking(""));
    EXPECT_EQ(textOf("gdGuild/2/labName"), "未加入帮会") << "an empty name by the rule";

    // The choice outlives the window: after closing and opening again, the second tab is selected
    // in place of the default.
    close<PetGuildWarResultView>();
    PetGuildWarController::get().openResultView();
    step();
    EXPECT_TRUE(widget<zel::Checkbox>("tab2").isSelected());
    EXPECT_FALSE(widget<zel::Checkbox>("tab1").isSelected());
    EXPECT_TRUE(isVisible("gdGuild"));
}

TEST_F(PetGuildWar, FullListsOfGuildsAndMembersScrollOnWholeRows) {
    // Twenty guilds of the longest names, and a guild of thirty signed up, of the longest names and fights of eight
    // digits.
    SC_GUILD_RANK_LIST guilds;
    SC_PET_GUILD_WAR_VIEW signUp{.sign = 1};
    // Goes down from 20 so that the first place is the last entry; the scores then rise from 379
    // to 968.
    for (int at = 20; at >= 1; --at) {
        const auto index = static_cast<std::size_t>(at);
        guilds.ranks.push_back({.rank = at, .guild_name = LongNames::guild(index), .score = 999 - at * 31});
        signUp.guilds.push_back({std::to_string(at), LongNames::guild(index), 30 - at});
    }
    for (int at = 0; at < 30; ++at) {
        // The fights fall by 400,000 a member, from 23,456,789 to 11,856,789 for the thirtieth, so
        // every one keeps its eight digits.
        signUp.members.push_back({"m" + std::to_string(at), LongNames::player(static_cast<std::size_t>(at)),
                                  at == 0  ? 1
                                  : at < 3 ? 2
                                           : 5,
                                  23'456'789 - at * 400'000, at % 3 == 0 ? 12 : 0});
    }
    receive(guilds);
    PetGuildWarController::get().openResultView();
    step();
    // The window may open on another tab, and the guild list has to be the one shown before it is
    // scrolled.
    click("tab2");
    inspectThroughList<PetGuildWarResultView>("gdGuild", "many guilds");
    close<PetGuildWarResultView>();

    receive(signUp);
    open<PetGuildWarSignUpView>();
    click("btnShow");
    // The panel needs its slide to finish before the lists in it are looked through.
    advance(1s);
    inspectThroughList<PetGuildWarSignUpView>("lvMember", "many members");
    inspectThroughList<PetGuildWarSignUpView>("lvGuild", "many guilds");
}

// The war is called by one name wherever the player meets it: its sign-up window is titled as the hall's row and
// notice name it, and so is the function that opens it.
TEST_F(PetGuildWar, ItsWindowIsTitledAsTheHallNamesTheWar) {
    constexpr int WAR_ACTIVITY = 108;
    constexpr int WAR_FUNCTION = 42;
    // The activity and the function are rows of two different tables, so a change of name in one
    // of them has to be made in the other too.
    const std::string name = conf(table::activity_all).find(WAR_ACTIVITY)->name_c;
    open<PetGuildWarSignUpView>();
    EXPECT_TRUE(showsText(name)) << name;
    EXPECT_EQ(conf(table::function_open).find(WAR_FUNCTION)->name, name);
}

TEST_F(PetGuildWar, TheSignUpListSlidesWhollyOntoTheScreenWithItsHideButtonAndOutAgain) {
    // The player has signed up with a line-up of two, which the guild's list counts beside the others; the war
    // gives each member's fight, and the stronger lends her own share to the line-up's bonus.
    constexpr std::int64_t FIRST_FIGHT = 13860;
    constexpr std::int64_t SECOND_FIGHT = 9100;
    constexpr std::int64_t OWN_RATE = 550;
    // The general rate of 2000 and the stronger pet's own 550 make 2550, shown as 25.5, so the
    // label divides by 100.
    MainPlayData::get().fightPetAttrRate = 2000;
    SC_PET_LIST pets;
    // Only the first pet, the one with the higher fight, gets the extra rate. The second has 0, so
    // a sum and a choice of the stronger would look alike here.
    for (const auto& [id, number, fight] : {std::tuple{"p1", 1, FIRST_FIGHT}, std::tuple{"p2", 4, SECOND_FIGHT}}) {
        const auto& companion = SampleCompanions::companion(number);
        pets.pets.push_back(
            {.id = id,
             .tid = companion.tid,
             .name = companion.name,
             .level = 50,
             .star = 3,
             .dress = companion.dress,
             .attr_list = {{AttributeConsts::PET_TURNFIGHT, fight},
                           {AttributeConsts::FIGHT_PET_ATTR_RATE_2, fight == FIRST_FIGHT ? OWN_RATE : 0}}});
    }
    receive(pets);
    // The line-up refers to the pets by the ids just received and repeats their fights.
    receive(SC_FORMATION_INFO{PetConst::FormationType::GuildWar,
                              1,
                              {{1,
                                {{.pos = 4, .id = "p1", .type = 1, .fight = FIRST_FIGHT},
                                 {.pos = 6, .id = "p2", .type = 1, .fight = SECOND_FIGHT}}}}});
    // 13860 + 9100 = 22960. The player's own entry in the member list carries the same number, so
    // the label and the list agree.
    const std::int64_t lineUp = FIRST_FIGHT + SECOND_FIGHT;
    receive(SC_PET_GUILD_WAR_VIEW{.guilds = {{"1", "落霞山庄", 12}, {"2", "归云山庄", 9}, {"3", "听雨楼", 7}},
                                  .members = {{"a", "苏念瑶", 1, 48200, 5},
                                              {"b", "江景行", 2, 39650, 0},
                                              {"c", "宁远舟", 4, 31800, 2},
                                              {MainPlayData::get().getPlayerId(), me(), 5, lineUp, 0}},
                                  .sign = 1});
    open<PetGuildWarSignUpView>();
    EXPECT_EQ(textOf("labTotalFight"), std::to_string(lineUp)) << "the line-up's value, as the list gives it";
    EXPECT_EQ(textOf("labAttrRate"), "25.5");
    const engine::Rect screen{0, 0, 1280, 720};
    // No part of the panel may lie on the screen, which is stricter than its being marked hidden.
    EXPECT_FALSE(screen.intersects(widget("sidePanel").getDerivedRect())) << "out of view at the opening";

    click("btnShow");
    advance(1s);
    const engine::Rect shown = widget("sidePanel").getDerivedRect();
    EXPECT_GE(shown.x, screen.x);
    EXPECT_LE(shown.right(), screen.right());
    EXPECT_GE(shown.y, screen.y);
    EXPECT_LE(shown.top(), screen.top());
    const engine::Rect firstLine = textFrameOf("labSignTime");
    // An empty text frame would make the comparison of upper edges below meaningless.
    ASSERT_FALSE(firstLine.isEmpty());
    EXPECT_GE(shown.top(), firstLine.top()) << "no line of the page peeks out above the list";
    inspect<PetGuildWarSignUpView>("list");
    // Three other members and the player himself, who is counted in his guild's list.
    EXPECT_EQ(widget<zel::ListView>("lvMember").getItemCount(), 4);
    EXPECT_EQ(widget<zel::ListView>("lvGuild").getItemCount(), 3);
    // The panel's own button slides it back out: a handle on the edge it leaves by, not a second close beside the
    // window's own.
    zel::Widget& hide = widget("btnHide");
    zel::Widget& close = widget("btn_close");
    EXPECT_NE(hide.getBackground(), close.getBackground());
    const engine::Rect handle = hide.getDerivedRect();
    // The middle of the handle has to lie left of the panel's first quarter. With a panel 400
    // wide, that is less than 100 from its left edge.
    EXPECT_LT(handle.x + handle.width / 2, shown.x + shown.width / 4) << "on the panel's left edge";
    // More than half the panel's width must separate the two buttons, so that neither is taken for
    // the other.
    EXPECT_GT(close.getDerivedRect().x - handle.right(), shown.width / 2);

    click("btnHide");
    advance(1s);
    EXPECT_FALSE(screen.intersects(widget("sidePanel").getDerivedRect()));
}

TEST_F(PetGuildWar, TheSidePanelStopsInItsPlaceWhenItsButtonIsPressedAgainOnTheWay) {
    open<PetGuildWarSignUpView>();
    click("btnShow");
    advance(1s);
    // The resting place is measured after a full slide and serves as the mark for the later ones.
    const float shown = widget("sidePanel").getDerivedRect().x;
    click("btnHide");
    advance(1s);
    click("btnShow");
    // The slide is still on its way after 100 ms. A second press that moved the panel by a full
    // width from where it stands would carry it past its place.
    advance(100ms);
    click("btnShow");
    advance(1s);
    EXPECT_EQ(widget("sidePanel").getDerivedRect().x, shown) << "pressed again on its way in";
    click("btnHide");
    // The same on the way out: the panel must leave the screen completely, and the next showing
    // must bring it back to the very same x, not short of it or beyond.
    advance(100ms);
    click("btnHide");
    advance(1s);
    EXPECT_FALSE(engine::Rect(0, 0, 1280, 720).intersects(widget("sidePanel").getDerivedRect()));
    click("btnShow");
    advance(1s);
    EXPECT_EQ(widget("sidePanel").getDerivedRect().x, shown) << "after a double hide";
}

TEST_F(PetGuildWar, TheRankWindowShowsTheLastEntryFirstAndTheNameAsReceived) {
    receive(
        SC_PERSON_RANK_LIST{{{.rank = 3, .player_name = "楚青衣", .guild_name = "", .score = 1},
                             {.rank = 2, .player_name = "白露凝", .guild_name = "青云阁", .score = 5, .vip_level = 2},
                             {.rank = 1, .player_name = "温如玉", .guild_name = "青云阁", .score = 8}}});
    // Rank 0 stands for no place, which the window puts into words instead of showing the number.
    receive(SC_MY_RANK_INFO{.personal = {.rank = 0, .player_name = me(), .score = 0}});
    PetGuildWarController::get().openRankView();
    step();
    EXPECT_EQ(textOf("gdPersonal/0/labName"), "温如玉");
    EXPECT_EQ(widget<zel::StatePicture>("gdPersonal/0/medal").getState(), 0) << "these medals count from 0";
    EXPECT_TRUE(isVisible("gdPersonal/0/medal"));
    // The result window fills in 未加入帮会 for an empty guild name; here the name stays empty.
    EXPECT_EQ(textOf("gdPersonal/2/labGuild"), "") << "the rank window does not name a missing guild";
    EXPECT_EQ(textOf("myPersonal/labRank"), "未上榜");
    inspect<PetGuildWarRankView>();
    click("tab2");
    EXPECT_TRUE(isVisible("guildPanel"));
    EXPECT_FALSE(isVisible("personalPanel"));
}

TEST_F(PetGuildWar, ASecondDrawKeepsTheChosenPetMarkedAmongTheAwardsDrawnAgain) {
    const SC_PET_WAR_LUCKY_AWARD draw{.lucky_player_id = "w", .lucky_player_name = "W", .candidates = {"A", "B"}};
    // The awards need half a second to spread out before one of them can be clicked.
    const auto spread = [this] {
        click("btnSpread");
        advance(0.5s);
    };
    receive(draw);
    spread();
    click("awards/1");
    receive(draw);
    // An opening marks the first pet, so a draw that started over would mark entry 0. The player's
    // choice of entry 1 has to survive the new message.
    EXPECT_TRUE(isVisible("awards/1/choose"));
    EXPECT_FALSE(isVisible("awards/0/choose"));
    spread();
    click("awards/0");
    // Choosing another pet moves the mark, so there are not two at once.
    EXPECT_TRUE(isVisible("awards/0/choose"));
    EXPECT_FALSE(isVisible("awards/1/choose"));
}

TEST_F(PetGuildWar, ThePersonalAwardsPutTheLuckyRowBeforeTheLastTableRow) {
    PetGuildWarController::get().openAwardView();
    step();
    const auto rows = conf(table::pet_war_person_award).size();
    // The list has one row more than the table, for the lucky award.
    EXPECT_EQ(widget<zel::ListView>("lvAward").getItemCount(), static_cast<int>(rows) + 1);
    // As it opens, before the look at its last rows scrolls the list to them.
    inspect<PetGuildWarAwardView>("personal");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvAward")));
    // The extra row goes in just before the table's last one. With five table rows the list has
    // entries 0 to 5: the lucky row is entry 4 and the award for taking part entry 5.
    EXPECT_EQ(textOf(fmt::format("lvAward/{}/labRank", rows - 1)), lang(text::WarLuckyRow));
    EXPECT_EQ(textOf(fmt::format("lvAward/{}/labRank", rows)), lang(text::WarTakingPart));
    click("tab2");
    // The guild awards have no lucky row, so the count equals that of the table.
    EXPECT_EQ(widget<zel::ListView>("lvAward").getItemCount(),
              static_cast<int>(conf(table::pet_war_guild_award).size()));
    inspect<PetGuildWarAwardView>("guild");
}

TEST(LuckyDraw, TheReelSlowsAndStopsWithTheWinnerInItsStopPlace) {
    LuckyReel reel;
    // The names come from a callback, so the reel can be run here without a model or a window.
    reel.reset([](int cell) { return "c" + std::to_string(cell); });
    reel.start();
    int steps = 0;
    bool placed = false;
    // A step returns true once the reel has stopped. On the way it asks for a name whenever it
    // needs one and says whether this is the cell for the winner.
    while (!reel.step([&](int, bool placeWinner) {
        // The request for the winner can come at one step among many, so it is remembered once
        // seen.
        placed |= placeWinner;
        return placeWinner ? std::string("W") : std::string("x");
    })) {
        // The limit turns a reel that does not stop into a failure instead of an endless loop.
        ASSERT_LT(++steps, 5000);
        // After the steps at full speed and those of slowing down, the speed must have reached its
        // floor, at which the reel runs on until the winner is in place.
        if (steps == LuckyReel::FullSpeedSteps + LuckyReel::SlowingSteps) {
            EXPECT_EQ(reel.speed(), LuckyReel::LowestSpeed);
        }
    }
    EXPECT_TRUE(placed);
    // The winner must end in the front cell, at the stop height and selected; the right name in
    // another cell would not do.
    EXPECT_EQ(reel.cells().front().name, "W");
    EXPECT_EQ(reel.cells().front().height, LuckyReel::StopHeight);
    EXPECT_TRUE(reel.cells().front().isSelected);
    EXPECT_EQ(reel.cells().at(2).height, LuckyReel::TopHeight);
}

// The first draw of a world has no previous winner: the line says so rather than ending bare.
TEST_F(PetGuildWar, TheFirstDrawSaysThereIsNoPreviousWinner) {
    // The previous winner's name is left out of the message and so arrives empty.
    receive(SC_PET_WAR_LUCKY_AWARD{.lucky_player_id = "w", .lucky_player_name = "宁远舟", .candidates = {"苏念瑶"}});
    ASSERT_TRUE(isOpen<PetGuildWarLuckyView>());
    EXPECT_EQ(textOf("labLastLucky"), "暂无");
}

}  // namespace
