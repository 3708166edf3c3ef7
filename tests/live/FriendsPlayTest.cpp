/*
 * Plays friends, mail, flowers and private chat through a game client against a development server
 * whose records the tests can also read, and in places edit, directly. A test asks through a
 * controller, a raw message or a click, then runs the clock with advanceUntil until the client's
 * model shows the answer, and then checks models, widgets or server records. Bots answer by
 * themselves, while a RawPlayer is a second player whose replies the test sends by hand, so it
 * decides when they come. Order matters throughout: a record or list is read after the wait that
 * fills it, and ids are copied out before a later message can change the list they came from.
 */
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/friend/view/ReceiveGift.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/mail/model/vo/MailVo.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/MessageRows.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamInviteUI.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

using namespace std::chrono_literals;

namespace {

class FriendsPlay : public AgainstServer {
protected:
    FriendsPlay() : AgainstServer(Link::Memory, {.bots = 3}) {}

    // Returns the live model by reference, so a predicate that calls it on each turn of a wait
    // sees what the latest messages have left there.
    static FriendModel& friends() { return FriendController::getModel(); }
    static MailModel& mails() { return MailController::getModel(); }

    // Asks the server for recommended players and takes the first. The wait has to come before
    // front(), which needs a list that is not empty. The id is returned as a copy, so it stays
    // good when a later recommendation replaces the list.
    std::string aBot() {
        FriendController::get().reqRecommendFriend(1);
        advanceUntil([] { return !friends().recommendList().empty(); });
        return friends().recommendList().front().playerId;
    }
};

TEST_F(FriendsPlay, ABotAcceptsARequestAndAnswersAPrivateLineByItself) {
    gm("level 30");
    const std::string bot = aBot();
    FriendController::get().reqAddFriend(bot, "bot");
    advanceUntil([&] { return friends().isMyFriend(bot); });

    FriendController::get().reqAddRecent(bot);
    SocialityController::get().doSendMsg(ChannelType::PRIVATE, 0, "你好", 0, {}, bot);
    // A conversation that merely exists does not end the wait: find() may give nothing yet, and
    // what is looked for is a line marked isSystem. Lines without that mark do not count as the
    // answer.
    advanceUntil([&] {
        const auto chat = SocialityController::getModel().privateChats().find(bot);
        return chat && std::ranges::any_of(chat->messages, [](const ChatVo& line) { return line.isSystem; });
    });

    sendNetMsg(CS_ADD_BLACK{.player_id = bot});
    // Blacklisting has two effects, and both must arrive: the bot is on the blacklist and is no
    // longer a friend. Taking it off again is awaited for the blacklist alone; the friendship is
    // not expected back.
    advanceUntil([&] { return friends().isInBlackList(bot) && !friends().isMyFriend(bot); });
    sendNetMsg(CS_DEL_BLACK{.player_id = bot});
    advanceUntil([&] { return !friends().isInBlackList(bot); });
}

TEST_F(FriendsPlay, ABotOfAGuildShowsItsGuildOnTheFriendList) {
    gm("level 300");
    gm("guildmaster");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    const auto& bots = server.topic<dev::Bots>().all();
    // The list holds weak references, so each one is tested before get() is used on it. A bot that
    // already has a guild is passed over, because the invitation below is meant for one that can
    // still join.
    const auto free = std::ranges::find_if(bots, [this](const Weak<dev::Actor>& one) {
        return one && !server.topic<dev::Guilds>().store().guildOf(one.get()->id);
    });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(free, bots.end()) << "a bot of no guild";
    const std::string bot = free->get()->id;
    // The bot joins the guild before it becomes a friend, so the friend entry has to carry the
    // guild's name from the moment it is made and not through a later change.
    GuildController::get().sendGuildInvite(bot);
    advanceUntil([&] { return static_cast<bool>(GuildController::getModel().getMemberInfoById(bot)); });
    FriendController::get().reqAddFriend(bot, "bot");
    advanceUntil([&] { return friends().isMyFriend(bot); });
    EXPECT_EQ(friends().getFriendVoByPlayerId(bot)->guildName, GuildController::getModel().getMyGuildName());
}

TEST_F(FriendsPlay, ABotOnTheFriendListsWearsTheVipLevelOfItsNamePlate) {
    FriendController::get().reqRecommendFriend(1);
    advanceUntil([] { return !friends().recommendList().empty(); });
    // The level is compared with the server's map record twice, here for the recommended players
    // and below for the friend entry, as the client keeps these in two different lists.
    for (const RecommendVo& player : friends().recommendList()) {
        const auto bot = server.topic<dev::World>().find(player.playerId);
        ASSERT_TRUE(bot);
        EXPECT_EQ(player.vip, bot->as<MapPlayerRecord>()->vip) << player.playerName;
    }
    const std::string bot = friends().recommendList().front().playerId;
    FriendController::get().reqAddFriend(bot, "bot");
    advanceUntil([&] { return friends().isMyFriend(bot); });
    EXPECT_EQ(friends().getFriendVoByPlayerId(bot)->vip,
              server.topic<dev::World>().find(bot)->as<MapPlayerRecord>()->vip);
}

TEST_F(FriendsPlay, ASecondPlayersPrivateLineLightsTheFriendButton) {
    RawPlayer other(server, "second");
    advance(1s);
    // Fixes the starting state: if the tag were already lit, the expectation at the end would hold
    // without any message having arrived.
    ASSERT_FALSE(isVisible("friends/friendTag"));
    other.send(CS_CHAT{.channel = 7, .content = "在吗", .target_id = MainPlayData::get().playerId});
    advanceUntil([] { return !SocialityController::getModel().getPrivateChatList().empty(); });
    EXPECT_TRUE(isVisible("friends/friendTag")) << "the HUD tells of the unread line";
}

TEST_F(FriendsPlay, AFriendsNewLevelAndGuildReachTheListWhileBothAreOnLine) {
    gm("level 30");
    RawPlayer other(server, "second");
    other.gm("level 30");
    advance(0.5s);
    // The handshake has three parts: the client applies, the other player's side receives the
    // application, and its reply with agree = 1 names the applicant, here the client's own player.
    // Waiting for the application first keeps the reply from arriving before there is anything to
    // accept.
    FriendController::get().reqAddFriend(other.id(), other.name());
    advanceUntil([&] { return !other.received<SC_ADD_FRIEND_APPLY>().empty(); });
    other.send(CS_ADD_FRIEND_REPLY{.player_id = MainPlayData::get().getPlayerId(), .agree = 1});
    advanceUntil([&] { return friends().isMyFriend(other.id()); });

    other.gm("level 60");
    // The entry is looked up anew on each turn, so the wait follows the list even if an update
    // puts a new entry in place of the old one. The level was 30 when the friendship was made, so
    // 60 can come only from a later change.
    advanceUntil([&] { return friends().getFriendVoByPlayerId(other.id())->getLevel() == 60; });
    other.gm("guildjoin 1 5");
    advanceUntil([&] { return !friends().getFriendVoByPlayerId(other.id())->guildName.empty(); });
    FriendController::get().openEnter();
    advanceUntil([this] { return isOpen<FriendView>(); });
    click("titleFriend");
    const std::string row = fmt::format("lvFriend/friend{}/", other.id());
    // The row is addressed by the friend's id and not by its position, and it must be visible
    // before its text is read.
    advanceUntil([&] { return isVisible(row + "name"); });
    EXPECT_EQ(textOf(row + "name"), other.name());
    advance(3s);  // the notices of the request fade
    inspect<FriendView>("live friend");
    close<FriendView>();

    // Invited from the friends' page, he joins: a second later his row, which counted down, is gone.
    TeamController::get().reqCreateTeam(1);
    advanceUntil([] { return TeamController::getModel().isHasTeam(); });
    TeamController::get().openTeamInviteUI();
    // One friend means one row, which is why row 0 can be clicked next without checking whose it
    // is.
    advanceUntil([&] { return isOpen<TeamInviteUI>() && widget<zel::PagedGridView>("lvInvite").getItemCount() == 1; });
    click("lvInvite/0/btn_invite");
    advanceUntil([&] { return !other.received<SC_TEAM_INVITE>().empty(); });
    other.send(CS_TEAM_AGREE_INVITE{.inviter_id = MainPlayData::get().getPlayerId()});
    advanceUntil([] { return TeamController::getModel().getTeamMemberNum() == 2; });
    // The team's member count and the friend entry's team mark are two separate pieces of client
    // state. The invitation list is judged after both have changed.
    advanceUntil([&] { return friends().getFriendVoByPlayerId(other.id())->hasTeam(); });
    // Half a second longer than the row's countdown of one second, so the row has had time to go.
    advance(1.5s);
    EXPECT_EQ(widget<zel::PagedGridView>("lvInvite").getItemCount(), 0) << "a member of the team is no one to invite";
}

// The team's invitation page, opened with no friend yet, offers to make one: the friend made while it stays open is
// listed there at once, to be invited.
TEST_F(FriendsPlay, AFriendMadeWhileTheTeamsInvitationPageIsOpenIsListedThere) {
    gm("level 30");
    RawPlayer other(server, "second");
    advance(0.5s);
    TeamController::get().reqCreateTeam(1);
    advanceUntil([] { return TeamController::getModel().isHasTeam(); });
    TeamController::get().openTeamInviteUI();
    // With no friend yet, the page shows the button for finding some; its disappearance below is
    // the other half of the proof that the page refreshed.
    advanceUntil([this] { return isOpen<TeamInviteUI>() && isVisible("btnGetFriends"); });

    FriendController::get().reqAddFriend(other.id(), other.name());
    advanceUntil([&] { return !other.received<SC_ADD_FRIEND_APPLY>().empty(); });
    other.send(CS_ADD_FRIEND_REPLY{.player_id = MainPlayData::get().getPlayerId(), .agree = 1});
    advanceUntil([&] { return friends().isMyFriend(other.id()); });
    advance(0.5s);
    // The page must still be the one opened before the friendship. A page opened afresh would read
    // the new friend anyway and prove nothing about an open one.
    ASSERT_TRUE(isOpen<TeamInviteUI>());
    EXPECT_EQ(widget<zel::PagedGridView>("lvInvite").getItemCount(), 1) << "the new friend's row";
    EXPECT_FALSE(isVisible("btnGetFriends"));
    click("lvInvite/0/btn_invite");
    advanceUntil([&] { return !other.received<SC_TEAM_INVITE>().empty(); });
}

TEST_F(FriendsPlay, TheWelcomeMailsAttachmentsReachTheBagOnceAndTheReadMailCanGo) {
    advance(3s);
    ASSERT_EQ(mails().getMailList().size(), 2U);
    const auto gift = std::ranges::find_if(mails().getMailList(), [](const MailVo& mail) { return mail.hasAward(); });
    ASSERT_NE(gift, mails().getMailList().end());
    const std::string id = gift->mailId;
    // Taken before the claims, so the check below measures the gain alone, whatever the character
    // started with.
    const std::int64_t potions = BagModel::get().getCntByItemTId(5050001);
    MailController::get().reqReadMail(id);
    // Two claims cover the same mail, one for all mails under the id 0 and one for this mail by
    // its own id, with no wait between them. The attachments may be paid once: five more potions,
    // not ten.
    MailController::get().reqReceiveMail("0");
    MailController::get().reqReceiveMail(id);
    advanceUntil([&] { return mails().getMailVoById(id)->hasGetedAward(); });
    // The mail already counts as claimed here; the extra half second lets a second payment show
    // itself in the bag if there were one.
    advance(0.5s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(5050001), potions + 5);
    EXPECT_EQ(mails().getUnReceiveNum(), 0);
    MailController::get().reqDelMail({id});
    advanceUntil([&] { return !mails().getMailVoById(id); });
    gm("mail 70 0");
    // Seventy mails are asked for and the list settles at sixty, so this wait also checks the
    // mailbox's limit.
    advanceUntil([] { return mails().getMailList().size() == 60; });
    // The page is parchment: a mail is written in its dark ink, as the game's own are, and names no light colour.
    for (const MailVo& mail : mails().getMailList())
        EXPECT_FALSE(mail.mailContent.find("color") != std::string::npos) << mail.mailTitle;
}

// What the mails give of one kind shows once, as one sum, on the card of all that was received.
TEST_F(FriendsPlay, ReceivingEveryMailShowsEachKindOnceWithItsSum) {
    advance(3s);
    // The welcome mails are already there, so the wait counts three on top of them instead of a
    // fixed total.
    const std::size_t before = mails().getMailList().size();
    gm("mail 3 1");  // copper: 1000, 2000 and 3000
    advanceUntil([&] { return mails().getMailList().size() == before + 3; });
    MailController::get().reqReceiveMail("0");
    advanceUntil([] { return game().ui().isOpened<GetItemView>(); });
    advance(1s);
    auto& cells = widget<zel::PagedGridView>("gridItems");
    // Cells are counted by name, because the same claim also takes whatever the earlier mails hold
    // and other kinds may stand on the card. Three copper mails that were not merged would give a
    // count of 3.
    int copperCells = 0;
    for (int cell = 0; cell < cells.getItemCount(); ++cell)
        copperCells += textOf(fmt::format("gridItems/{}/content/labName", cell)) == "铜钱" ? 1 : 0;
    EXPECT_EQ(copperCells, 1);
}

// A claim from the mailbox into a full bag is refused with its reason and leaves the mail as it was; once there is
// room, the same button takes what it holds.
TEST_F(FriendsPlay, AClaimIntoAFullBagKeepsTheMailUntilTheBagHasRoom) {
    constexpr int FILLING_SWORD = 26010004;  // one to a slot
    constexpr int POTION = 5050001;
    advanceUntil([] { return mails().getUnReceiveNum() == 1; });
    const auto gift = std::ranges::find_if(mails().getMailList(), [](const MailVo& mail) { return mail.hasAward(); });
    ASSERT_NE(gift, mails().getMailList().end());
    const std::string id = gift->mailId;
    const std::int64_t potions = BagModel::get().getCntByItemTId(POTION);
    // Counts the free slots from the server's own bag record. std::ssize keeps the subtraction
    // signed. As a sword fills a slot by itself, this many swords leave no slot free.
    const auto free = dev::Bag::CAPACITY - std::ssize(dev::Bag::items(*session().character));
    gm(fmt::format("item {} {}", FILLING_SWORD, free));
    // Waiting for exactly this number relies on the character holding no such sword beforehand.
    advanceUntil([&] { return BagModel::get().getCntByItemTId(FILLING_SWORD) == free; });

    FriendController::get().openEnter();
    advance(0.5s);
    click("tab2");
    advance(0.2s);
    click("mail" + id);
    click("btnReceive");
    advanceUntil([this] { return showsText("背包已满"); });
    // A refusal must leave no trace: the mail is still unclaimed, the counter still says 1, the
    // button is still offered and the potions have not changed.
    EXPECT_TRUE(mails().getMailVoById(id)->hasUnclaimedAward());
    EXPECT_EQ(mails().getUnReceiveNum(), 1);
    EXPECT_TRUE(isVisible("btnReceive"));
    EXPECT_EQ(BagModel::get().getCntByItemTId(POTION), potions);

    // Each of its items takes a place; its money none.
    const auto places = std::ranges::count_if(
        gift->itemList, [](const Shared<PropsVo>& item) { return item->itemTid != BagDefine::VirtualItem::Copper; });
    // Fewer places than items means that at least one attachment is copper, so the gift really
    // mixes money with things that need a slot.
    ASSERT_LT(places, std::ssize(gift->itemList));
    for (std::ptrdiff_t place = 0; place < places; ++place) {
        // Swords go one at a time, and the count is read anew for each. Waiting for it to fall
        // keeps the next lookup from finding the sword that is just being destroyed. With three
        // places needed, three swords go and exactly three slots open.
        const std::int64_t swords = BagModel::get().getCntByItemTId(FILLING_SWORD);
        BagController::get().reqBagDestroy(BagModel::get().getItemByTid(FILLING_SWORD)->itemId);
        advanceUntil([&] { return BagModel::get().getCntByItemTId(FILLING_SWORD) < swords; });
    }
    click("btnReceive");
    advanceUntil([&] { return mails().getMailVoById(id)->hasGetedAward(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(POTION), potions + 5);
    EXPECT_EQ(mails().getUnReceiveNum(), 0);
    // Gives the window a moment to exchange the claim button for the delete button after the model
    // has changed.
    advance(0.2s);
    EXPECT_TRUE(isVisible("btnDelete"));
    EXPECT_FALSE(isVisible("btnReceive"));
}

// In a full bag a mail's money is taken all the same; taking every mail takes what fits and says once that the bag
// holds no room for the rest, which waits in its mail.
TEST_F(FriendsPlay, AFullBagTakesAMailsMoneyAndTakingEveryMailLeavesOnlyWhatFindsNoRoom) {
    constexpr int FILLING_SWORD = 26010004;  // one to a slot
    advanceUntil([] { return mails().getUnReceiveNum() == 1; });
    const auto gift = std::ranges::find_if(mails().getMailList(), [](const MailVo& mail) { return mail.hasAward(); });
    ASSERT_NE(gift, mails().getMailList().end());
    const std::string welcome = gift->mailId;
    // The bag is filled before the copper mail is sent, so both unclaimed mails, the welcome gift
    // and the copper, meet a bag without a free slot.
    const auto free = dev::Bag::CAPACITY - std::ssize(dev::Bag::items(*session().character));
    gm(fmt::format("item {} {}", FILLING_SWORD, free));
    advanceUntil([&] { return BagModel::get().getCntByItemTId(FILLING_SWORD) == free; });
    gm("mail 1 1");  // copper alone: 1000
    advanceUntil([] { return mails().getUnReceiveNum() == 2; });
    const std::int64_t copper = MainPlayData::get().copper;

    MailController::get().reqReceiveMail("0");
    advanceUntil([this] { return showsText("背包已满"); });
    // The sum is exact on purpose. The welcome gift holds copper too, so a rise above 1000 would
    // mean that its money had been taken out while its items stayed behind.
    advanceUntil([&] { return MainPlayData::get().copper == copper + 1000; });
    EXPECT_EQ(mails().getUnReceiveNum(), 1);
    EXPECT_TRUE(mails().getMailVoById(welcome)->hasUnclaimedAward());
}

// A mail past its thirty days goes with its attachments, even to a client that has not asked for the list since.
TEST_F(FriendsPlay, AMailPastItsDaysGivesNothingToAClaim) {
    RawPlayer late(server, "late");
    advance(0.5s);
    // This is the server's own record for the late player, held by reference, so the last check
    // sees the mail removed. The local name hides the fixture's mails(), which would read the
    // client's model instead.
    const auto& mails = late.character().kept<SC_MAIL_LIST>().mails;
    const auto gift = std::ranges::find_if(mails, [](const MailRecord& mail) { return !mail.attach_list.empty(); });
    ASSERT_NE(gift, mails.end());
    // Copied because the iterator may not be used once the mail has left the list.
    const std::string id = gift->id;
    constexpr int DAYS = 31;
    // The clock moves by minutes: 31 * 24 * 60 = 44640, one day beyond the thirty that a mail
    // lasts.
    late.gm(fmt::format("clock {}", DAYS * 24 * 60));
    advance(0.5s);
    late.send(CS_RECEIVE_MAIL{.mail_id = id});
    advance(0.5s);
    // The claim gets neither kind of answer, so nothing is handed out and no reward card is
    // announced.
    EXPECT_TRUE(late.received<SC_RECEIVE_MAIL>().empty());
    EXPECT_TRUE(late.received<SC_RECEIVE_MAIL_SHOW>().empty());
    EXPECT_TRUE(std::ranges::none_of(mails, [&id](const MailRecord& mail) { return mail.id == id; }));
}

}  // namespace

class FriendsAtLogin : public AgainstServer {
protected:
    FriendsAtLogin() : AgainstServer(Link::Sockets, {.bots = 2}) {}
};

TEST_F(FriendsAtLogin, AnApplicationThatWaitedShowsOnTheHudAsSoonAsTheListsCome) {
    gm("level 30");
    gm("friendapply 1");
    // The application must have arrived before the logout. Otherwise it could come in live after
    // the new login, and the test would no longer be about one that waited.
    advanceUntil([] { return FriendController::getModel().getApplyCount() == 1; });
    returnToLogin();
    logIn("first");
    advanceUntil([] { return FriendController::getModel().getApplyCount() == 1; });
    // No time passes between the wait and these checks, so the HUD has to be lit in the same step
    // in which the count becomes known.
    EXPECT_TRUE(isVisible("btnFriendApply"));
    EXPECT_TRUE(isVisible("friends/friendTag"));
}

namespace {

// Flowers between two players over the wire: the giver pays them from his bag, both see their intimacy grow, and the
// receiver's notice opens.
class FlowersPlay : public AgainstServer {
protected:
    FlowersPlay() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    // A flower goes by two numbers: the flower id that a request names and the item id that the
    // bag pays with. Each rose is worth two points, so three of them give 3 * 2 = 6.
    static constexpr int ROSE = 1;
    static constexpr int ROSE_ITEM = 17010001;
    static constexpr int ROSE_INTIMACY = 2;
    static constexpr int LILY = 2;
};

TEST_F(FlowersPlay, AFriendsFlowersOpenTheNoticeAndRaiseTheIntimacyOfBothAndWhatTheBagOrTheListLacksIsRefused) {
    gm("level 30");
    RawPlayer giver(server, "second");
    RawPlayer stranger(server, "third");
    advance(0.5s);
    const std::string self = MainPlayData::get().getPlayerId();
    FriendController::get().reqAddFriend(giver.id(), giver.name());
    advanceUntil([&] { return !giver.received<SC_ADD_FRIEND_APPLY>().empty(); });
    giver.send(CS_ADD_FRIEND_REPLY{.player_id = self, .agree = 1});
    advanceUntil([&] { return FriendController::getModel().isMyFriend(giver.id()); });
    giver.gm(fmt::format("item {} 5", ROSE_ITEM));
    advance(0.5s);
    // Counts in the server's bag at each call, since a RawPlayer has no bag model of the client to
    // ask. Over the test it gives 5, again 5 after the refusals, and 2 after the gift.
    const auto roses = [&] { return server.topic<dev::Bag>().count(giver.session(), ROSE_ITEM); };
    ASSERT_EQ(roses(), 5);

    const CS_SEND_FLOWER refused[] = {
        {.player_id = stranger.id(), .flower_id = ROSE, .count = 1},  // no friend
        {.player_id = self, .flower_id = 9, .count = 1},              // no such flower
        {.player_id = self, .flower_id = ROSE, .count = 0},
        {.player_id = self, .flower_id = ROSE, .count = -3},
        {.player_id = self, .flower_id = ROSE, .count = 6},  // more than the bag holds
        {.player_id = self, .flower_id = LILY, .count = 1},  // none of them
    };
    for (const CS_SEND_FLOWER& request : refused) giver.send(request);
    advance(0.5s);
    const auto answers = giver.received<SC_SEND_FLOWER>();
    // Each refused request still gets its own answer, so six requests must bring six results of 0;
    // a request dropped in silence would show as a smaller number.
    ASSERT_EQ(answers.size(), std::size(refused));
    EXPECT_TRUE(std::ranges::all_of(answers, [](const SC_SEND_FLOWER& answer) { return answer.result == 0; }));
    // Guards against partial or reversed payment: asking for 6 must not take the 5 that are there,
    // and a count of -3 must not turn 5 into 8.
    EXPECT_EQ(roses(), 5);
    EXPECT_TRUE(giver.received<SC_FLOWER_NOTICE>().empty());
    EXPECT_TRUE(stranger.received<SC_FLOWER_NOTICE>().empty());

    giver.send(CS_SEND_FLOWER{.player_id = self, .flower_id = ROSE, .count = 3});
    advanceUntil([this] { return isOpen<ReceiveGift>(); });
    // The answers pile up in the order received, so back() is the one for this gift, after the six
    // refusals.
    EXPECT_EQ(giver.received<SC_SEND_FLOWER>().back().result, 1);
    EXPECT_EQ(roses(), 2);
    advanceUntil(
        [&] { return FriendController::getModel().getFriendVoByPlayerId(giver.id())->intimate == 3 * ROSE_INTIMACY; });
    ASSERT_EQ(giver.received<SC_FLOWER_NOTICE>().size(), 1U);
    // The giver gets a notice as well, and it names the receiver.
    EXPECT_EQ(giver.received<SC_FLOWER_NOTICE>().front().receiver_id, self);
    const auto changes = giver.received<SC_FRIEND_INFO_CHANGE>();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().info.friend_id, self);
    EXPECT_EQ(changes.back().info.qinmi, 3 * ROSE_INTIMACY) << "the giver's list grows alike";
}

}  // namespace

namespace {

// The server holds the lists' caps and the blacklists whatever a client answers: an application accepted at a full
// list, requests to two bots at the last free place, and a blacklist at its cap change nothing.
class FriendCapsPlay : public AgainstServer {
protected:
    FriendCapsPlay() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    // One limit serves both the friend list and the blacklist in these tests.
    static constexpr std::size_t CAP = 50;

    // Finds the client's character on the server by the id the client learned at login. The result
    // is dereferenced unchecked, so call this while that character exists there.
    dev::Character& me() { return *server.characters().find(MainPlayData::get().getPlayerId()); }
    // Hands out the server's record itself. An edit through it changes what the server decides by
    // but sends nothing, so the client's model does not learn of it.
    static SC_FRIEND_LIST& listsOf(dev::Character& character) { return character.kept<SC_FRIEND_LIST>(); }

    /// Strangers' entries up to that many friends, as a long-played account would have.
    void fillFriends(dev::Character& owner, std::size_t count) {
        // Existing entries count towards the target: with one friend already there and a count of
        // 49, far-0 to far-47 are added. A list that has reached the count is left alone. Numbers
        // begin at 0 on each call, so one call for an owner keeps the ids distinct.
        auto& friends = listsOf(owner).friends;
        for (int number = 0; friends.size() < count; ++number)
            friends.push_back({.friend_id = fmt::format("far-{}", number), .friend_name = "远方"});
    }
    static bool holdsFriend(dev::Character& owner, const std::string& id) {
        return std::ranges::any_of(listsOf(owner).friends,
                                   [&](const FriendEntry& entry) { return entry.friend_id == id; });
    }
};

TEST_F(FriendCapsPlay, AnAcceptedApplicationAtAFullListOrFromABlacklistedPlayerMakesNoFriends) {
    gm("level 30");
    RawPlayer applicant(server, "second");
    RawPlayer blocked(server, "third");
    advance(0.5s);
    const std::string self = MainPlayData::get().getPlayerId();
    // Both apply while nothing stands in the way, so the applications are accepted as waiting. The
    // obstacles come afterwards, which puts the burden on the check made when the reply arrives.
    for (RawPlayer* player : {&applicant, &blocked}) player->send(CS_ADD_FRIEND{.player_id = self});
    advanceUntil([] { return FriendController::getModel().getApplyCount() == 2; });

    // The applicant filled his list meanwhile; the blacklisted one is kept out.
    fillFriends(applicant.character(), CAP);
    sendNetMsg(CS_ADD_BLACK{.player_id = blocked.id()});
    advanceUntil([&] { return FriendController::getModel().isInBlackList(blocked.id()); });
    // The id 0 names neither applicant: this one reply accepts all that wait, the full one and the
    // blacklisted one together.
    sendNetMsg(CS_ADD_FRIEND_REPLY{.player_id = "0", .agree = 1});
    advance(1s);
    // A friendship is an entry on both sides, so each pair is checked from both ends. An entry on
    // one side alone would be a failure too.
    EXPECT_FALSE(holdsFriend(me(), applicant.id()));
    EXPECT_FALSE(holdsFriend(applicant.character(), self));
    EXPECT_EQ(listsOf(applicant.character()).friends.size(), CAP);
    EXPECT_FALSE(holdsFriend(me(), blocked.id()));
    EXPECT_FALSE(holdsFriend(blocked.character(), self));
    EXPECT_TRUE(FriendController::getModel().getFriendList().empty());
}

TEST_F(FriendCapsPlay, TwoRequestsAtTheLastFreePlaceMakeOneFriendAndAFullBlacklistTakesNoMore) {
    gm("level 30");
    FriendController::get().reqRecommendFriend(1);
    // Two players are needed, as at(1) is read below; their ids are copied out of the live list.
    advanceUntil([] { return FriendController::getModel().recommendList().size() >= 2; });
    const auto& players = FriendController::getModel().recommendList();
    const std::string one = players.at(0).playerId;
    const std::string two = players.at(1).playerId;
    fillFriends(me(), CAP - 1);
    // Both pass the check at once; the bots say yes a moment later.
    sendNetMsg(CS_ADD_FRIEND{.player_id = one});
    sendNetMsg(CS_ADD_FRIEND{.player_id = two});
    advance(2s);
    EXPECT_EQ(listsOf(me()).friends.size(), CAP);
    // Unequal answers mean that exactly one of the two is a friend. With 49 places filled, neither
    // or both would make them equal.
    EXPECT_NE(holdsFriend(me(), one), holdsFriend(me(), two));

    // A reference into the server's record, so the size read after the request is the current one
    // and not a snapshot from before it.
    auto& blacks = listsOf(me()).blacks;
    for (int number = 0; blacks.size() < CAP; ++number)
        blacks.push_back({.black_id = fmt::format("far-{}", number), .black_name = "远方"});
    // Either bot may have won the last place, so the one to blacklist is chosen by looking.
    const std::string friendOne = holdsFriend(me(), one) ? one : two;
    sendNetMsg(CS_ADD_BLACK{.player_id = friendOne});
    advance(1s);
    EXPECT_EQ(blacks.size(), CAP);
    EXPECT_TRUE(holdsFriend(me(), friendOne)) << "a refused blacklisting keeps the friend";
    EXPECT_FALSE(FriendController::getModel().isInBlackList(friendOne));
}

}  // namespace

namespace {

// Private lines between the client and two other players over the wire: strangers who write become recent contacts
// once the server says who they are, and the chat opened from one's player menu reads his conversation alone.
class PrivateChatPlay : public AgainstServer {
protected:
    PrivateChatPlay() : AgainstServer(Link::Sockets) {}

    static FriendModel& friends() { return FriendController::getModel(); }

    // Builds the path of a part within a contact's row: the id p1 with the part redPot gives
    // lvRecent/friendp1/redPot.
    static std::string rowOf(const std::string& playerId, std::string_view part) {
        return fmt::format("lvRecent/friend{}/{}", playerId, part);
    }
};

TEST_F(PrivateChatPlay, TwoStrangersLinesLightTheirRowsAndTheChatOpenedFromTheMenuReadsOnlyItsOwn) {
    RawPlayer first(server, "second");
    RawPlayer other(server, "third");
    advance(0.5s);
    const std::string self = MainPlayData::get().getPlayerId();
    first.send(CS_CHAT{.channel = 7, .content = "在吗", .target_id = self});
    other.send(CS_CHAT{.channel = 7, .content = "你好", .target_id = self});
    // Both senders must have become contacts before the window opens, because the rows checked
    // next are found by their ids.
    advanceUntil([&] { return friends().getRecentVoById(first.id()) && friends().getRecentVoById(other.id()); });
    FriendController::get().openEnter();
    advance(0.5s);
    // Both marks are lit before the chat opens, so the later difference between the two rows comes
    // from opening one conversation.
    ASSERT_TRUE(isVisible(rowOf(first.id(), "redPot")));
    ASSERT_TRUE(isVisible(rowOf(other.id(), "redPot")));

    // The menu is given a single button, the private chat, which is why item1 is the one to click
    // after the step that lets it appear.
    FriendController::get().ShowFriendOperationView(
        {.playerId = first.id(), .playerName = first.name(), .btnList = {PlayerBtnFunction::PrivateChat}});
    step();
    click("item1");
    advance(1s);
    EXPECT_EQ(textOf("partnerName"), first.name());
    EXPECT_TRUE(showsText("在吗"));
    EXPECT_FALSE(isVisible(rowOf(first.id(), "redPot"))) << "the conversation on the chat side is read";
    EXPECT_TRUE(isVisible(rowOf(other.id(), "redPot")));
    EXPECT_TRUE(isVisible(rowOf(first.id(), "choice")));

    // The partner's next line shows at once, and the answer reaches him alone.
    advance(6.5s);
    first.send(CS_CHAT{.channel = 7, .content = "我在落霞原", .target_id = self});
    advanceUntil([this] { return showsText("我在落霞原"); });
    type("inputText", "马上到");
    click("send");
    // Reads the received lines anew at each call, so the same lambda serves both as the wait for
    // the partner and as the check that the other stranger got nothing.
    const auto heard = [](RawPlayer& player) {
        return std::ranges::any_of(player.received<SC_CHAT>(),
                                   [](const SC_CHAT& line) { return line.message.content == "马上到"; });
    };
    advanceUntil([&] { return heard(first); });
    EXPECT_FALSE(heard(other));
    EXPECT_FALSE(isVisible(rowOf(first.id(), "redPot")));
}

TEST_F(PrivateChatPlay, ALongConversationShowsItsLastLinesAsSoonAsItsChatOpens) {
    RawPlayer partner(server, "second");
    advance(0.5s);
    const std::string self = MainPlayData::get().getPlayerId();
    constexpr int LINES = 40;
    // The server takes a private line a player sends every 6 s.
    constexpr double SEND_GAP = 6.1;
    for (int line = 0; line < LINES; ++line) {
        // Moves the clock past the sending gap before each line and then runs one step, so forty
        // lines span 40 * 6.1 = 244 s of game time in forty steps.
        clock.advance(SEND_GAP);
        partner.send(CS_CHAT{.channel = 7, .content = fmt::format("第{}句", line), .target_id = self});
        step();
    }
    // Requires all forty lines in the model, so a line turned away by the server is noticed here
    // and not later in the window.
    advanceUntil([&] {
        const auto chat = SocialityController::getModel().privateChats().find(partner.id());
        return chat && std::ssize(chat->messages) == LINES;
    });

    FriendController::get().openChatView({.friendId = partner.id(), .friendName = partner.name()});
    // The window's wait of 0.3 s, then a replay step for each row that the list keeps.
    advance(1.2s);
    // The list is held to its row limit, while the unread notice counts the whole conversation of
    // 40. Lines are numbered from 0, so 39 is the last one and must be among the rows kept.
    EXPECT_EQ(widget<zel::ListView>("lvPrivateChat").getItemCount(), MessageRows::MOST_ROWS);
    EXPECT_TRUE(showsText("第39句"));
    EXPECT_EQ(textOf("messagetips"), "40条未读消息");
}

}  // namespace
