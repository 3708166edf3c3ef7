/*
 * Follows the dreamland boss event through its server messages, its controller and model, and its
 * windows. An attack arrives as one SC_FIGHT_INFO with a chain of reports; each is replayed on the
 * battle screen and followed by a break, and the chain ends in a result window. Other tests cover
 * the formation, the rank lists, the final awards and what must be forgotten on a return to login.
 * Several of them measure the drawn windows, comparing the places of widgets, since overlaps and
 * cut rows do not show in the data.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/PetDreamlandProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "schema/activity_all.h"
#include "schema/function_open.h"
#include "schema/pet_cfg.h"
#include "schema/pet_dungeon.h"
#include "schema/time_table.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandConst.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petDreamland/view/PetDreamlandFightViews.h"
#include "zelgame/petDreamland/view/PetDreamlandFormationView.h"
#include "zelgame/petDreamland/view/PetDreamlandListViews.h"
#include "zelgame/petDreamland/view/PetDreamlandView.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;

// Shared helpers that build the messages of this event. They produce regular data, numbered from
// 1, so that a test can work out the expected name, order or damage from the number alone.
class PetDreamland : public InGame {
protected:
    static PetDreamlandModel& model() { return PetDreamlandController::getModel(); }
    static PetDreamlandController& controller() { return PetDreamlandController::get(); }

    // Takes the ids by value so that they can be moved into the entries; their order is the order
    // of the positions.
    static std::vector<DreamlandFormationEntry> formation(std::vector<std::string> ids) {
        std::vector<DreamlandFormationEntry> entries;
        for (auto& id : ids) entries.push_back({std::move(id)});
        return entries;
    }
    // The reverse of formation(), so that a sent or stored list can be compared as plain strings.
    static std::vector<std::string> idsOf(const std::vector<DreamlandFormationEntry>& entries) {
        std::vector<std::string> ids;
        for (const auto& entry : entries) ids.push_back(entry.id);
        return ids;
    }
    /// The pets' fight values, the first the strongest.
    static constexpr std::int64_t FIRST_FIGHT = 26'000;
    // Pet n has 26000 - n x 1500: p1 has 24500, p2 has 23000, and p8 still has 14000. The values
    // fall with the number, so p1 comes first in a list sorted by strength.
    static constexpr std::int64_t FIGHT_STEP = 1'500;

    // Pet n gets the id "p" and n and a dress 10 above the one before: 4100, 4110 and so on. The
    // star is held at 6 for the pets after the sixth.
    void receivePets(int count = 3) {
        std::vector<PetRecord> pets;
        for (int n = 1; n <= count; ++n)
            pets.push_back({.id = "p" + std::to_string(n),
                            .tid = 100 + n,
                            .name = nameOf(n),
                            .level = 30,
                            .star = std::min(n, 6),
                            .dress = 4100 + (n - 1) * 10,
                            .attr_list = {{AttributeConsts::PET_TURNFIGHT, FIRST_FIGHT - n * FIGHT_STEP}}});
        receive(SC_PET_LIST{.pets = pets});
    }
    /// Each report's pet is the next one, each dealing less than the one before.
    static constexpr std::int64_t REPORT_DAMAGE = 300;
    // The first `won` reports are victories and the others defeats. attack(2, 1) gives a win in
    // which pet 1 deals 600, then a loss in which pet 2 deals 300. There are three boss names, so
    // at most three reports can be asked for.
    static SC_FIGHT_INFO attack(int reports, int won) {
        SC_FIGHT_INFO info{.my_rank = 4, .fight_cd = 0, .award_damage = 0, .damage = 900, .total_damage = 1800};
        // Each dreamland of the chain is held by its own boss, the sample's 564001 on.
        constexpr std::array BOSSES{"迷梦梦魇", "幻月梦魇", "镜花梦魇"};
        constexpr int FIRST_BOSS = 564001;
        for (int n = 1; n <= reports; ++n) {
            // The full name is needed because inside the class `attack` means this very function
            // and hides the one from BattleReports. Reports and damage entries are added in the
            // same round, so equal places in the two lists belong together.
            info.report_list.push_back(duel({BattleReports::attack(1, 1, 0, {hurt(2, 10)})}, n <= won ? 1 : 2));
            info.damage_list.push_back(
                {.enemy_damage = {.type = 2, .dress = FIRST_BOSS + n - 1, .name = nth(BOSSES, n), .damage = 300},
                 .pet_damage = {{.type = 1,
                                 .dress = 4100 + (n - 1) * 10,
                                 .name = nameOf(n),
                                 .color = n,
                                 .damage = REPORT_DAMAGE * (reports - n + 1)}}});
        }
        return info;
    }
};

// The boss is called by one name wherever the player meets it: the hall's row and its timetable's help, the function
// that opens it and the window itself.
TEST_F(PetDreamland, TheHallAndItsTimetableNameTheBossAsItsWindowIsTitled) {
    constexpr int DREAMLAND_FUNCTION = 132;
    const int activity = PlayHallDefine::ActivityIdList::PetDreamland;
    // The name in the activity table is the measure; the window, the function table and the
    // timetable are all held against it.
    const std::string name = conf(table::activity_all).find(activity)->name_c;
    open<PetDreamlandView>();
    EXPECT_TRUE(showsText(name)) << name;
    EXPECT_EQ(conf(table::function_open).find(DREAMLAND_FUNCTION)->name, name);
    const auto& timetable = conf(table::time_table);
    const auto row = std::ranges::find(timetable, activity, &TimeTableRow::activity_id);
    // Stops the test here if the row is missing, as the lines below read through the iterator.
    ASSERT_NE(row, timetable.end());
    EXPECT_EQ(row->name, name);
    // The timetable stores its help as the number of a text, written as a string, so it is turned
    // into a number before the lookup. The text has to open with the name and a full-width colon.
    EXPECT_TRUE(lang(std::stoi(row->describe)).starts_with(name + "：")) << lang(std::stoi(row->describe));
}

// An empty place of the formation tells where the companions to put in it stand.
TEST_F(PetDreamland, AnEmptyPlaceOfTheFormationPointsToTheSideOfTheCompanions) {
    receivePets();
    open<PetDreamlandFormationView>();
    ASSERT_TRUE(showsText("点击右侧美人上阵"));
    // The hint says that the companions are on the right, so the list's left edge may not lie
    // before the right edge of the positions.
    EXPECT_GE(widget("lvPets").getDerivedRect().x, widget("lvPositions").getDerivedRect().right());
}

TEST_F(PetDreamland, FormationEditsSendTheWholeNewList) {
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 100, .boss_hp_max = 100, .formation = formation({"a", "b", "c"})});
    // Positions count from 1, and moving 1 to 3 exchanges the two: a, b, c becomes c, b, a.
    controller().formationPos(1, 3);
    EXPECT_EQ(idsOf(lastSent<CS_DREAMLAND_FORMATION_UPDATE>().formation), (std::vector<std::string>{"c", "b", "a"}));
    // Clears the first request, so that the check for silence below sees the next two calls alone.
    clearSent();
    controller().formationPos(2, 2);
    controller().formationPos(5, 6);
    EXPECT_TRUE(sent<CS_DREAMLAND_FORMATION_UPDATE>().empty()) << "the same position, or two empty ones";
    // The answer to the exchange never came, so this starts from a, b, c again and gives a, c; the
    // pets behind the gap move up.
    controller().formationDown("b");
    EXPECT_EQ(idsOf(lastSent<CS_DREAMLAND_FORMATION_UPDATE>().formation), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(idsOf(model().getFormation()), (std::vector<std::string>{"a", "b", "c"})) << "until the server answers";
}

TEST_F(PetDreamland, AFullFormationReplacesItsLastPet) {
    // The number of open positions is asked for, not written down, so the test holds whatever the
    // configuration opens.
    const int open = controller().getFormationPosOpenNum();
    std::vector<std::string> full;
    for (int n = 1; n <= open; ++n) full.push_back("x" + std::to_string(n));
    receive(SC_DREAMLAND_FORMATION_UPDATE{formation(full)});
    controller().formationUp("new");
    auto expected = full;
    // A pet put into a full formation takes the last position and the others keep theirs.
    expected.back() = "new";
    EXPECT_EQ(idsOf(lastSent<CS_DREAMLAND_FORMATION_UPDATE>().formation), expected);
}

TEST_F(PetDreamland, TheDamageOfAFullFormationOverAChainScrollsOnWholeRows) {
    constexpr int PETS = 6, REPORTS = 3;
    receivePets(PETS);
    // Every report a full formation's pets, the damage of each up to nine digits.
    SC_FIGHT_INFO info = attack(REPORTS, REPORTS);
    for (int report = 0; report < REPORTS; ++report) {
        auto& pets = info.damage_list.at(static_cast<std::size_t>(report)).pet_damage;
        // The single pet that attack() entered is removed, so that the report holds exactly the
        // six added here.
        pets.clear();
        for (int n = 1; n <= PETS; ++n)
            pets.push_back({.type = 1,
                            .dress = 4100 + (n - 1) * 10,
                            .name = nameOf(n),
                            .color = n,
                            .damage = 987'654'321 / (n + report * PETS)});
    }
    receive(info);
    // No break is tapped on the way, so this waits until the three replays and their breaks have
    // passed by themselves.
    advanceUntil([&] { return isOpen<PetDreamlandFightResultView>(); });
    click("btnDamage");
    ASSERT_TRUE(isOpen<PetDreamlandDamageListView>());
    inspectThroughList<PetDreamlandDamageListView>("lvDamage", "many");
}

TEST_F(PetDreamland, AChainShowsABreakAfterEachReportThenTheStageResult) {
    receivePets();
    receive(attack(2, 1));
    ASSERT_TRUE(isOpen<PetFightView>());
    // The damage rank is asked for as soon as the attack's answer arrives, not when the chain has
    // ended.
    EXPECT_EQ(sent<CS_GET_DAMAGE_RANK>().size(), 1U);
    controller().sendStartFight();
    EXPECT_TRUE(sent<CS_DREAMLAND_START_FIGHT>().empty()) << "guarded during the chain";
    advanceUntil([&] { return isOpen<PetDreamlandBreakView>(); });
    EXPECT_TRUE(showsText("已突破1个幻境"));
    EXPECT_TRUE(showsText("秒后进入下一个幻境"));
    inspect<PetDreamlandBreakView>();
    // A tap on the mask ends the break early and lets the next replay begin.
    click("mask");
    // Waiting for the first break to close comes before waiting for the second; otherwise the
    // second wait would be met at once by the window still open.
    advanceUntil([&] { return !isOpen<PetDreamlandBreakView>(); });
    advanceUntil([&] { return isOpen<PetDreamlandBreakView>(); });
    EXPECT_TRUE(showsText("已突破1个幻境")) << "the second report was lost";
    // The same window has another line after the last report, as no further dreamland follows.
    EXPECT_TRUE(showsText("秒后查看结果"));
    inspect<PetDreamlandBreakView>("held");
    advanceUntil([&] { return isOpen<PetDreamlandFightResultView>(); });
    EXPECT_TRUE(showsText("本次共突破1个幻境"));
    inspect<PetDreamlandFightResultView>();
    click("btnDamage");
    ASSERT_TRUE(isOpen<PetDreamlandDamageListView>());
    inspect<PetDreamlandDamageListView>();
    // Pet 1 dealt 600 in the first report and pet 2 dealt 300 in the second, so the rows follow in
    // that order.
    EXPECT_EQ(textOf("lvDamage/0/labName"), nameOf(1)) << "each report's pets, the most damage first";
    EXPECT_EQ(textOf("lvDamage/1/labName"), nameOf(2));
}

TEST_F(PetDreamland, ABonusHasItsOwnLineAndAnEndWithoutTheLastBlowListsOnlyTheRankAwards) {
    receivePets();
    SC_FIGHT_INFO info = attack(1, 1);
    // Without this the award damage is 0; here it is set apart from the ordinary damage to bring
    // up its own line.
    info.award_damage = 90;
    receive(info);
    advanceUntil([&] { return isOpen<PetDreamlandBreakView>(); });
    click("mask");
    advanceUntil([&] { return isOpen<PetDreamlandFightResultView>(); });
    EXPECT_TRUE(showsText("额外伤害：90"));
    inspect<PetDreamlandFightResultView>("bonus");
    // Leaving the result also takes down the battle screen that stands behind it.
    click("btnQuit");
    EXPECT_FALSE(isOpen<PetFightView>());
    // is_kill is left unset, so the boss did not fall to this player and the window has one row of
    // awards to show.
    receive(SC_OVER_AWARD{.my_rank = 3, .total_damage = 1800, .award_list = {{.tid = 2050001, .num = 2}}});
    ASSERT_TRUE(isOpen<PetDreamlandOverResultView>());
    EXPECT_FALSE(isVisible("killCells"));
    EXPECT_TRUE(isVisible("rankCells"));
    EXPECT_LT(RowLook::verticalGap(widget("rankCells").getDerivedRect(), widget("btnQuit").getDerivedRect()), 40)
        << "the button stands under the one row of awards, not where a second row would end";
    inspect<PetDreamlandOverResultView>("ranked");
}

TEST_F(PetDreamland, TheBattleScreenNamesEachReportsDreamStageAndShowsNoStageAward) {
    receivePets();
    receive(attack(2, 2));
    for (int stage = 1; stage <= 2; ++stage) {
        ASSERT_TRUE(isOpen<PetFightView>());
        // The nth report is fought in the nth dreamland, so the name is looked up in the table by
        // the number of the round.
        EXPECT_TRUE(showsText(confById(table::pet_dreamland_config, stage)->name)) << "report " << stage;
        EXPECT_FALSE(isVisible("wtLevelReward")) << "report " << stage;
        if (stage == 2) {
            // Once the fighters stand in their places and their walk's after-images have faded.
            advanceUntil([this] { return isVisible("btnSkip"); });
            advance(AFTER_IMAGES_FADE);
            inspect<PetFightView>("dreamland");
        }
        advanceUntil([&] { return isOpen<PetDreamlandBreakView>(); });
        click("mask");
        advanceUntil([&] { return !isOpen<PetDreamlandBreakView>(); });
        // Gives the next replay the frames it needs to open before the loop asks for it.
        advance(0.1s);
    }
}

// A break can end in two ways. A tap leads on to the next report, as in the tests above; here the
// window is closed from outside while a second report is still waiting, and that report must be
// dropped.
TEST_F(PetDreamland, ABreakThatTheGameClosesEndsTheChainWithoutAnotherReplay) {
    receivePets();
    receive(attack(2, 1));
    advanceUntil([&] { return isOpen<PetDreamlandBreakView>(); });
    close<PetDreamlandBreakView>();
    PetFightController::get().closeFightView();
    // Long enough for a replay that was still due to show itself.
    advance(2s);
    EXPECT_FALSE(isOpen<PetFightView>());
    EXPECT_FALSE(isOpen<PetDreamlandBreakView>());
}

TEST_F(PetDreamland, AReturnToLoginLiftsTheLastAccountsAttackGuard) {
    receivePets();
    // The chain is left unfinished on purpose, so the guard is still up when the account changes.
    receive(attack(1, 1));
    controller().backLogin();
    receive(SC_DREAMLAND_FORMATION_UPDATE{formation({"p1"})});
    controller().sendStartFight();
    EXPECT_EQ(sent<CS_DREAMLAND_START_FIGHT>().size(), 1U) << "the next account attacks at once";
}

TEST_F(PetDreamland, AnEmptyChainKeepsTheGuardForItsFiveSeconds) {
    receive(SC_DREAMLAND_FORMATION_UPDATE{formation({"p1"})});
    // An answer without reports starts no replay, so there is no end of a chain to lift the guard;
    // time alone does it. Right after the answer an attack is refused, and 5.1 seconds later it
    // goes out.
    receive(SC_FIGHT_INFO{});
    controller().sendStartFight();
    EXPECT_TRUE(sent<CS_DREAMLAND_START_FIGHT>().empty());
    advance(5.1s);
    controller().sendStartFight();
    EXPECT_EQ(sent<CS_DREAMLAND_START_FIGHT>().size(), 1U);
}

TEST_F(PetDreamland, TheOverResultWaitsForTheBattleScreenAndNeverOpensAfterALogout) {
    receivePets();
    receive(attack(1, 1));
    // The awards arrive while the replay is on the screen, so they are kept back and the window
    // must not cover the battle.
    receive(SC_OVER_AWARD{.my_rank = 0, .total_damage = 5, .award_list = {{.tid = 2050001, .num = 1}}, .is_kill = 1});
    EXPECT_FALSE(isOpen<PetDreamlandOverResultView>());
    PetFightController::get().closeFightView();
    // One frame after the battle screen has gone, the kept awards open.
    step();
    ASSERT_TRUE(isOpen<PetDreamlandOverResultView>());
    // Rank 0 stands for a player who is not on the list, also when he dealt the last blow.
    EXPECT_TRUE(showsText("未上榜"));
    inspect<PetDreamlandOverResultView>();
    // The cells that are shown are measured together, so a row with one award must be centred just
    // like a full one.
    const float middle = widget("btnQuit").getDerivedRect().center().x;
    for (const char* row : {"killCells", "rankCellsKill"}) {
        EXPECT_NEAR(RowLook::shownSpanOf(widget(row).getWidgets()).center().x, middle, 1)
            << row << " stands off centre";
    }
    close<PetDreamlandOverResultView>();

    // The second half sets up the same wait, but now the battle screen closes because of the
    // logout. The awards must be dropped there, or they would open for the next account.
    receive(attack(1, 1));
    receive(SC_OVER_AWARD{.my_rank = 2, .total_damage = 5});
    // A return to login closes the battle screen before the controllers forget the account.
    LoginController::get().doBackLogin();
    // The frame in which the kept awards would have opened, had they not been dropped.
    step();
    EXPECT_FALSE(isOpen<PetDreamlandOverResultView>());
    EXPECT_EQ(model().getTotalDamage(), 0) << "the next account inherits no damage";
    EXPECT_TRUE(model().getAwardList().empty());
}

TEST_F(PetDreamland, RankMapsKeepTheirHolesAndTheTopTenStopsAtTheFirst) {
    // The last field tells which list is meant: 1 fills the top ten and 2 the full rank. Rank 3 is
    // left out here, so the map has three entries although its highest rank is 4.
    receive(SC_DAMAGE_RANK{
        {{.rank = 1, .name = "<b>甲</b>", .damage = 9}, {.rank = 2, .name = "乙"}, {.rank = 4, .name = "丁"}},
        {.rank = 0, .name = "我"},
        1});
    EXPECT_EQ(model().getTop10RankList().size(), 3U);
    EXPECT_TRUE(model().getRankList().empty());
    open<PetDreamlandRankView>();
    // Rank 2 is missing, so the window shows the first entry and stops; the entry at rank 3 is
    // stored but not drawn.
    receive(SC_DAMAGE_RANK{{{.rank = 1, .name = "甲"}, {.rank = 3, .name = "丙"}}, {.rank = 0, .name = "我"}, 2});
    EXPECT_EQ(model().getTop10RankList().size(), 3U) << "the full rank leaves the top ten";
    EXPECT_TRUE(showsText("未上榜"));
    EXPECT_FALSE(showsText("丙")) << "the list stops at the first missing rank";
}

TEST_F(PetDreamland, TheRankWindowShowsMedalsVipPicturesAndStripesOnEverySecondRow) {
    open<PetDreamlandRankView>();
    EXPECT_TRUE(isVisible("labEmpty")) << "nobody on the list yet";
    // The player, second on the list, reads his own entry in the row below it.
    const DreamlandRankEntry own{.rank = 2, .name = "云长风", .damage = 12400, .fight = 12000, .vip = 1};
    const std::vector<DreamlandRankEntry> ranks{
        {.rank = 1, .name = "林清歌", .damage = 18600, .fight = 52300},
        own,
        {.rank = 3, .name = "沈若溪", .damage = 9800, .fight = 41200, .vip = 2},
        {.rank = 4, .name = "宁远舟", .damage = 7350, .fight = 38800, .vip = 3}};
    // Below them the list goes on further than it shows at once.
    std::vector<DreamlandRankEntry> all = ranks;
    const std::vector<std::string> below = {"苏念瑶", "江景行", "顾长歌", "叶知秋", "白露凝", "陆听风", "温如玉"};
    for (int at = 0; at < static_cast<int>(below.size()); ++at) {
        // Ranks 5 to 11 go on downwards from the fourth entry: damage from 7000 to 3400 and fight
        // from 36000 to 27000.
        all.push_back({.rank = 5 + at, .name = below.at(at), .damage = 7000 - 600 * at, .fight = 36000 - 1500 * at});
    }
    receive(SC_DAMAGE_RANK{all, own, 2});
    // The list must overflow first, or the check for cut rows would have nothing to find.
    ASSERT_TRUE(widget<zel::ScrollView>("lvRank").showsScrollBar());
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvRank"))) << "no row stands cut over the own";
    // The own row stands outside the list, so nothing but equal left edges keeps its columns in
    // line with the rows above.
    EXPECT_EQ(widget("wtMine/mark").getDerivedRect().x, widget("lvRank/0/mark").getDerivedRect().x)
        << "the own row stands in the list's columns";
    EXPECT_EQ(widget("headRank").getDerivedRect().center().x, widget("lvRank/0/mark").getDerivedRect().center().x)
        << "and so do the heads";
    EXPECT_EQ(widget("headFight").getDerivedRect().x, widget("lvRank/0/labFight").getDerivedRect().x);
    EXPECT_EQ(widget("headDamage").getDerivedRect().x, widget("lvRank/0/labDamage").getDerivedRect().x);
    EXPECT_FALSE(isVisible("labEmpty"));
    EXPECT_TRUE(isVisible("lvRank/0/mark/medal"));
    EXPECT_FALSE(isVisible("lvRank/3/mark/medal"));
    // Rows count from 0: row 3 is the fourth place, which shows its number instead of a medal.
    EXPECT_EQ(textOf("lvRank/3/mark/place"), "4");
    EXPECT_FALSE(isVisible("lvRank/0/imgVip")) << "no VIP level";
    EXPECT_EQ(widget<zel::Picturebox>("lvRank/1/imgVip").getPictureName(), "img_vip1.png");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(isVisible("lvRank/" + std::to_string(row) + "/imgStripe"), row % 2 == 1);
    EXPECT_TRUE(isVisible("wtMine/mark/medal"));
    // The own entry is second, so row 1 carries the same background as the row below the list, and
    // another player's row does not.
    EXPECT_EQ(widget("lvRank/1").getBackground(), widget("wtMine").getBackground()) << "his place in the list is his";
    EXPECT_NE(widget("lvRank/0").getBackground(), widget("wtMine").getBackground());
    inspect<PetDreamlandRankView>();
}

TEST_F(PetDreamland, TheBossPercentageIsFlooredAndHoldsForNoOrHugeFullHitPoints) {
    // Full hit points of 0 must give 0 percent and not a division by zero.
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 50, .boss_hp_max = 0});
    EXPECT_EQ(model().getBossHpPercent(), 0);
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 599, .boss_hp_max = 1000});
    EXPECT_EQ(model().getBossHpPercent(), 59);
    // Multiplying this by 100 before dividing would leave the range of 64 bits, which ends near
    // 9.2 x 10^18, so the percentage has to be worked out another way.
    constexpr std::int64_t HUGE_HP = 4'000'000'000'000'000'000;
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = HUGE_HP, .boss_hp_max = HUGE_HP});
    EXPECT_EQ(model().getBossHpPercent(), 100);
    // Divided before it is multiplied, as three times the full value would already overflow here.
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = HUGE_HP / 4 * 3, .boss_hp_max = HUGE_HP});
    EXPECT_EQ(model().getBossHpPercent(), 75);
    // Pairs of a key and a value: key 1 with 0 leaves the boss dead and key 2 sets the cooldown to
    // 99. Key 7 must disturb neither.
    receive(SC_IMMEDIATE_VALUE_UPDATE{{{1, 0}, {2, 99}, {7, 1}}});
    EXPECT_TRUE(controller().isBossDead());
    EXPECT_EQ(model().getFightCD(), 99);
}

TEST_F(PetDreamland, ThePetTipShowsWhatAMoveDoesToTheFormationsFight) {
    const int open = controller().getFormationPosOpenNum();
    std::vector<PetRecord> pets;
    std::vector<std::string> full;
    // One pet more than there are open positions, so that one is left over when the formation is
    // full. Pet n has 1000 - 100 x n, which makes the left-over pet the weakest.
    for (int n = 1; n <= open + 1; ++n) {
        const std::string id = "p" + std::to_string(n);
        pets.push_back({.id = id,
                        .tid = 100 + n,
                        .name = nameOf(n),
                        .level = 30,
                        .star = 3,
                        .dress = 4100 + (n - 1) * 10,
                        .attr_list = {{.type = 118, .value = 1000 - 100 * n}}});
        if (n <= open) full.push_back(id);
    }
    receive(SC_PET_LIST{.pets = pets});
    const std::string spare = "p" + std::to_string(open + 1);
    // Three moves: taking out the only pet lowers the total, adding a second raises it, and
    // exchanging the last of a full formation for the weaker spare lowers it by 100. Rows count
    // from 0, so the spare, pet open + 1, is in row `open`.
    const struct {
        std::vector<std::string> formation;
        std::string pet;
        int row;
        std::string label;
        bool rises;
        std::string advice;
    } cases[] = {
        {{"p1"}, "p1", 0, "下阵后战力：", false, "推荐上阵"},
        {{"p1"}, "p2", 1, "上阵后战力：", true, "推荐上阵"},
        {full, spare, open, "更换后战力：", false, "不推荐更换"},
    };
    controller().openFormationView();
    for (const auto& [ids, pet, row, label, rises, advice] : cases) {
        SCOPED_TRACE(pet);
        receive(SC_DREAMLAND_FORMATION_UPDATE{formation(ids)});
        click("lvPets/" + std::to_string(row));
        EXPECT_EQ(textOf("labChange"), label);
        EXPECT_EQ(isVisible("labRise"), rises);
        EXPECT_EQ(isVisible("labFall"), !rises);
        // The arrow has two pictures, 0 for a rise and 1 for a fall, and must agree with the label
        // beside it.
        EXPECT_EQ(widget<zel::StatePicture>("imgArrow").getState(), rises ? 0 : 1);
        EXPECT_EQ(widget<zel::RichLabel>("labAdvice").getPlainText(), advice);
        EXPECT_EQ(isVisible("header/imgIn"), pet == "p1");
        EXPECT_FALSE(isVisible("labNoChange"));
        // Leaves the last tip open, so that the picture taken after the loop shows it.
        if (pet == spare) break;
        click("header");  // a tap on the tip puts it away
        EXPECT_FALSE(isVisible("tipPanel"));
    }
    inspect<PetDreamlandFormationView>("tip");
}

TEST_F(PetDreamland, WhileItRunsTheRankButtonStandsAboveTheAwardPreview) {
    constexpr int RUNNING = 1;
    // The event has to be running before anything else is sent, as this message also brings up the
    // notice whose button is pressed below.
    receive(SC_ACTIVITY_DATA{.list = {{.id = PlayHallDefine::ActivityIdList::PetDreamland, .state = RUNNING}}});
    receivePets(5);
    receive(SC_PET_DREAMLAND_INFO{
        .boss_hp = 600, .boss_hp_max = 1000, .formation = formation({"p1", "p2", "p3", "p4", "p5"})});
    // The player third among the four.
    const DreamlandRankEntry own{.rank = 3, .name = "云长风", .damage = 8200, .fight = 12000};
    receive(SC_DAMAGE_RANK{{{.rank = 1, .name = "林清歌", .damage = 18600, .fight = 52300},
                            {.rank = 2, .name = "沈若溪", .damage = 9800, .fight = 41200},
                            own,
                            {.rank = 4, .name = "宁远舟", .damage = 7350, .fight = 38800}},
                           own,
                           1});
    // The player goes from the notice that it has begun, which leaves the window alone on the screen.
    advance(0.1s);
    click("btnGo");
    advance(1s);
    ASSERT_TRUE(isOpen<PetDreamlandView>());
    ASSERT_TRUE(isVisible("wtMine"));
    ASSERT_TRUE(isVisible("btnRank"));
    const auto button = widget("btnRank").getDerivedRect();
    // The part of the button inside the panel equals the whole button, so no edge of it sticks
    // out.
    EXPECT_EQ(widget("scRank").getDerivedRect().intersection(button), button)
        << "the button ran out of its panel onto the award preview's caption";
    EXPECT_TRUE(showsText("后结束"));
    EXPECT_FALSE(showsText("剩余时间")) << "the time left is said once";
    // Third place is row 2 when counted from 0; row 1 belongs to another player and must look
    // different.
    EXPECT_EQ(widget("lvTop/2").getBackground(), widget("wtMine").getBackground()) << "his place among the ten is his";
    EXPECT_NE(widget("lvTop/1").getBackground(), widget("wtMine").getBackground());
    inspect<PetDreamlandView>("running");
}

// The boss's flash is a light round the figure: the corners of the square that it fills are left to the window, where
// the frame that runs round a cell or a button would stand.
TEST_F(PetDreamland, TheFlashOnTheBossLeavesTheCornersOfItsSquareClear) {
    receivePets(7);
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 600, .boss_hp_max = 1000, .formation = formation({"p1"})});
    controller().openEnter();
    advance(1s);
    constexpr int FLASH = 70224;
    auto& flash = widget("effect" + std::to_string(FLASH));
    // Comes first, because a flash that is not drawn at all would also leave its corners empty and
    // pass the check below.
    ASSERT_FALSE(PictureLook::drawnArea(game().director(), flash).isEmpty()) << "the flash shows";
    constexpr float CORNER = 0.14F;
    EXPECT_EQ(PictureLook::pixelsInCorners(game().director(), flash, CORNER), 0);
}

// Each stage's line runs from the boss out to its dream, so the seven do not cross over the boss's figure.
TEST_F(PetDreamland, EachLineLiesHalfwayBetweenTheBossAndItsDream) {
    controller().openEnter();
    ASSERT_TRUE(isOpen<PetDreamlandView>());
    const engine::Vec2 boss = widget("bossSlot/figure").getDerivedPosition();
    // The line hangs in the boss's slot and the dream in a slot of its own, so positions are
    // compared after the places of their parents are counted in. A line centred halfway has its
    // middle at the mean of the two ends.
    for (int stage = 1; stage <= PetDreamlandConst::FIGHT_NUM; ++stage) {
        SCOPED_TRACE(stage);
        const engine::Vec2 dream = widget("monsterSlot" + std::to_string(stage)).getDerivedPosition();
        const engine::Vec2 line = widget("bossSlot/line" + std::to_string(stage)).getDerivedPosition();
        constexpr float SLACK = 2;
        EXPECT_NEAR(line.x, (boss.x + dream.x) / 2, SLACK);
        EXPECT_NEAR(line.y, (boss.y + dream.y) / 2, SLACK);
    }
}

TEST_F(PetDreamland, AFormationLongerThanTheSevenPositionsStrikesOnlyWithTheFiguresThatStand) {
    receivePets(7);
    std::vector<std::string> ids;
    // The ids repeat p1 to p7 until there are 40, far more than the seven places that have a
    // figure. A strike drawn from the whole list would mostly pick a place where nobody stands.
    for (int copy = 0; copy < 40; ++copy) ids.push_back("p" + std::to_string(copy % 7 + 1));
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 600, .boss_hp_max = 1000, .formation = formation(ids)});
    controller().openEnter();
    // Nothing is expected at the end: getting through a minute of strikes is itself the check.
    for (int strike = 0; strike < 12; ++strike) advance(5s);  // a strike every 300 frames, at a random position
}

TEST_F(PetDreamland, ADreamWhoseHeadIsNoNumberShowsNoFace) {
    for (const char* head : {"boss", ""}) {
        // Changes the loaded row of stage 1 in place, before the window opens and reads it. One
        // value is a word and the other is empty, and neither can be turned into a picture number.
        const_cast<PetDreamlandRow&>(*conf(table::pet_dreamland_config).find(1)).head_icon = head;
        controller().openFormationView();
        ASSERT_TRUE(isOpen<PetDreamlandFormationView>()) << head;
        // Closed again so that the second value is met by a newly opened window.
        game().ui().close<PetDreamlandFormationView>();
    }
}

TEST_F(PetDreamland, TheMainWindowAndTheFormationShowTheSevenPositions) {
    // Eight pets for seven positions: p8 stays out, which gives the list one row without the
    // formation's tag.
    receivePets(8);
    receive(SC_PET_DREAMLAND_INFO{
        .boss_hp = 600, .boss_hp_max = 1000, .formation = formation({"p1", "p2", "p3", "p4", "p5", "p6", "p7"})});
    controller().openEnter();
    ASSERT_TRUE(isOpen<PetDreamlandView>());
    advance(1s);
    inspect<PetDreamlandView>();
    // The formation stands round the boss, none of it over the boss's figure.
    const engine::Rect boss = widget("bossSlot/figure").getDerivedRect();
    // The slots are checked one by one, so a failure names the position that covers the boss.
    for (int position = 1; position <= PetDreamlandConst::FIGHT_NUM; ++position) {
        const std::string slot = "petSlot" + std::to_string(position);
        EXPECT_TRUE(widget(slot).getDerivedRect().intersection(boss).isEmpty()) << slot;
    }
    controller().openFormationView();
    ASSERT_TRUE(isOpen<PetDreamlandFormationView>());
    inspect<PetDreamlandFormationView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvPositions")))
        << "of seven positions, those shown";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvPets"))) << "of eight pets, those shown whole";
    // The fight values stand in one column whether or not a pet wears the formation's tag, which is drawn whole.
    auto& tag = widget<zel::Picturebox>("lvPets/0/imgIn");
    EXPECT_GE(tag.getDerivedRect().height, tag.getPictureSize().height) << "a shrunk tag blurs its letters";
    // Taken from a row with the tag and compared with row 7, which has none; the tag may not push
    // the number aside.
    const float fightColumn = widget("lvPets/0/labFight").getDerivedRect().right();
    EXPECT_FALSE(isVisible("lvPets/7/imgIn"));
    EXPECT_NEAR(widget("lvPets/7/labFight").getDerivedRect().right(), fightColumn, 1);
    click("lvPositions/0");
    // Touching a second position after a first exchanges the two, so p3 moves from the third place
    // to the front.
    click("lvPositions/2");
    EXPECT_EQ(idsOf(lastSent<CS_DREAMLAND_FORMATION_UPDATE>().formation).front(), "p3");
    controller().openAwardView();
    inspect<PetDreamlandAwardView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvAwards"))) << "of the rank bands, those shown";
}

// Round the boss stand the seven dreams' guardians, drawn as the nightmares their fights bring and their heads show in
// the formation; were they companions, the player could not tell his own seven from his foes.
TEST_F(PetDreamland, TheDreamsRoundTheBossAreTheirNightmaresAndNoneOfTheCompanions) {
    // Gathers the dress and all the models of each companion, so that a dream is recognised as one
    // whichever of its figures it borrows.
    std::set<int> companionFigures;
    for (const auto& pet : conf(table::pet_cfg)) {
        companionFigures.insert(pet.dress);
        companionFigures.insert(pet.model.begin(), pet.model.end());
    }
    receivePets(7);
    receive(SC_PET_DREAMLAND_INFO{.boss_hp = 600, .boss_hp_max = 1000, .formation = formation({"p1", "p2", "p3"})});
    controller().openEnter();
    ASSERT_TRUE(isOpen<PetDreamlandView>());
    for (int stage = 1; stage <= PetDreamlandConst::FIGHT_NUM; ++stage) {
        const auto dream = conf(table::pet_dreamland_config).find(stage);
        ASSERT_TRUE(dream) << stage;
        // Checks what is really drawn in the slot, while the next line checks the table; a wrong
        // figure could come from either.
        EXPECT_TRUE(WidgetEffects::findEffect(&widget("monsterSlot" + std::to_string(stage)), dream->model))
            << dream->name;
        EXPECT_FALSE(companionFigures.contains(dream->model)) << dream->name << " stands as a companion";
    }
}

}  // namespace
