/*
 * Drives the guild's warehouse windows the way a player and the server would. Messages go in
 * through receive, step lets the open window take them up, and the checks read widgets by their
 * path or look at the requests sent. Rank and contribution come from the player and member
 * messages, so a test delivers these before it opens the window whose buttons depend on them.
 * Tests that raise a passing message let it go before they inspect the window.
 */
#include <algorithm>
#include <array>
#include <functional>

#include <fmt/core.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/warehouse/WarehouseRules.h"
#include "zelgame/guild/view/warehouse/GuildWareHouse.h"
#include "zelgame/guild/view/warehouse/WarehouseApplyViews.h"
#include "zelgame/guild/view/warehouse/WarehouseLogView.h"

namespace {

constexpr int BOOK = 2060001;
constexpr int STONE = 2030001;
constexpr int PET_EQUIPMENT = 10010004;
constexpr int AWAKENING_FEATHER = 12010001;
constexpr int PET_CARD = 11010101;

// Builds a warehouse record that is bound and, unless told otherwise, of colour 2. Application and
// log records need just the award part, so they pass id 0 and take .award from the result.
GuildWarehouseRecord entry(std::int64_t id, int tid, std::int64_t count, int color = 2) {
    return {.id = id, .award = {.tid = tid, .num = count, .bind = 1, .color = color}};
}

class GuildWarehouseWindow : public GuildTest {
protected:
    // Opens the window first and then answers it with a single page of items, so the list arrives
    // while the window is already showing. The rank must be set before this call.
    void openWith(std::vector<GuildWarehouseRecord> items) {
        open<GuildWareHouse>();
        // Members in braces are initialised in order, so items.empty() is read before the list is
        // moved away. An empty warehouse answers with page 0.
        receive(SC_GUILD_WAREHOUSE{.page = items.empty() ? 0 : 1, .max_page = 1, .list = std::move(items)});
        step();
    }
};

TEST_F(GuildWarehouseWindow, AnEmptyWarehouseShowsItsMarkAndNoWayOut) {
    join(1, 3, SELF);
    openWith({});
    // The request for page 1 comes from opening the window, as the test itself sends none.
    EXPECT_EQ(lastSent<CS_GUILD_WAREHOUSE>().page, 1);
    EXPECT_TRUE(isVisible("wtEmpty"));
    EXPECT_FALSE(isVisible("manager/btn_use"));
    // Cells count from 0, so cell 34 is the thirty-fifth. The grid is filled up with blank cells
    // even when there is no item.
    EXPECT_TRUE(isVisible("gd_bag/34")) << "at least 35 cells";
}

TEST_F(GuildWarehouseWindow, ItemsGoBySortThenTheHigherQualityAndTheFirstIsChosen) {
    join(1, 3, SELF);
    // The stone is sent second and is the only entry with a count of 5, so that number in the
    // detail pane shows both that it was moved to the front and that it was chosen.
    openWith({entry(1, BOOK, 1, 2), entry(2, STONE, 5), entry(3, BOOK, 1, 4)});
    inspect<GuildWareHouse>("officer");
    EXPECT_EQ(textOf("detail/topView/Label_amount_num"), "5") << "the stone sorts first and is chosen";
    click("gd_bag/1");
    EXPECT_TRUE(isVisible("gd_bag/1/select1"));
    EXPECT_FALSE(isVisible("gd_bag/0/select1"));
}

TEST_F(GuildWarehouseWindow, TheDetailPaneTakesTheLayoutOfTheChosenItemsType) {
    join(1, 3, SELF);
    // The state names the inspected picture and any failure, while page is the state expected of
    // the detail pane's container. Pet equipment and the awakening feather share page 1.
    struct Case {
        int tid;
        std::string state;
        int page;
    };
    constexpr std::int64_t CHOSEN = 1;
    for (const Case& one : {Case{STONE, "plain", 0}, Case{PET_EQUIPMENT, "pet-equipment", 1},
                            Case{AWAKENING_FEATHER, "awakening", 1}, Case{PET_CARD, "pet-card", 2}}) {
        // The item stands among the others that a guild's warehouse holds, and is chosen.
        openWith({entry(CHOSEN, one.tid, 1, 4), entry(2, BOOK, 3), entry(3, BOOK, 1, 4), entry(4, STONE, 12),
                  entry(5, PET_EQUIPMENT, 1, 3), entry(6, PET_CARD, 1, 3), entry(7, AWAKENING_FEATHER, 2, 3)});
        // The grid shows the items sorted, not in the order sent. The test runs the same sorting
        // over the model's list to learn which cell holds the item.
        const auto order = WarehouseRules::sortedEntries(model().guildWareHouseList);
        // The search goes by id, because the other entries include a second one of the same kind
        // for each case.
        const auto chosen =
            std::ranges::find(order, CHOSEN, [](const GuildWarehouseEntry& each) { return each.record.id; });
        click(fmt::format("gd_bag/{}", chosen - order.begin()));
        EXPECT_EQ(widget<zel::StateContainer>("detail/scListState").getState(), one.page) << one.state;
        EXPECT_FALSE(showsText(lang(text::RefineAttributesTitle))) << "no record carries a refine attribute";
        inspect<GuildWareHouse>("detail-" + one.state);
    }
}

// A stack of experience says how much its entry holds, as the warehouse counts it.
TEST_F(GuildWarehouseWindow, ACountedItemsDescriptionNamesTheEntrysCount) {
    constexpr int EXPERIENCE = 10006;
    join(1, 3, SELF);
    openWith({entry(1, EXPERIENCE, 5)});
    // The 5 in the sentence is the entry's own count.
    EXPECT_EQ(textOf("detail/rich_detail"), "可获得5点角色经验。");
}

TEST_F(GuildWarehouseWindow, WithoutTheOwnRecordAMemberSeesTheHintAndNoApplyButton) {
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    // The list names m1 alone, so the player's own rank and contribution are not to be found in
    // it.
    receive(SC_GUILD_MMEBER_LIST{.members = {member("m1", 1)}});
    openWith({entry(1, BOOK, 2)});
    EXPECT_FALSE(isVisible("manager/btn_use")) << "a rank still unknown is no officer's";
    EXPECT_TRUE(isVisible("labCantApply"));
    EXPECT_FALSE(isVisible("member/btn_use"));
}

TEST_F(GuildWarehouseWindow, AMemberAppliesWithEnoughContributionAndAReason) {
    join(5, 3);
    // Short of contribution, he has never applied: his day's applications wait untouched.
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5, .warehouse_apply_times = 2});
    // 999 is one short of the 1000 the hint names. The same member is sent with exactly 1000
    // further down, which is enough, so the limit itself counts as reached.
    receive(SC_GUILD_MMEBER_LIST{.members = {member(SELF, 5, 1, 999), member("m1", 1)}});
    openWith({entry(7, BOOK, 3)});
    EXPECT_TRUE(isVisible("labCantApply")) << "just below the contribution needed";
    EXPECT_EQ(textOf("labCantApply"), "帮派贡献达到1000才能申请") << "the hint names what is needed";
    EXPECT_EQ(textOf("member/labApplyTimes"), "今日剩余申请次数：2");
    inspect<GuildWareHouse>("member-short-of-contribution");
    // Another day, with the contribution reached, the day's applications are spent.
    close<GuildWareHouse>();
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5, .warehouse_apply_times = 0});
    receive(SC_GUILD_MMEBER_LIST{.members = {member(SELF, 5, 1, 1000), member("m1", 1)}});
    openWith({entry(7, BOOK, 3)});
    EXPECT_FALSE(isVisible("labCantApply"));
    // The model is checked before the label, so a wrong label after this point is the window's
    // doing and not the message's.
    ASSERT_EQ(model().wareHouseApplyTimes, 0);
    EXPECT_EQ(textOf("member/labApplyTimes"), "今日剩余申请次数：0");
    // Grey is a look here and does not switch the button off: the tap below still reaches it and
    // brings up the reason instead of the apply window.
    EXPECT_TRUE(widget("member/btn_use").isGrayEnabled()) << "no applications left today";
    inspect<GuildWareHouse>("member-no-application-left");
    click("member/btn_use");
    EXPECT_FALSE(isOpen<GuildWareHouseApply>());
    EXPECT_TRUE(showsText("今日申请次数已用完")) << "a tap on the greyed button says why";

    // A new day gives the member his applications again.
    close<GuildWareHouse>();
    // Takes away the refusal that the tap on the grey button raised, which could otherwise still
    // stand on the screen while the apply window is inspected.
    game().ui().close("TipView");
    // No new member list is sent: the contribution of 1000 from the last one still holds.
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5, .warehouse_apply_times = 2});
    openWith({entry(7, BOOK, 3)});
    EXPECT_FALSE(widget("member/btn_use").isGrayEnabled());
    click("member/btn_use");
    // The count starts at 1, so one tap makes it 2 of the 3 held.
    click("btn_add");
    type("txt_reason", "打造装备");
    inspect<GuildWareHouseApply>();
    click("btn_sure");
    const auto apply = lastSent<CS_GUILD_WAREHOUSE_APPLY>();
    // The request names the warehouse entry, 7, and not the kind of item.
    EXPECT_EQ(apply.id, 7);
    EXPECT_EQ(apply.num, 2);
    EXPECT_EQ(apply.reason, "打造装备");
}

TEST_F(GuildWarehouseWindow, TheAllocationToAFullGuildScrollsOnWholeRows) {
    join(1, 3, SELF);
    // Thirty members of the longest names and contributions of seven digits.
    SC_GUILD_MMEBER_LIST members{.members = {member(SELF, 1, 1, 5000)}};
    for (int at = 1; at < 30; ++at) {
        // Contributions fall by 40,000 from one member to the next, from 1,194,567 down to 74,567,
        // so no two are alike. The first two have rank 3, the others rank 5.
        GuildMemberRecord one = member("w" + std::to_string(at), at < 3 ? 3 : 5, 1, 1'234'567 - at * 40'000);
        one.player_name = LongNames::player(static_cast<std::size_t>(at));
        members.members.push_back(one);
    }
    receive(members);
    openWith({entry(1, STONE, 999), entry(2, BOOK, 9)});
    click("manager/btn_use");
    inspectThroughList<GuildWareHouse>("memberList", "allocation to many");
    // Allotting the next item opens the members' list at its first row, wherever the last allotment left it.
    auto& list = widget<zel::PagedGridView>("memberList");
    // The list must really have been left scrolled down by the inspection. Otherwise the last
    // check would find it at its first row without anything having moved it there.
    ASSERT_GT(list.getBeginIndex(), 0);
    click("btn_cancel");
    click("gd_bag/1");
    click("manager/btn_use");
    EXPECT_EQ(list.getBeginIndex(), 0);
}

TEST_F(GuildWarehouseWindow, TheAllocationKeepsItsEntryWhenAPageArrivesMeanwhile) {
    join(1, 3, SELF);
    receive(
        SC_GUILD_MMEBER_LIST{.members = {member(SELF, 1, 1, 5000), member("p2", 5, 1, 3000), member("p3", 5, 1, 10)}});
    openWith({entry(1, STONE, 2), entry(2, BOOK, 9)});
    click("manager/btn_use");
    EXPECT_FALSE(isVisible("manager/btn_use"));
    click("memberList/1/wtChooseHook");
    click("memberList/1/btn_add");
    // Choosing the row gives it 1 and the first tap makes it 2, all the stones there are. This
    // second tap is the one refused.
    click("memberList/1/btn_add");
    EXPECT_EQ(textOf("memberList/1/label_count"), "2") << "no more than the stones held";
    EXPECT_TRUE(showsText("分配数量已达上限"));
    // The refusal has to be gone before the window is inspected.
    letMessagesPass();
    inspect<GuildWareHouse>("allocation");
    // Its title stands on the ribbon that every popup's title stands on.
    EXPECT_EQ(findWidget("distribution/distributionTitle")->getBackground(), "title_bar.png");
    EXPECT_EQ(textOf("distribution/distributionTitle"), "分配物品");
    // The new page no longer holds entry 1, the stone being allotted, and puts other items in its
    // place. The allocation must go on with the entry it was opened for and not with whatever now
    // stands in that cell.
    receive(SC_GUILD_WAREHOUSE{.page = 1, .max_page = 1, .list = {entry(2, BOOK, 9), entry(3, BOOK, 1, 4)}});
    step();
    click("btn_sure");
    // The new variable hides the fixture's method of the same name already in its own initialiser,
    // so the call has to go through this.
    const auto sent = this->sent<CS_GUILD_WAREHOUSE_ASSIGN>();
    ASSERT_EQ(sent.size(), 1U) << "only the member with 3000 contribution is offered, and chosen";
    EXPECT_EQ(sent[0].id, 1);
    EXPECT_EQ(sent[0].num, 2);
    EXPECT_EQ(sent[0].player_id, "p2");
    // Confirming leaves the allocation, and the button that was hidden while it was open is back.
    EXPECT_TRUE(isVisible("manager/btn_use"));
}

TEST_F(GuildWarehouseWindow, AnsweredApplicationsSetTheCountAndTheListsRedraw) {
    join(5, 3);
    open<GuildWareHouse>();
    // The answer to an application carries the number of applications left, and the label follows
    // it without a new player message.
    receive(SC_GUILD_WAREHOUSE_APPLY{.code = 0, .times = 2});
    step();
    EXPECT_EQ(textOf("labApplyTimes"), lang(text::WarehouseApplicationsLeft, 2));
    close<GuildWareHouse>();
    open<GuildMyWareHouseApply>();
    EXPECT_TRUE(isVisible("wtEmpty"));
    receive(SC_GUILD_WAREHOUSE_APPLY_PLAYER{
        .list = {{.time = now(), .state = 2, .item_list = {.award = entry(0, BOOK, 1).award}}}});
    step();
    EXPECT_TRUE(isVisible("pgv_applys/0/imgRefuse"));
    EXPECT_FALSE(isVisible("pgv_applys/0/imgAgree"));
    EXPECT_FALSE(isVisible("pgv_applys/0/imgWait"));
    // States 0, 1 and 2 are shown as waiting, agreed and refused, as the badges looked up below
    // tell.
    const auto application = [this](int state) {
        return GuildWarehouseMyApplyRecord{
            .time = now(), .state = state, .item_list = {.award = entry(0, BOOK, 1).award}};
    };
    // The new list takes the place of the first one: row 0 was refused before and is now waiting.
    receive(SC_GUILD_WAREHOUSE_APPLY_PLAYER{.list = {application(0), application(1), application(2)}});
    // The application's 申请已提交 has passed by the time the answers are read.
    letMessagesPass();
    for (const char* badge : {"pgv_applys/0/imgWait", "pgv_applys/1/imgAgree", "pgv_applys/2/imgRefuse"}) {
        EXPECT_GE(contrastOf(badge), READABLE_CONTRAST) << badge << ": on its own face";
    }
    inspect<GuildMyWareHouseApply>("answers");
}

TEST_F(GuildWarehouseWindow, OfficersAnswerOneOrAllAndAnEmptyListRefusesBoth) {
    join(1, 3, SELF);
    open<GuildWareHouseApplyList>();
    click("btn_agreeAll");
    // With nothing to answer, the button sends no request at all.
    EXPECT_TRUE(sent<CS_GUILD_WAREHOUSE_APPLY_AGREE>().empty());
    receive(SC_GUILD_WAREHOUSE_APPLY_LIST{
        .list = {{.apply_id = 5, .name = "林清瑶", .item_list = {.award = entry(0, BOOK, 1).award}},
                 {.apply_id = 6, .name = "墨白", .reason = "升级", .item_list = {.award = entry(0, STONE, 3).award}}}});
    step();
    // An application sent without a reason reads 无 and does not leave the line blank.
    EXPECT_EQ(textOf("pgv_applyList/0/labReason"), "无");
    // The empty list's refusal has passed: it would say there is nothing to answer beside two applications.
    letMessagesPass();
    inspect<GuildWareHouseApplyList>();
    click("pgv_applyList/1/btn_refuse");
    EXPECT_EQ(lastSent<CS_GUILD_WAREHOUSE_APPLY_REFUSE>().apply_id, 6);
    click("btn_agreeAll");
    // One request answers both applications, with apply_id 0 in place of a single one's id. The
    // count of 1 also confirms that the first tap, on the empty list, sent nothing.
    ASSERT_EQ(sent<CS_GUILD_WAREHOUSE_APPLY_AGREE>().size(), 1U);
    EXPECT_EQ(lastSent<CS_GUILD_WAREHOUSE_APPLY_AGREE>().apply_id, 0);
}

// Items whose names are among the longest the warehouse holds, each in a count it comes in: the pills and shards in
// the longest count a row shows, a title and a dress one at a time.
struct Goods {
    int tid;
    int count;
};
constexpr std::array LONG_NAMED{Goods{1050001, 9999}, Goods{2010004, 1},  Goods{25010010, 1},
                                Goods{21011001, 1},   Goods{35030003, 1}, Goods{2230001, 9999}};

// Goes round the six goods, so any index will do: index 6 gives the first one again, and twelve
// applications show each of them twice.
GuildAwardRecord longNamed(std::size_t index, int color) {
    const Goods& goods = LONG_NAMED.at(index % LONG_NAMED.size());
    return entry(0, goods.tid, goods.count, color).award;
}

TEST_F(GuildWarehouseWindow, LongListsOfApplicationsScrollOnWholeRowsUnderTheirHeads) {
    join(1, 3, SELF);
    constexpr int APPLICATIONS = 12;
    SC_GUILD_WAREHOUSE_APPLY_LIST waiting;
    SC_GUILD_WAREHOUSE_APPLY_PLAYER own;
    for (int at = 0; at < APPLICATIONS; ++at) {
        const auto index = static_cast<std::size_t>(at);
        // Colours run from 2 to 5 and start over, so the long names are seen in four colours.
        const GuildAwardRecord award = longNamed(index, 2 + at % 4);
        // Reasons up to the twenty characters an application may give.
        waiting.list.push_back({.apply_id = 100 + at,
                                .name = LongNames::player(index),
                                .reason = at % 2 ? "为冲击帮派战力榜前三申请此物，望批准谢谢" : "",
                                .item_list = {.award = award}});
        // Each application lies a day further back than the one before, and the three states take
        // turns.
        own.list.push_back({.time = now() - at * 86'400, .state = at % 3, .item_list = {.award = award}});
    }
    // Both lists arrive while neither window is open, so each window has to show what was received
    // before it.
    receive(waiting);
    receive(own);
    // A window is opened by its type, which differs from case to case and so is wrapped in a
    // function. Inspecting and closing take its name.
    struct Case {
        std::function<void()> open;
        const char* list;
        const char* view;
    };
    const Case cases[] = {
        {[this] { open<GuildWareHouseApplyList>(); }, "pgv_applyList", "GuildWareHouseApplyList"},
        {[this] { open<GuildMyWareHouseApply>(); }, "pgv_applys", "GuildMyWareHouseApply"},
    };
    for (const Case& c : cases) {
        c.open();
        step();
        inspectThroughList(c.view, c.list, "many");
        // The window is closed before the next one opens, so that each is inspected alone.
        game().ui().close(c.view);
        step();
    }
}

TEST_F(GuildWarehouseWindow, ALongLogOfHandedOutItemsScrollsByDays) {
    join(1, 3, SELF);
    open<GuildWareHouseLogView>();
    SC_GUILD_WAREHOUSE_ASSIGN_LIST log;
    constexpr int DAYS = 3, LINES_A_DAY = 7;
    // Counts down, so the message lists the oldest day first and today last.
    for (int day = DAYS - 1; day >= 0; --day) {
        const Time::Date date = Time::toDate(now() - day * 86'400);
        GuildWarehouseLogDay entries{.year = date.year, .month = date.month, .day = date.day};
        for (int line = 0; line < LINES_A_DAY; ++line) {
            // Numbers the lines from 0 to 20 across all days, so names and goods go on changing
            // from one day to the next.
            const auto index = static_cast<std::size_t>(day * LINES_A_DAY + line);
            // The first line of each day belongs to the player himself, the others to strangers
            // with long names.
            entries.assign_item_list.push_back({.player_id = line == 0 ? SELF : std::to_string(400 + index),
                                                .player_name = line == 0 ? memberName(SELF) : LongNames::player(index),
                                                .time = now() - day * 86'400 - line * 1'800,
                                                .award_list = {longNamed(index, 2 + line % 4)}});
        }
        log.list.push_back(std::move(entries));
    }
    // Three days of 7 make 21 lines, more than the fourteen that WarehouseLog::Batches hands out
    // at a time.
    receive(log);
    step();
    auto& list = widget<zel::ListView>("lvLog");
    EXPECT_GT(list.getScrollLimit(), 0) << "more lines than fit";
    EXPECT_TRUE(RowLook::showsOnlyWholeLines(list)) << "no line is cut at the foot";
    inspect<GuildWareHouseLogView>("many");
    // The step after the jump lets the list settle at its new place before its lines are measured.
    list.jumpToBottom();
    step();
    EXPECT_TRUE(RowLook::showsOnlyWholeLines(list)) << "nor at the head";
    inspect<GuildWareHouseLogView>("many-end");
}

}  // namespace
