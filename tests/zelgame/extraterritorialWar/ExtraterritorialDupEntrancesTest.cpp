// The field dungeons' entrances: the dungeon chosen at opening, the action area's pages, the tests before a fight,
// the spirit realm's chooser with its rows, and the NPCs that open them.
#include <gtest/gtest.h>

#include "core/mvc/RequestLatch.h"
#include "protocol/DupProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InWorld.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"
#include "zelgame/extraterritorialWar/view/ChooseDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupEntranceView.h"
#include "zelgame/scene/SceneControlEvents.h"

namespace {

using namespace std::chrono_literals;
using namespace ExtraterritorialDupEntranceDefine;

// Group 1: 9001 → 9002 → 9003, level 40, ticket 34010041 (prices 20 and 40). Group 3: 9021, then 9022 and 9023, then
// 9024, level 50, ticket 34010021.
constexpr int NETHER_ONE = 9001;
constexpr int NETHER_TWO = 9002;
constexpr int NETHER_THREE = 9003;
constexpr int REALM_ONE = 9021;
constexpr int REALM_EAST = 9022;

class FieldDupEntrances : public InWorld {
protected:
    /// On the field, whose dungeon and boss keepers open these windows.
    static constexpr int FIELD = 9101;
    static constexpr engine::Vec2 ON_THE_ROAD{480, 1800};
    FieldDupEntrances() { startAt(FIELD, ON_THE_ROAD); }
    void openEntrance(int dupId) {
        ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(dupId);
        advance(0.2s);
    }
    void passed(std::vector<int> ids, std::vector<DupRegionTicket> bought = {}) {
        receive(SC_DUP_REGION_PANEL{.pass_list = std::move(ids), .ticket_list = std::move(bought)});
    }
    void hold(int tid, int count) {
        receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 1, .tid = tid, .count = count, .pos = 1}}});
    }
};

TEST_F(FieldDupEntrances, TheEntranceOpensOnTheRecommendedDungeonWhicheverPointWasClicked) {
    recordLevel(60);
    hold(34010041, 3);
    passed({NETHER_ONE});
    openEntrance(NETHER_THREE);
    auto& entrance = view<ExtraterritorialDupEntranceView>();
    EXPECT_EQ(entrance.getCurrentDupId(), NETHER_TWO) << "the highest difficulty open with tickets";
    EXPECT_EQ(entrance.getPage(), FIGHT);
    inspect<ExtraterritorialDupEntranceView>("fight");

    entrance.select(3);
    advance(0.1s);
    EXPECT_EQ(entrance.getPage(), CLOSE) << "its forerunner is not passed";
    EXPECT_TRUE(isVisible("lblPre"));
    // The hidden right arrow keeps its room: the chosen difficulty stands in the middle, under the title.
    EXPECT_NEAR(findWidget("lvDifficulty/3")->getScreenCenter().x, findWidget("imgTitleBg")->getScreenCenter().x, 2);
    inspect<ExtraterritorialDupEntranceView>("closed");
    entrance.select(1);
    advance(0.1s);
    EXPECT_EQ(entrance.getPage(), QUICK) << "passed before";
    click("quickPage/btnFight");
    ASSERT_EQ(sent<CS_DUP_APPLY>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_APPLY>().front().dup_id, NETHER_ONE);
    EXPECT_FALSE(isOpen<ExtraterritorialDupEntranceView>()) << "a fight request closes it";
}

TEST_F(FieldDupEntrances, ShortOfTicketsAFightOffersTheirPurchaseAndWithNoneLeftRefuses) {
    recordLevel(60);
    openEntrance(NETHER_ONE);
    EXPECT_FALSE(isVisible("closePage/lblPre")) << "difficulty 1 has no forerunner";
    click("fightPage/btnFight");
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    EXPECT_TRUE(showsText("是否花费20元宝")) << "the purchase asked instead";
    click("btn_cancel");
    passed({}, {{NETHER_ONE, 2}});
    advance(0.1s);
    EXPECT_FALSE(isVisible("fightPage/conDiscount")) << "no purchase left";
    click("fightPage/btnFight");
    EXPECT_TRUE(showsText("道具不足"));
}

TEST_F(FieldDupEntrances, TheChooserListsTheDifficultysDungeonsEachWithItsState) {
    recordLevel(50);
    hold(34010021, 1);
    passed({REALM_ONE, REALM_EAST});
    openEntrance(REALM_ONE);
    ASSERT_TRUE(isOpen<ChooseDupEntranceView>());
    auto& chooser = view<ChooseDupEntranceView>();
    chooser.select(2);
    advance(0.1s);
    EXPECT_EQ(ChooseDupEntranceView::rowStateOf(REALM_EAST), ChooseDupEntranceView::Passed);
    EXPECT_EQ(ChooseDupEntranceView::rowStateOf(9023), ChooseDupEntranceView::Open);
    EXPECT_TRUE(isVisible("lvDup/0/btnSweep"));
    inspect<ChooseDupEntranceView>();
    recordLevel(45);
    EXPECT_EQ(ChooseDupEntranceView::rowStateOf(9023), ChooseDupEntranceView::NotOpen);
}

TEST_F(FieldDupEntrances, AFieldNpcOpensItsDungeonsEntranceOrTheBosss) {
    fireGlobalEvent(Event::NPCClicked{.npcId = 910111});
    advance(0.2s);
    EXPECT_TRUE(isOpen<ExtraterritorialDupEntranceView>());
    close<ExtraterritorialDupEntranceView>();
    fireGlobalEvent(Event::NPCClicked{.npcId = 910101});
    advance(0.2s);
    EXPECT_TRUE(isOpen<ExtraterritorialBossEntranceView>());
}

// With the question not to be asked again, each press sweeps at once: a second before the answer sends nothing, so the
// tickets are not spent twice; the answer, or a silence past the time-out, frees the next.
TEST_F(FieldDupEntrances, OneSweepOfADungeonIsInFlightAtATime) {
    DupMainController& dungeons = DupMainController::get();
    dungeons.requestSweepDup(NETHER_ONE);
    dungeons.requestSweepDup(NETHER_ONE);
    ASSERT_EQ(sent<CS_DUP_SWEEP>().size(), 1U);
    receive(SC_DUP_SWEEP{.dup_type = DupDefine::RegionType, .sweep_list = {{.dup_id = NETHER_ONE}}});
    dungeons.requestSweepDup(NETHER_ONE);
    EXPECT_EQ(sent<CS_DUP_SWEEP>().size(), 2U) << "the answer frees the next";
    advance(std::chrono::seconds(static_cast<int>(RequestLatches::TIME_OUT) + 1));
    dungeons.requestSweepDup(NETHER_ONE);
    EXPECT_EQ(sent<CS_DUP_SWEEP>().size(), 3U) << "a sweep the server dropped holds nothing for good";
}

}  // namespace
