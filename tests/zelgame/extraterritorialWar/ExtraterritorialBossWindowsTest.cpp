// The field boss windows: the list with its states and reminder, and the entrance with its difficulties, places,
// entry time and the rules of its go button.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "platform/base/Preferences.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InWorld.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;

// Levels 40, 45, 50 and 55; tickets 34010001..4 needed 1..4; 20 ordinary places of 30.
constexpr int BOSS_ONE = 10001;
constexpr int BOSS_TWO = 10002;

// The entrance chooses its difficulty from the level and the tickets held when it opens, so a test
// sets those and the bosses' state first and calls openEntrance afterwards.
class FieldBossWindows : public InWorld {
protected:
    /// On the field, whose dungeon and boss keepers open these windows.
    static constexpr int FIELD = 9101;
    static constexpr engine::Vec2 ON_THE_ROAD{480, 1800};
    // The test framework runs the constructor before SetUp, so the starting place is known before
    // any set-up step.
    FieldBossWindows() { startAt(FIELD, ON_THE_ROAD); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Opens the first two bosses only, with the same number entered and the same deadline, and
    // leaves the other two closed. The first packet carries state and places, the second the entry
    // deadlines. The deadline is a point in server time, so callers pass now() plus some seconds.
    void bossesOpen(int entered, std::int64_t until) {
        receive(SC_REGION_PANEL{.next_boss_time = now() + 1800,
                                .boss_list = {{.id = BOSS_ONE, .is_open = 1, .max_num = 30, .enter_num = entered},
                                              {.id = BOSS_TWO, .is_open = 1, .max_num = 30, .enter_num = entered}}});
        receive(SC_DUP_MULTI_REGION_PANEL{.limit_list = {{BOSS_ONE, until}, {BOSS_TWO, until}}});
    }
    ExtraterritorialBossEntranceView& entrance() { return view<ExtraterritorialBossEntranceView>(); }
    void openEntrance() {
        ExtraterritorialWarController::get().openExtraterritorialBossEntranceView();
        advance(0.2s);
    }
};

TEST_F(FieldBossWindows, APlayerBelowEveryBossGetsTheFirstDifficultyAndIsRefused) {
    MainPlayData::get().level = 30;
    bossesOpen(0, now() + 600);
    openEntrance();
    EXPECT_EQ(entrance().getCurrentIndex(), 1);
    EXPECT_TRUE(showsText("需要等级40（当前30级）"));
    EXPECT_EQ(textOf("btnGo"), "未开启");
    inspect<ExtraterritorialBossEntranceView>("level");
    // The button reads as not open but still answers a click, with the reason for the refusal and
    // without a request.
    click("btnGo");
    EXPECT_TRUE(showsText("等级不足，无法挑战该难度"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
}

TEST_F(FieldBossWindows, TheTicketsHeldChooseTheDifficultyAndTheOrdinaryEntryAsksToEnter) {
    MainPlayData::get().level = 52;
    // Level 52 reaches difficulty 3, which needs three tickets of its own. The two held here meet
    // the need of difficulty 2.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 1, .tid = 34010002, .count = 2, .pos = 1}}});
    bossesOpen(5, now() + 600);
    openEntrance();
    EXPECT_EQ(entrance().getCurrentIndex(), 2) << "difficulty 3 is reached, but its tickets are short";
    inspect<ExtraterritorialBossEntranceView>("open");
    // The window is as large as its lines: the drops' panel ends a little below its awards, and a closed difficulty
    // with its one line keeps the window's size.
    constexpr float PANEL_FOOT = 60;
    const engine::Rect awards = widget("awards").getDerivedRect();
    EXPECT_LT(awards.y - widget("awards").getParentWidget()->getDerivedRect().y, PANEL_FOOT);
    // The size is taken while an open difficulty is shown, to be compared after the switch to
    // difficulty 3, which bossesOpen leaves closed.
    const engine::Rect window = entrance().getRootWidget()->getDerivedRect();
    entrance().select(3);
    step();
    EXPECT_FALSE(isVisible("conOpen"));
    EXPECT_EQ(entrance().getRootWidget()->getDerivedRect(), window);
    // Back to the open boss, since the go button applies for the difficulty selected at that
    // moment.
    entrance().select(2);
    step();
    click("btnGo");
    ASSERT_EQ(sent<CS_DUP_APPLY>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_APPLY>().front().dup_id, BOSS_TWO);
    // Only 5 of the 20 ordinary places are taken, so the entry goes out without the paid flag.
    EXPECT_EQ(sent<CS_DUP_APPLY>().front().pay_flag, 0);
}

TEST_F(FieldBossWindows, WithTheOrdinaryPlacesTakenGoOffersAPaidExtraPlace) {
    MainPlayData::get().level = 45;
    MainPlayData::get().gold = 1000;
    // Of the 25 entered, the first 20 fill the ordinary places and the other 5 count against the
    // 10 extra ones, which gives 20/20 and 5/10.
    bossesOpen(25, now() + 600);
    openEntrance();
    // Level 45 also reaches difficulty 2, and without tickets the hardest reached is the default,
    // so difficulty 1 has to be chosen by hand.
    entrance().select(1);
    EXPECT_TRUE(showsText("(20/20)"));
    EXPECT_TRUE(showsText("(5/10)"));
    click("btnGo");
    // No ticket is held and none has been bought, so the question names 50 for the extra place
    // plus 20 for the first ticket.
    EXPECT_TRUE(showsText("70")) << "the extra place and the next ticket, the tickets being short";
    inspect<ExtraterritorialBossEntranceView>("extra");
    // The request leaves only after this confirmation, and it then carries the paid flag.
    click("btn_sure");
    ASSERT_EQ(sent<CS_DUP_APPLY>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_APPLY>().front().pay_flag, 1);
}

TEST_F(FieldBossWindows, AnEntryTimeThatRunsOutTurnsTheLabelAndRefusesGo) {
    MainPlayData::get().level = 45;
    // The ticket for difficulty 1 is held and the level is high enough, so the refusal below can
    // come only from the time.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 1, .tid = 34010001, .count = 1, .pos = 1}}});
    bossesOpen(0, now() + 3);
    openEntrance();
    entrance().select(1);
    // The deadline was three seconds ahead at opening, so it passes while the window is already
    // shown, and the label has to change without a new packet.
    advance(4s);
    EXPECT_TRUE(showsText("入场时间已结束"));
    click("btnGo");
    EXPECT_TRUE(showsText("已过入场时间"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    // The map and the place are the same as before: arriving again is enough to close the window.
    changeMap(9101, {480, 1800});
    EXPECT_FALSE(isOpen<ExtraterritorialBossEntranceView>()) << "a map change closes it";
}

TEST_F(FieldBossWindows, TheListRemindsAndReturnsToTheEntryItCameFrom) {
    bossesOpen(3, now() + 600);
    // With true, closing the list opens the field's main window. The call further down leaves the
    // argument out and closes to nothing.
    ExtraterritorialWarController::get().openExtraterritorialBossMainView(true);
    step();
    EXPECT_TRUE(showsText("参与人数：3/30"));
    // An open boss's tip button keeps its row's lines at the height of a closed one's.
    EXPECT_EQ(findWidget("pgvBoss/0/rlblTicket")->getScreenCenter().y,
              findWidget("pgvBoss/3/rlblTicket")->getScreenCenter().y);
    inspect<ExtraterritorialBossMainView>();
    // The stamps keep to the corners of the boss's picture: its middle third, where the boss stands, stays clear.
    for (int row = 0; row < 4; ++row) {
        const engine::Rect picture = findWidget(fmt::format("pgvBoss/{}/imgModel", row))->getDerivedRect();
        // The middle is cut by width only and keeps the full height: in a picture 300 wide the
        // stamps must stay out of 100 to 200 at any height.
        const engine::Rect middle{picture.x + picture.width / 3, picture.y, picture.width / 3, picture.height};
        for (const char* stamp : {"imgLevel", "imgState"}) {
            EXPECT_FALSE(findWidget(fmt::format("pgvBoss/{}/{}", row, stamp))->getDerivedRect().intersects(middle))
                << stamp << " of row " << row;
        }
    }
    click("btnRemind");
    EXPECT_TRUE(game().preferences().getBool("BOSS_REFRESH_KEY"));
    click("btn_close");
    EXPECT_TRUE(isOpen<ExtraterritorialWarMainView>());

    // The main window must be gone first, or the last check would find the one opened by the
    // earlier return.
    close<ExtraterritorialWarMainView>();
    ExtraterritorialWarController::get().openExtraterritorialBossMainView();
    step();
    click("btn_close");
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>()) << "a link opens it without the return";
}

TEST_F(FieldBossWindows, TheListIsFilledCellByCellAndRefilledInPlaceWhenThePanelChanges) {
    bossesOpen(3, now() + 600);
    ExtraterritorialWarController::get().openExtraterritorialBossMainView();
    step();
    auto& list = widget<zel::PagedGridView>("pgvBoss");
    // The panel packet names only two bosses, yet there are four cells: the rows do not depend on
    // which bosses it lists.
    ASSERT_EQ(list.getItemCount(), 4) << "one cell a boss row";
    ASSERT_TRUE(list.getVisitItem(3));
    EXPECT_EQ(textOf("pgvBoss/3/lblLevel"), "55级");
    EXPECT_EQ(textOf("pgvBoss/0/rlblState"), "参与人数：3/30");
    // Kept so that the cell after the refill can be compared with this one by identity.
    const auto firstCell = list.getVisitItem(0);

    receive(SC_REGION_PANEL{.next_boss_time = now() + 60,
                            .boss_list = {{.id = BOSS_ONE, .is_open = 0}, {.id = BOSS_TWO, .is_open = 1}}});
    step();
    EXPECT_EQ(list.getVisitItem(0), firstCell) << "the cell is used again";
    const std::string counting = textOf("pgvBoss/0/rlblState");
    // The next boss is 60 seconds away and a little of that has passed, so the clock reads
    // somewhere in the fifties. The last digit is left open.
    EXPECT_TRUE(counting.starts_with("刷新倒计时：00:00:5")) << "boss one closed: " << counting;
    advance(1s);
    EXPECT_NE(textOf("pgvBoss/0/rlblState"), counting) << "its clock runs in the cell used again";
}

}  // namespace
