#include <array>
#include <ctime>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "protocol/MailProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/AddFriendView.h"
#include "zelgame/friend/view/ApplyFriendView.h"
#include "zelgame/friend/view/FriendChatLookView.h"
#include "zelgame/friend/view/FriendContentView.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/friend/view/ReceiveGift.h"
#include "zelgame/friend/view/SendGift.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mail/view/MailView.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/MessageRows.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

using namespace std::chrono_literals;

class FriendWindow : public InGame {
protected:
    /// Opens a mail that brought what a full bag could not take: seven kinds, each with a count of its own to be
    /// found by.
    std::vector<MailAttachment> openFullBagMail() {
        return openMailWith({{.tid = 1040001, .num = 12},
                             {.tid = 1040003, .num = 30},
                             {.tid = 2010001, .num = 16},
                             {.tid = 2050001, .num = 24},
                             {.tid = 2250001, .num = 13},
                             {.tid = 2030001, .num = 25},
                             {.tid = 2250002, .num = 15}});
    }

    std::vector<MailAttachment> openMailWith(const std::vector<MailAttachment>& kinds) {
        const MailRecord mail{.id = "1",
                              .title = "背包已满",
                              .content = "少侠的背包已满，未能放下的物品随此信送达，请及时领取。",
                              .send_time = GameData::get().getServerTime(),
                              .state = 1,
                              .attach_list = kinds};
        receive(SC_MAIL_LIST{.mails = {mail}});
        FriendController::get().openEnter();
        step();
        click("tab2");
        advance(0.2s);
        click("mail1");
        return kinds;
    }

    /// Of the opened mail's page.
    static constexpr float PAGE_PADDING = 16;

    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
        receive(SC_FRIEND_LIST{.friends = {friendEntry("11", "青竹", 1), friendEntry("12", "白鹤", 0)},
                               .blacks = {{.black_id = "13", .black_name = "厉千秋", .black_lv = 40, .avatar = 2001}},
                               .applies = {friendEntry("14", "江映雪", 1, Woman)},
                               .links = {{.link_id = "11", .name = "青竹", .lv = 33, .is_online = 1, .link_time = 1}}});
    }

    enum Sex : int { Man = 1, Woman = 2 };

    static FriendEntry friendEntry(const std::string& id, const std::string& name, int online, Sex sex = Man) {
        constexpr int MAN_FACE = 1001;
        constexpr int WOMAN_FACE = 2001;
        return {.friend_id = id,
                .friend_name = name,
                .friend_lv = 33,
                .friend_sex = sex,
                .is_online = online,
                .guild_name = "青云",
                .avatar = sex == Woman ? WOMAN_FACE : MAN_FACE,
                .vip = 2,
                .qinmi = 120};
    }

    void from(const std::string& id, const std::string& text) {
        receive(SC_CHAT{.message = {.channel = 7,
                                    .from_id = id,
                                    .from_name = "青竹",
                                    .from_lvl = 33,
                                    .from_avatar = 1001,
                                    .to_id = MainPlayData::get().playerId,
                                    .content = text}});
    }
    /// The player's own line to the friend, as the server hands it back.
    void to(const std::string& id, const std::string& text) {
        const MainPlayData& self = MainPlayData::get();
        receive(SC_CHAT{.message = {.channel = 7,
                                    .from_id = self.playerId,
                                    .from_name = self.playerName,
                                    .from_lvl = self.level,
                                    .from_avatar = 1001,
                                    .to_id = id,
                                    .content = text}});
    }
};

TEST_F(FriendWindow, OpeningAChatShowsTheConversationAndMarksThePartnersRow) {
    // Yesterday's talk of the two comes first, longer than the conversation shows at once.
    from("11", "今天的首领打到了吗");
    to("11", "差一点，血太厚了");
    from("11", "晚上一起组队吧");
    to("11", "好，我叫上帮里的人");
    from("11", "记得带上回血的丹药");
    to("11", "没问题");
    from("11", "在吗/001");
    from("11", "一起去打怪吧");
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    ASSERT_TRUE(isOpen<FriendContentView>());
    EXPECT_EQ(textOf("partnerName"), "青竹");
    EXPECT_EQ(FriendController::getModel().getCurShowPrivateChatTargetId(), "11");
    EXPECT_TRUE(isVisible("lvRecent/0/choice"));
    type("inputText", "好的");
    click("send");
    EXPECT_EQ(lastSent<CS_CHAT>().target_id, "11");
    EXPECT_EQ(textOf("sendDetail"), "5秒");
    inspect<FriendView>("private chat");
}

// The return key in a one-line input does what the box's own button does: it sends the line, or searches, and it is
// refused as the button is while its cooldown runs.
TEST_F(FriendWindow, TheReturnKeyPressesTheButtonBesideEachInput) {
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    type("inputText", "好的");
    press(engine::Key::Enter);
    ASSERT_EQ(sent<CS_CHAT>().size(), 1U);
    EXPECT_EQ(lastSent<CS_CHAT>().content, "好的");
    EXPECT_EQ(textOf("inputText"), "");
    type("inputText", "再说一句");
    press(engine::Key::Enter);
    EXPECT_EQ(sent<CS_CHAT>().size(), 1U) << "the send button counts down";
    EXPECT_EQ(textOf("inputText"), "再说一句");
    close<FriendView>();

    FriendController::get().openFriendAddView();
    step();
    type("input", "林听雨");
    press(engine::Key::Enter);
    ASSERT_EQ(sent<CS_FRIEND_FIND>().size(), 1U);
    EXPECT_EQ(lastSent<CS_FRIEND_FIND>().text, "林听雨");
}

TEST_F(FriendWindow, APrivateLineLightsTheFriendButtonAndItsSendersRow) {
    FriendController::getModel().reqRespondAddFriend("14", false);
    ASSERT_FALSE(isVisible("friends/friendTag"));
    from("11", "在吗");
    EXPECT_TRUE(isVisible("friends/friendTag")) << "the HUD tells of the unread line";

    open<FriendView>();
    EXPECT_TRUE(isVisible("lvRecent/0/redPot"));
    from("12", "我是白鹤");
    EXPECT_TRUE(isVisible("lvRecent/1/redPot")) << "a line that comes while the page shows marks its row at once";
    EXPECT_TRUE(isVisible("titleRecent/redPot"));
}

TEST_F(FriendWindow, LongListsOfFriendsAndRecentContactsScrollBesideTheirRows) {
    constexpr int FRIENDS = 30;
    constexpr std::array FAMILIES{"林", "沈", "宁"};
    constexpr std::array GIVEN{"清歌", "若溪", "远舟", "念瑶", "景行", "长风", "知秋", "听雪", "临渊", "如玉"};
    const auto nameOf = [&](int index) {
        return std::string(FAMILIES.at(static_cast<std::size_t>(index) / GIVEN.size())) +
               GIVEN.at(static_cast<std::size_t>(index) % GIVEN.size());
    };
    SC_FRIEND_LIST lists;
    for (int index = 0; index < FRIENDS; ++index) {
        const std::string id = std::to_string(200 + index);
        lists.friends.push_back(friendEntry(id, nameOf(index), index % 3 == 0 ? 0 : 1, index % 2 ? Woman : Man));
        lists.links.push_back({.link_id = id, .name = nameOf(index), .lv = 33, .is_online = 1, .link_time = index + 1});
    }
    receive(lists);
    open<FriendView>();
    step();
    ASSERT_TRUE(isVisible("lvRecent"));
    inspect<FriendView>("many recent contacts");
    click("titleRecent");
    click("titleFriend");
    step();
    ASSERT_TRUE(isVisible("lvFriend"));
    inspect<FriendView>("many friends");
}

TEST_F(FriendWindow, ThePartnersLinesStartAtTheChatSidesLeftAndTheOwnEndAtItsRight) {
    from("11", "在吗");
    receive(SC_CHAT{.message = {.channel = 7,
                                .from_id = MainPlayData::get().playerId,
                                .from_name = "我",
                                .from_avatar = 2001,
                                .to_id = "11",
                                .to_name = "青竹",
                                .content = "在的，我们一起去落霞原打怪吧"}});
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    // The chat side, whose list the lines share.
    const auto list = widget("state2").getWorldBoundingBox();
    const auto theirs = widget("lvPrivateChat/1/wordsModule").getWorldBoundingBox();
    const auto mine = widget("lvPrivateChat/2/wordsModule").getWorldBoundingBox();
    constexpr float NEAR_THE_EDGE = 40;
    EXPECT_LT(theirs.x - list.x, NEAR_THE_EDGE);
    EXPECT_LT(list.right() - mine.right(), NEAR_THE_EDGE);
    constexpr float SCROLL_BAR_ROOM = 6;
    EXPECT_GE(widget("lvPrivateChat").getWorldBoundingBox().right() - mine.right(), SCROLL_BAR_ROOM)
        << "the own lines stay clear of the list's scroll bar";
    constexpr float ALIGNED = 2;
    EXPECT_NEAR(widget("lvPrivateChat/2/headBox").getWorldBoundingBox().right(), mine.right(), ALIGNED)
        << "the own head stands over its bubble's right end";
    EXPECT_NEAR(widget("lvPrivateChat/1/headBox").getWorldBoundingBox().x, theirs.x, ALIGNED);
}

TEST_F(FriendWindow, AChatOpenedFromElsewhereClearsItsRowsRedDotWhileAnotherConversationStaysUnread) {
    from("11", "在吗");
    from("12", "我是白鹤");
    open<FriendView>();
    ASSERT_TRUE(isVisible("lvRecent/0/redPot"));
    ASSERT_TRUE(isVisible("lvRecent/1/redPot"));
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    EXPECT_FALSE(isVisible("lvRecent/0/redPot")) << "the conversation on the chat side is read";
    EXPECT_TRUE(isVisible("lvRecent/1/redPot"));
    EXPECT_TRUE(isVisible("titleRecent/redPot"));
}

// The replay marks the conversation read before it shows its lines; a voice that came unseen still wears its red dot
// until it is played, and one that came while the chat was shown wears none.
TEST_F(FriendWindow, AVoiceThatCameUnseenKeepsItsRedDotThroughTheReplayUntilItIsPlayed) {
    const auto voiceFrom = [this](const std::string& voiceId) {
        receive(SC_CHAT{.message = {.channel = 7,
                                    .type = 1,
                                    .from_id = "11",
                                    .from_name = "青竹",
                                    .from_lvl = 33,
                                    .from_avatar = 1001,
                                    .to_id = MainPlayData::get().playerId,
                                    .content = "来组队",
                                    .voice_time = 3,
                                    .voice_id = voiceId}});
    };
    voiceFrom("unseen");
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    const auto& conversation = *SocialityController::getModel().getPrivateChatList().front();
    EXPECT_FALSE(conversation.hasNoRead);
    EXPECT_FALSE(conversation.messages.front().hasNoRead);
    ASSERT_TRUE(isVisible("lvPrivateChat/1/voiceRedPot")) << "the replayed voice was not yet heard";
    inspect<FriendView>("unheard voice");

    voiceFrom("live");
    advance(0.1s);
    EXPECT_FALSE(isVisible("lvPrivateChat/2/voiceRedPot")) << "a line that comes while the chat shows is read";
    click("lvPrivateChat/1/wtVoiceBar");
    EXPECT_FALSE(isVisible("lvPrivateChat/1/voiceRedPot"));
}

TEST_F(FriendWindow, AChatWithABlacklistedPlayerShowsTheNoticeOnly) {
    FriendController::get().openChatView({.friendId = "13", .friendName = "厉千秋"});
    advance(1s);
    EXPECT_TRUE(showsText("对方在你的黑名单中，无法私聊"));
}

TEST_F(FriendWindow, TheApplicationsWindowAnswersOneOrAll) {
    open<FriendView>();  // whose 好友申请 opens it
    FriendController::get().openFriendApplyView();
    step();
    inspect<ApplyFriendView>();
    click("btnAgree");
    EXPECT_EQ(lastSent<CS_ADD_FRIEND_REPLY>().player_id, "14");
    EXPECT_TRUE(showsText("暂时没有好友申请"));
    inspect<ApplyFriendView>("empty");
    for (const char* all : {"btnAgreeAll", "btnRefuseAll"})
        EXPECT_TRUE(widget(all).isGrayEnabled()) << all << ": nobody is left to answer";
    EXPECT_EQ(textOf("friendCount"), "好友数量：2/200");
    receive(SC_DEL_FRIEND{.player_id = "12", .flag_a = 1, .flag_b = 1});
    EXPECT_EQ(textOf("friendCount"), "好友数量：1/200") << "a friend who goes leaves the count too";
}

TEST_F(FriendWindow, ManyApplicationsMakeRowsOnlyForThoseInViewAndAnAnswerMovesTheRestUp) {
    constexpr int APPLICATIONS = 60;
    // Sixty names of the world, a family name and a given name each.
    constexpr std::array FAMILIES{"林", "沈", "宁", "苏", "江", "顾"};
    constexpr std::array GIVEN{"清歌", "若溪", "远舟", "念瑶", "景行", "长风", "知秋", "听雪", "临渊", "如玉"};
    const auto nameOf = [&](int index) {
        return std::string(FAMILIES.at(static_cast<std::size_t>(index) / GIVEN.size())) +
               GIVEN.at(static_cast<std::size_t>(index) % GIVEN.size());
    };
    for (int index = 0; index < APPLICATIONS; ++index) {
        receive(SC_ADD_FRIEND_APPLY{.apply = friendEntry(std::to_string(100 + index), nameOf(index), 1)});
    }
    open<FriendView>();
    FriendController::get().openFriendApplyView();
    step();
    constexpr std::size_t MOST_IN_VIEW = 6;
    EXPECT_LE(widget<zel::PagedGridView>("lvApply").getVisitItems().size(), MOST_IN_VIEW);
    inspect<ApplyFriendView>("many");
    click("lvApply/0/btnRefuse");
    EXPECT_EQ(lastSent<CS_ADD_FRIEND_REPLY>().player_id, "14");
    EXPECT_EQ(textOf("lvApply/0/name"), nameOf(0));
    click(fmt::format("lvApply/{}/btnAgree", APPLICATIONS - 1));
    EXPECT_EQ(lastSent<CS_ADD_FRIEND_REPLY>().player_id, std::to_string(100 + APPLICATIONS - 1));

    // A drag comes to rest on whole rows, so that the top one does not stand cut under the friends' count.
    auto& list = widget<zel::PagedGridView>("lvApply");
    list.scrollToChildByIndex(0, 0);
    advance(1s);
    const engine::Vec2 middle = list.getScreenCenter();
    drag(middle, middle + engine::Vec2{0, 130});
    advance(1s);
    EXPECT_GT(list.getScrollOffset(), 0);
    EXPECT_TRUE(RowLook::topRowIsWhole(list));

    // A wheel turned past the end leaves the last row at the foot of the view, with no blank room under it.
    turnWheel(list.getScreenCenter(), APPLICATIONS);
    advance(1s);
    const int last = list.getItemCount() - 1;
    ASSERT_EQ(list.getEndIndex(), last);
    EXPECT_EQ(list.getVisitItem(last)->getDerivedRect().y, RowLook::viewAreaOf(list).y);
    EXPECT_TRUE(RowLook::topRowIsWhole(list));
}

TEST_F(FriendWindow, TheRefreshCooldownResumesAfterTheWindowWasClosed) {
    open<FriendView>();  // whose 添加好友 opens it
    FriendController::get().openFriendAddView();
    // The six players that the server recommends at a time.
    receive(SC_FRIEND_RECOMMEND{
        .players = {{.player_id = "21", .player_name = "林听雨", .player_lev = 20, .avatar = 1001, .is_online = 1},
                    {.player_id = "22", .player_name = "唐青鸿", .player_lev = 25, .avatar = 2001, .is_online = 1},
                    {.player_id = "23",
                     .player_name = "苏念瑶",
                     .player_lev = 31,
                     .player_sex = 2,
                     .avatar = 2001,
                     .is_online = 1,
                     .vip = 3,
                     .guild_name = "青云阁"},
                    {.player_id = "24", .player_name = "沈孤鸿", .player_lev = 28, .avatar = 1001, .is_online = 1},
                    {.player_id = "25",
                     .player_name = "温如玉",
                     .player_lev = 33,
                     .avatar = 1001,
                     .is_online = 1,
                     .guild_name = "天剑盟"},
                    {.player_id = "26", .player_name = "陆听风", .player_lev = 27, .avatar = 1001, .is_online = 1}}});
    step();
    inspect<AddFriendView>();
    click("btnRefresh");
    EXPECT_EQ(textOf("refreshText"), "5秒");
    advance(2s);
    close<AddFriendView>();
    advance(1s);
    FriendController::get().openFriendAddView();
    step();
    EXPECT_EQ(textOf("refreshText"), "2秒");
    EXPECT_EQ(sent<CS_FRIEND_RECOMMEND>().size(), 3U);
}

TEST_F(FriendWindow, TheSearchLockCountsOnlyWhileTheWindowShows) {
    FriendController::get().openFriendAddView();
    step();
    type("input", "林听雨");
    click("btnSearch");
    click("btnSearch");
    EXPECT_EQ(sent<CS_FRIEND_FIND>().size(), 1U);
    EXPECT_TRUE(showsText("搜索太频繁，请5秒后再试"));
    advance(2s);
    close<AddFriendView>();
    advance(10s);
    FriendController::get().openFriendAddView();
    step();
    click("btnSearch");
    EXPECT_EQ(sent<CS_FRIEND_FIND>().size(), 1U);
    EXPECT_TRUE(showsText("搜索太频繁，请3秒后再试"));
    advance(3s);
    click("btnSearch");
    EXPECT_EQ(sent<CS_FRIEND_FIND>().size(), 2U);
}

TEST_F(FriendWindow, AFlowerNoticeLeadsToAPrivateChatWithTheGiver) {
    receive(SC_FLOWER_NOTICE{.sender_id = "11",
                             .sender_name = "青竹",
                             .receiver_id = MainPlayData::get().playerId,
                             .flower_id = 1,
                             .count = 9});
    step();
    ASSERT_TRUE(isOpen<ReceiveGift>());
    inspect<ReceiveGift>();
    EXPECT_EQ(textOf("time"), "10秒后自动关闭界面");
    click("btnTalk");
    advance(1s);
    EXPECT_TRUE(isOpen<FriendContentView>());
    EXPECT_EQ(FriendController::getModel().getCurShowPrivateChatTargetId(), "11");
}

// The window's title names the tab on show; the conversation and the mailbox write a moment each in its own way.
TEST_F(FriendWindow, TheTitleFollowsTheTabAndMailAndChatWriteTheirTimes) {
    const std::int64_t sent = GameData::get().getServerTime();
    from("11", "在吗");
    receive(
        SC_MAIL_LIST{.mails = {{.id = "1", .title = "欢迎来到Velmira", .content = "请查收附件。", .send_time = sent}}});
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    EXPECT_EQ(textOf("dialogTitle"), "好友");
    const std::string talked = textOf("lvPrivateChat/0/time");
    EXPECT_EQ(talked, Time::formatDate("%Y.%m.%d. %H:%M", sent));
    click("tab2");
    advance(0.2s);
    EXPECT_EQ(textOf("dialogTitle"), "邮件");
    click("mail1");
    EXPECT_EQ(textOf("sendTime"), Time::formatDate("%Y年%m月%d日 %H:%M", sent));
    click("tab1");
    advance(0.2s);
    EXPECT_EQ(textOf("dialogTitle"), "好友");
}

TEST_F(FriendWindow, TheMailboxShowsAMailWithItsAttachments) {
    constexpr std::int64_t HOUR = 3600;
    const std::int64_t now = GameData::get().getServerTime();
    // Older mails, read and claimed, fill the box past what its list shows at once; the list comes oldest first.
    const std::vector<std::string> older = {"好友赠礼",         "系统维护补偿", "每日签到奖励",      "拍卖行流拍退还",
                                            "世界首领击杀奖励", "帮派分红",     "竞技场每日排名奖励"};
    std::vector<MailRecord> mails;
    for (int at = 0; at < static_cast<int>(older.size()); ++at) {
        mails.push_back({.id = std::to_string(10 + at),
                         .title = older.at(at),
                         .content = "请查收。",
                         .send_time = now - (120 - 12 * at) * HOUR,
                         .state = 1});
    }
    mails.push_back({.id = "1",
                     .title = "欢迎来到Velmira",
                     .content = "请查收附件。",
                     .send_time = now - 3 * HOUR,
                     .attach_list = {{.tid = 10012, .num = 5000}, {.tid = 2010001, .num = 2}}});
    mails.push_back({.id = "2",
                     .title = "新手指引：跟随指引一路前进到落霞原",
                     .content = "跟随指引前进。",
                     .send_time = now - 30 * HOUR,
                     .state = 1});
    receive(SC_MAIL_LIST{.mails = mails});
    receive(SC_MAIL_NUM{.unread = 1, .unreceived = 1});
    FriendController::get().openEnter();
    step();
    click("tab2");
    advance(0.2s);
    click("mail1");
    EXPECT_EQ(lastSent<CS_READ_MAIL>().mail_id, "1");
    inspect<FriendView>("mailbox");
    EXPECT_EQ(textOf("mail2/title"), "新手指引：跟随指引…") << "a title too long for its row is cut";
    click("btnReceive");
    EXPECT_EQ(lastSent<CS_RECEIVE_MAIL>().mail_id, "1");
}

// A mail that gathered what a full bag could not take holds many kinds: each has its cell, none is left unseen.
TEST_F(FriendWindow, EveryAttachmentOfAMailHasItsCell) {
    const auto kinds = openFullBagMail();
    inspect<FriendView>("many attachments");
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        ASSERT_TRUE(isVisible(fmt::format("attachments/{}", kind))) << kind;
        EXPECT_TRUE(showsText(std::to_string(kinds.at(kind).num))) << kind;
    }
}

// Each kind of a mail's attachments is told by its picture, not only by the small sign in its corner: the level pill,
// the experience pill, the mount's pill and the pill of rebirth were one red pill in one white dish. The cells are
// compared by their outlines, which a plate's colour does not change.
TEST_F(FriendWindow, NoTwoAttachmentsOfAMailLookAlike) {
    constexpr double ALIKE = 0.5;
    const auto kinds = openFullBagMail();
    const engine::Image screen = game().director().captureFrame();
    const auto cell = [this](std::size_t kind) { return widget(fmt::format("attachments/{}", kind)).getDerivedRect(); };
    for (std::size_t one = 0; one < kinds.size(); ++one) {
        for (std::size_t other = one + 1; other < kinds.size(); ++other) {
            EXPECT_LT(PictureLook::itemLikeness(screen, cell(one), cell(other)), ALIKE)
                << kinds.at(one).tid << " and " << kinds.at(other).tid;
        }
    }
}

// Items whose names come close are told apart by their pictures, not by a plate, a corner's badge or a shard alone:
// the heart methods' shard and the one that runs out, the cards of free and bound gold, 灵犀's shard and the god
// companions' essence, the crown of awakening and the rebirth's, and the long swords of the lower forgings. As for
// the attachments above, the cells are compared by their outlines, which no colour changes.
TEST_F(FriendWindow, ItemsOfCloseNamesAreToldApartByTheirPictures) {
    constexpr double ALIKE = 0.5;
    const std::vector<std::pair<int, int>> pairs{{1110001, 2230001},   {1030002, 1030001},   {2180005, 2191001},
                                                 {12010003, 36100402}, {26010001, 26010002}, {26010002, 26010003}};
    for (const auto& [one, other] : pairs) {
        openMailWith({{.tid = one, .num = 1}, {.tid = other, .num = 1}});
        const engine::Image screen = game().director().captureFrame();
        const auto cell = [this](int at) { return widget(fmt::format("attachments/{}", at)).getDerivedRect(); };
        EXPECT_LT(PictureLook::itemLikeness(screen, cell(0), cell(1)), ALIKE) << one << " and " << other;
        close<FriendView>();
    }
}

TEST_F(FriendWindow, AnOpenedMailsBannerHoldsItsWholeTitleWithinThePage) {
    // The server sets no bound on a title: a short one, one a little too long for a line, and one far too long.
    const std::vector<std::string> titles = {
        "新手指引", "新手指引：跟随指引一路前进到落霞原",
        "帮派美人战个人排名奖励及帮派排名奖励已发放，请于七日之内领取完毕以免过期"};
    const std::vector<std::string> bodies = {"少侠，这是系统为你准备的指引，请跟随任务一路前行。",
                                             "落霞原上青苔团作乱，沿着大路一路向东，便能找到守在桥边的赵护卫。",
                                             "本周帮派美人战已结束，请前往帮派领取你与帮派的排名奖励。"};
    const std::int64_t sentAt = GameData::get().getServerTime() - 3600;
    SC_MAIL_LIST list;
    for (std::size_t index = 0; index < titles.size(); ++index)
        list.mails.push_back({.id = std::to_string(index + 1),
                              .title = titles[index],
                              .content = bodies[index],
                              .send_time = sentAt,
                              .state = 1});
    receive(list);
    FriendController::get().openEnter();
    step();
    click("tab2");
    advance(0.2s);
    float oneLine = 0;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        click("mail" + std::to_string(index + 1));
        inspect<FriendView>("mail title " + std::to_string(index + 1));
        EXPECT_EQ(textOf("mailTitle"), titles[index]);
        const engine::Rect banner = widget("mailTitle").getDerivedRect();
        const engine::Rect page = widget("mailPanel").getDerivedRect();
        EXPECT_GE(banner.x, page.x + PAGE_PADDING) << titles[index];
        EXPECT_LE(banner.right(), page.right() - PAGE_PADDING) << titles[index];
        const engine::Rect text = textFrameOf("mailTitle");
        EXPECT_EQ(text.intersection(banner), text) << "the title runs off its banner: " << titles[index];
        if (index == 0) oneLine = text.height;
        // Two lines hold the longest: a third of a few characters reads as a stray on the ribbon.
        EXPECT_LE(text.height, 2 * oneLine) << "more than two lines: " << titles[index];
    }
}

// The server bounds no title: the mailbox cuts one of thousands of characters for its row as soon as a short one,
// while the opened mail shows it whole.
TEST_F(FriendWindow, AMailOfAFarTooLongTitleIsCutForItsRowAtOnce) {
    /// In seconds of the processor: a cut found one character at a time took minutes.
    constexpr double AT_ONCE = 1;
    constexpr int TITLE_CHARACTERS = 6000;
    std::string title;
    for (int character = 0; character < TITLE_CHARACTERS; ++character) title += "帮";
    FriendController::get().openEnter();
    step();
    click("tab2");
    advance(0.2s);
    const auto processorSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const double started = processorSeconds();
    receive(SC_MAIL_LIST{.mails = {{.id = "1", .title = title, .send_time = 1, .state = 1}}});
    step();
    EXPECT_LT(processorSeconds() - started, AT_ONCE);
    const std::string cut = textOf("mail1/title");
    EXPECT_TRUE(cut.ends_with("…")) << cut;
    const auto row = Ptr(&widget("mail1/title")).as<zel::Label>();
    ASSERT_TRUE(row);
    EXPECT_LE(row->getTextSize().width, row->getBox().maxWidth) << "the cut title runs past its row";
    click("mail1");
    EXPECT_EQ(textOf("mailTitle"), title);
}

TEST_F(FriendWindow, TheSendWindowCountsTheChosenFlowerAndGivesIt) {
    FriendController::get().openPresentFlowerUI("11");
    EXPECT_TRUE(showsText("功能暂未开放"));
    // The window opens here only to be tried: it is pictured once the refusal's message has faded.
    advance(4s);
    game().ui().open<SendGift>()->open("11");
    step();
    inspect<SendGift>();
    click("sendGift");
    EXPECT_EQ(lastSent<CS_SEND_FLOWER>().flower_id, 1);
    EXPECT_EQ(lastSent<CS_SEND_FLOWER>().count, 1);
}

TEST_F(FriendWindow, LeavingThePageFreesTheSendButtonAndComingBackSoonResumesItsCount) {
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    // Sent at the start of a server second, so that the count below does not hang on where in it the test began.
    const std::int64_t second = GameData::get().getServerTime();
    advanceUntil([second] { return GameData::get().getServerTime() != second; });
    type("inputText", "你好");
    click("send");
    advance(2s);
    close<FriendView>();
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1.5s);
    EXPECT_EQ(textOf("sendDetail"), "2秒");
    advance(4s);
    EXPECT_EQ(textOf("sendDetail"), "发送");
}

// The emotes stand over the conversation, their foot on the input row that they write into: the window keeps its title,
// tabs and close button on the screen, and the friend panel's buttons stay uncovered.
TEST_F(FriendWindow, ThePrivateEmotesStandOnTheInputRowAndLeaveTheWindowWholeOnTheScreen) {
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    const engine::Rect closeButton = widget("close").getDerivedRect();
    click("languagebox/face");
    advance(0.3s);
    ASSERT_TRUE(isOpen<FriendChatLookView>());
    const engine::Rect panel = view<FriendChatLookView>().getBg()->getDerivedRect();
    const engine::Rect input = widget("inputBox").getDerivedRect();
    const engine::Rect side = widget("state2").getDerivedRect();
    EXPECT_NEAR(panel.y, input.y + input.height, 1) << "the emotes stand on the input row";
    EXPECT_GE(panel.x, side.x - 8);
    EXPECT_LE(panel.x + panel.width, side.x + side.width + 8) << "over the conversation, not the friend list";
    EXPECT_LE(panel.y + panel.height, side.y + side.height);
    EXPECT_NEAR(widget("close").getDerivedRect().y, closeButton.y, 1) << "the window stays where it was";
    for (const char* part : {"close", "lvTabs"}) {
        const engine::Rect rect = widget(part).getDerivedRect();
        EXPECT_LE(rect.y + rect.height, config.designSize.height) << part << " stays on the screen";
    }
    for (const char* part : {"friendAdd", "friendApply"})
        EXPECT_FALSE(widget(part).getDerivedRect().intersects(panel)) << part << " stays uncovered";
    inspect<FriendChatLookView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("gb_faceView"))) << "no line of emotes cut";
    click("gb_faceView/0");
    EXPECT_EQ(textOf("inputText"), "/001");
    tap({1200, 700});
    advance(0.5s);
    EXPECT_FALSE(isOpen<FriendChatLookView>());
}

// The window may close while the emotes are up, as it does when the player is sent elsewhere: they open again with it.
TEST_F(FriendWindow, AWindowClosedWhileTheEmotesAreUpOpensThemAgain) {
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    click("languagebox/face");
    advance(0.3s);
    ASSERT_TRUE(isOpen<FriendChatLookView>());
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(0.5s);
    EXPECT_FALSE(isOpen<FriendChatLookView>());
    FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
    advance(1s);
    click("languagebox/face");
    advance(0.3s);
    EXPECT_TRUE(isOpen<FriendChatLookView>()) << "the emotes open again";
    EXPECT_NEAR(view<FriendChatLookView>().getBg()->getDerivedRect().y,
                widget("inputBox").getDerivedRect().y + widget("inputBox").getDerivedRect().height, 1);
}

TEST_F(FriendWindow, ALongConversationReplaysOnlyTheRowsTheListKeeps) {
    constexpr int LINES = 100;
    constexpr int LAST_ROW = MessageRows::MOST_ROWS - 1;
    struct Case {
        int gapBefore;
        int firstLineRow;
    };
    // A gap before the 21st line from the end puts that line's time row among the rows the list drops; a gap one line
    // later makes its time row the first that the list keeps.
    for (const auto& [gapBefore, firstLineRow] : {Case{79, 0}, Case{80, 1}}) {
        SCOPED_TRACE(gapBefore);
        SocialityController::get().deleltOnePlayerChatInfo("11");
        for (int line = 0; line < LINES; ++line) {
            if (line == gapBefore) clock.advance(MessageRows::TIME_ROW_GAP);
            from("11", fmt::format("第{}句", line));
        }
        FriendController::get().openChatView({.friendId = "11", .friendName = "青竹"});
        // The window's wait of 0.3 s, then a replay step for each row that the list keeps.
        advance(1.2s);
        ASSERT_EQ(widget<zel::ListView>("lvPrivateChat").getItemCount(), MessageRows::MOST_ROWS);
        EXPECT_THAT(textOf(fmt::format("lvPrivateChat/{}/content", LAST_ROW)), testing::HasSubstr("第99句"));
        EXPECT_THAT(textOf(fmt::format("lvPrivateChat/{}/content", firstLineRow)),
                    testing::HasSubstr(fmt::format("第{}句", gapBefore)));
        EXPECT_EQ(isVisible("lvPrivateChat/0/time"), firstLineRow == 1);
        EXPECT_EQ(textOf("messagetips"), "100条未读消息") << "the lines passed over are counted as met";
        close<FriendView>();
    }
}
