/*
 * Feeds server messages into a running game and checks what the field dungeons make of them: boss
 * markers, damage shares, boss waves and ticket prices. The marker, damage and wave tests read one
 * value object that the dungeon model holds, so each expectation builds on what the test's earlier
 * messages left there. The ticket tests go through the purchase calls instead, where a confirmed
 * dialog sends the request and the next panel message brings the new count.
 */
#include <gtest/gtest.h>

#include "protocol/DupProtocol.h"
#include "schema/region_dup.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "texts/common.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/view/FieldBossPurchase.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/TipDialogView.h"

// Named, so that its using-directive stays out of the other files built with it.
namespace DupFieldDungeonsTests {

using namespace DupDefine;

class DupFieldTest : public InGame {
protected:
    // The result is dereferenced unchecked, so the model must already hold a value object of this
    // kind.
    static DupExtraterritorialBossVo& boss() {
        return *DupMainController::getModel().getDupVoAs<DupExtraterritorialBossVo>(ExtraterritorialBoss);
    }
    // Markers share one position, so only the group and the monster id tell two of them apart.
    static DupBossMarker marker(int group, int monster) {
        return {.group = group, .pos = {100, 200}, .mon_id = monster};
    }
};

TEST_F(DupFieldTest, AMarkerGroupComesWithItsFirstBossAndGoesWithItsLast) {
    Heard<Event::AddExtraterritorialBossPosition> added;
    Heard<Event::RemoveExtraterritorialBossPosition> removed;
    // Two monsters of group 1 arrive together, yet one event is expected, because it is raised for
    // the group and not for each monster.
    receive(SC_REGION_ADD_MONS{.list = {marker(1, 11), marker(1, 12)}});
    EXPECT_EQ(added.size(), 1U);
    // Monster 12 still holds group 1, and group 7 was never added, so neither removal may raise
    // the event.
    receive(SC_REGION_REMOVE_MONS{.list = {marker(1, 11), marker(7, 11)}});
    EXPECT_TRUE(removed.empty());
    receive(SC_REGION_REMOVE_MONS{.list = {marker(1, 12)}});
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed.front().group, 1);
    EXPECT_TRUE(boss().getBossPositionDataList().empty());
}

TEST_F(DupFieldTest, DamageSharesAreOfTheirTabsTotalAndNothingWithoutOne) {
    // No total has arrived, so there is nothing to divide by and the share is a plain "0".
    EXPECT_EQ(boss().getMyHurtPercent(), "0");
    // The player's own id is 1001, so his share is 125 of 1000, or 12.5 percent.
    receive(SC_REGION_PLAYER_HURTRANK{.total = 1000,
                                      .list = {{.player_id = 7, .hurt = 500}, {.player_id = 1001, .hurt = 125}}});
    EXPECT_EQ(boss().getMyHurtPercent(), "12.5");
    EXPECT_EQ(boss().getPersonHurtRankDataList().front().hurt, 500);
    EXPECT_EQ(boss().getHurtPercentByTabIdx(1, 0), "0");
    EXPECT_EQ(boss().getHurtPercentByTabIdx(2, 300), "0") << "no guild total yet";
    // The guilds come in rising order of damage, so finding guild 2 in front shows that the list
    // gets sorted. The 300 asked about is half of the 600 total.
    receive(
        SC_REGION_GUILD_HURTRANK{.total = 600, .list = {{.guild_id = 1, .hurt = 100}, {.guild_id = 2, .hurt = 300}}});
    EXPECT_EQ(boss().getHurtPercentByTabIdx(2, 300), "50.0");
    EXPECT_EQ(boss().getGuildHurtRankDataList().front().guild_id, 2);
    // A tab other than the two rankings gives an empty string, not a zero.
    EXPECT_EQ(boss().getHurtPercentByTabIdx(3, 300), "");
}

TEST_F(DupFieldTest, TheWavesCountTheirBossesAndTheFifthIsTheFinalBoss) {
    // The counts are summed over both entries: 1 + 2 killed of 3 + 2 in total.
    receive(SC_DUP_REGION_MULTI_TRACE{
        .wave_index = 4,
        .normal_boss = {{.tid = 5601, .count = 1, .total = 3}, {.tid = 5601, .count = 2, .total = 2}}});
    EXPECT_FALSE(boss().getIsTheWaveOfFinalBoss());
    EXPECT_EQ(boss().getNormalBossKilledCount(), 3);
    EXPECT_EQ(boss().getNormalBossTotalCount(), 5);
    EXPECT_EQ(boss().getNormalBossName(), "域外先锋");
    // This wave carries no normal boss, so the name must turn empty and not linger from wave 4.
    receive(SC_DUP_REGION_MULTI_TRACE{.wave_index = 5, .final_boss = {{.tid = 5602, .state = 1}}});
    EXPECT_TRUE(boss().getIsFinalBossWhetherBeKilled());
    EXPECT_EQ(boss().getNormalBossName(), "");
}

TEST_F(DupFieldTest, LeavingForgetsTheRankingsAndMarkersButNotTheBossOrTheOwnDamage) {
    receive(SC_REGION_PLAYER_HURTRANK{.total = 1000, .list = {{.player_id = 1001, .hurt = 125}}});
    receive(SC_REGION_ADD_MONS{.list = {marker(1, 11)}});
    receive(SC_BOSS_HP{.hp = 40, .max_hp = 100});
    DupExtraterritorialBossController::get().removeDupTraceView();
    EXPECT_TRUE(boss().getPersonHurtRankDataList().empty());
    EXPECT_TRUE(boss().getBossPositionDataList().empty());
    EXPECT_EQ(boss().getFinalBossCurrentHp(), 40);
    // The own share outlives the emptied ranking, so it cannot be worked out from that list.
    EXPECT_EQ(boss().getMyHurtPercent(), "12.5");
    game().doBackLogin();
    EXPECT_EQ(boss().getFinalBossCurrentHp(), 0);
}

TEST_F(DupFieldTest, TicketsArePricedByHowManyWereBoughtUntilNoneAreLeft) {
    DupFieldDungeons& field = DupFieldDungeons::get();
    EXPECT_EQ(field.getRegionTicketPrice(9002)->cost, 40) << "none bought: the first price";
    // One ticket bought moves the price from the first step, 40, to the second, 80.
    receive(SC_DUP_REGION_PANEL{.pass_list = {9001}, .ticket_list = {{.dup_id = 9002, .times = 1}}});
    EXPECT_EQ(field.getRegionTicketPrice(9002)->cost, 80);
    EXPECT_TRUE(field.isRegionPass(9001));
    EXPECT_FALSE(field.isRegionPass(9002));

    // Two bought uses up the price steps, so the purchase ends in a notice and sends nothing.
    receive(SC_DUP_REGION_PANEL{.ticket_list = {{.dup_id = 9002, .times = 2}}});
    field.buyRegionTicket(9002);
    EXPECT_TRUE(showsText("购买次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_REGION_BUY>().empty());
}

// A second purchase before the first is answered would be asked at the first's price and charged the next one.
TEST_F(DupFieldTest, ATicketPurchaseInFlightOffersNoSecondUntilThePricesArrive) {
    DupFieldDungeons& field = DupFieldDungeons::get();
    // Enough for every price here, so a missing request cannot be put down to missing gold.
    MainPlayData::get().gold = 1000;
    for (int press = 0; press < 2; ++press) {
        field.buyRegionTicket(9001);
        // The second press should find no dialog to confirm. If one did open, this click would
        // send a second request and the count below would show it.
        if (isOpen<TipDialogView>()) click("btn_sure");
    }
    EXPECT_EQ(sent<CS_DUP_REGION_BUY>().size(), 1U);
    receive(SC_DUP_REGION_PANEL{.ticket_list = {{.dup_id = 9001, .times = 1}}});
    field.buyRegionTicket(9001);
    EXPECT_TRUE(showsText("40")) << "the next price, once the first purchase is counted";
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_REGION_BUY>().size(), 2U);

    // A field boss's ticket the same way.
    constexpr int FIELD_BOSS = 10001;
    Owner window;
    FieldBossPurchase::buy(window, FIELD_BOSS, text::NoPurchasesLeft);
    click("btn_sure");
    // No panel message came after the first purchase, so this one is still waiting for its answer.
    FieldBossPurchase::buy(window, FIELD_BOSS, text::NoPurchasesLeft);
    EXPECT_FALSE(isOpen<TipDialogView>()) << "no question at the first price";
    // Two region tickets from above and one field boss ticket.
    EXPECT_EQ(sent<CS_DUP_REGION_BUY>().size(), 3U);
}

}  // namespace DupFieldDungeonsTests
