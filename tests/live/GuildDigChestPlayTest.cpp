/*
 * Plays the digging of guild chests against the development server, from both sides of a call for
 * help. One test has the player dig, ask for help, get it from a bot and collect the chest; the
 * other has a RawPlayer dig and ask, and the player help. Both join the guild first and then call
 * openDigging, which returns once the player's box data has come and a dig is allowed. After that
 * they click and wait on GuildModel for the outcome.
 */
#include "core/utils/Lang.h"
#include "devserver/topics/guild/GuildDigs.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"
#include "zelgame/guild/view/dig/GuildDigChestView.h"

namespace {

using namespace std::chrono_literals;

class GuildDigChestPlay : public AgainstServer {
protected:
    GuildDigChestPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    GuildModel& model() { return GuildController::getModel(); }
    // Reads through an optional, so it may be called only once guildPlayerBox has arrived;
    // openDigging waits for that.
    const GuildPlayerBoxInfo& box() { return model().guildPlayerBox->info; }
    void openDigging() {
        gm("clockto 12 0");
        GuildController::get().openEnter();
        advance(0.5s);
        click("btn_guilddig");
        advanceUntil([] { return game().ui().isOpened<GuildDigChestView>(); });
        // The has_value check must come first, as box() would otherwise read an empty optional.
        advanceUntil([this] { return model().guildPlayerBox.has_value() && box().can_open == 1; });
    }
};

TEST_F(GuildDigChestPlay, AMemberRaisesDigsAsksForHelpThatABotGivesAndCollects) {
    gm("level 30");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    openDigging();
    EXPECT_EQ(box().left_free_refresh_times, dev::GuildDigs::FREE_REFRESHES);
    click("wtBetterQuality");
    advanceUntil([this] { return box().left_free_refresh_times == dev::GuildDigs::FREE_REFRESHES - 1; });

    // Cleared before the dig, as the test goes straight from the click to waiting for the chest
    // and answers no prompt between.
    model().getBoxTips = false;
    click("wtLeftBottom/btnGetChest");
    advanceUntil([this] { return model().getMyGuildBoxList().size() == 1; });
    EXPECT_EQ(box().box_times, 1);
    EXPECT_GT(box().next_open_time, 0) << "the dig cools down";
    advance(0.3s);  // the tapped buttons' bounce settles
    inspect<GuildDigChestView>("dug");

    click("lvChests/0/btnGetHelp");
    advanceUntil([this] { return model().serverTime > 0; });
    // No RawPlayer joins in this test, so the help has to come from one of the fixture's two bots.
    advanceUntil([this] { return model().getMyGuildBoxList().front().hasBeenHelped; });
    EXPECT_TRUE(isVisible("lvChests/0/wtHelper")) << "a bot mate answered the call";
    click("lvChests/0/wtHelper");
    advanceUntil([] { return game().ui().isOpened("FriendOperationView"); });
    EXPECT_TRUE(showsText(model().getMyGuildBoxList().front().record.helper_name)) << "the helper's menu";
    game().ui().close("FriendOperationView");

    // Makes the chest ready at once, where the test would otherwise have to wait out its time.
    gm("digready");
    advanceUntil([this] { return isVisible("lvChests/0/btnGetChest"); });
    click("lvChests/0/btnGetChest");
    advanceUntil([this] { return model().getMyGuildBoxList().front().record.award_state == 2; });
    EXPECT_EQ(textOf("lvChests/0/receiveHint"), lang(text::Claimed));
}

TEST_F(GuildDigChestPlay, AMemberHelpsAMatesChestOnceAndSeesItInTheHistory) {
    RawPlayer mate(server, "挖宝帮友");
    mate.gm("guildjoin 1 5");
    gm("level 30");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    openDigging();

    mate.send(CS_GUILD_OPEN_BOX{});
    advance(0.5s);
    const auto records = mate.received<SC_PLAYER_BOX>();
    // Both lists are checked before back() and front() are used on them, which is undefined on an
    // empty list.
    ASSERT_FALSE(records.empty());
    ASSERT_FALSE(records.back().box_list.empty());
    // The call names the chest by the id the server gave it, hence the wait for the mate's own box
    // record first.
    mate.send(CS_INVITE_HELP_BOX{.box_id = records.back().box_list.front().box_id});
    click("btnGotoHelp");
    advanceUntil([this] { return !model().HelpingBoxList.empty(); });
    inspect<GuildDigChestPopupView>("help-live");
    click("pgvHelpingList/0/btnHelp");
    // The mate's chest was the one on offer, so the list empties once it is helped and it can't be
    // helped twice.
    advanceUntil([this] { return model().HelpingBoxList.empty(); });
    advanceUntil([this] { return box().left_help_times == dev::GuildDigs::HELPS_A_DAY - 1; });
    EXPECT_EQ(box().can_help, 0) << "helping cools down";

    // The history is shown by the same popup class, so the help list is closed before
    // btnHelpedList opens it anew.
    close<GuildDigChestPopupView>();
    click("btnHelpedList");
    advanceUntil([this] { return !model().HelpedBoxList.empty(); });
    EXPECT_EQ(model().HelpedBoxList.front().owner_name, mate.name());
    // The help's 协助成功 has passed: it would stand over the record's rows.
    letMessagesPass();
    inspect<GuildDigChestPopupView>("helped-live");
}

}  // namespace
