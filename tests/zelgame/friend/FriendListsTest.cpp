/*
 * Checks the friend lists and the menu of actions on a player, with the server's side played by
 * the test. Messages fill the model, calls on the controller, the model or the menu follow, and
 * the checks read the lists and the requests that went out. Several rules need no answer from the
 * server: a hopeless request is stopped before it is sent, and answered applications and
 * blacklisted contacts leave their lists at once.
 */
#include "protocol/FriendProtocol.h"
#include "support/InGame.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/MainPlayData.h"

using enum PlayerBtnFunction;

class FriendLists : public InGame {
protected:
    static FriendModel& friends() { return FriendController::getModel(); }

    // The name is made from the id, so a test gives only what it is about; by default the player
    // is online at level 10.
    static FriendEntry entry(const std::string& id, int level = 10, int online = 1) {
        return {.friend_id = id, .friend_name = "玩家" + id, .friend_lv = level, .is_online = online};
    }

    // Keeps the list's order, so that a comparison checks the places as well as the members.
    static std::vector<std::string> idsOf(const std::vector<Shared<FriendVo>>& list) {
        std::vector<std::string> ids;
        for (const auto& vo : list) ids.push_back(vo->friendId);
        return ids;
    }
};

TEST_F(FriendLists, AListKeepsOnePlayerOnceAndIgnoresEmptyIds) {
    receive(SC_FRIEND_LIST{.friends = {entry("7"), entry(""), entry("7", 30), entry("8")},
                           .applies = {entry("9"), entry("9")},
                           .links = {{.link_id = "8", .name = "玩家8", .link_time = 50}}});
    // The empty id is dropped, and the second "7" updates the first one's record to level 30
    // without taking a new place.
    EXPECT_EQ(idsOf(friends().friendList()), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(friends().getFriendVoByPlayerId("7")->friendLv, 30);
    EXPECT_EQ(friends().getApplyCount(), 1);
    // A friend who is a recent contact is one record in both lists.
    EXPECT_EQ(friends().getRecentVoById("8").get(), friends().getFriendVoByPlayerId("8").get());
    EXPECT_TRUE(FriendDefine::friendInfoUIRedDot());

    // Removing a player who is in no list must leave both friends where they are.
    receive(SC_DEL_FRIEND{.player_id = "nobody", .flag_a = 1, .flag_b = 1});
    receive(SC_DEL_BLACK{.player_id = "nobody"});
    EXPECT_EQ(friends().getFriendCount(), 2);
}

TEST_F(FriendLists, AChangedFriendKeepsItsPlaceAndAListOrdersByItsKeys) {
    receive(SC_FRIEND_LIST{.friends = {entry("1", 10, 0), entry("2", 5), entry("3", 50)}});
    receive(SC_FRIEND_INFO_CHANGE{.info = entry("1", 99, 0)});
    EXPECT_EQ(idsOf(friends().friendList()), (std::vector<std::string>{"1", "2", "3"}));
    // The sorted list puts those online first and the higher level first among them: 3 (level 50),
    // 2 (level 5), then 1, who is offline and comes last even at level 99. The unsorted list above
    // keeps the order of arrival.
    EXPECT_EQ(idsOf(friends().getFriendList()), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(FriendLists, ARequestThatCannotSucceedIsRefusedBeforeItIsSent) {
    receive(SC_FRIEND_LIST{.friends = {entry("2")}, .blacks = {{.black_id = "3", .black_name = "<b>坏人</b>"}}});
    const std::string self = MainPlayData::get().playerId;
    // A friend, a blacklisted player and the player himself: each is a reason of its own to
    // refuse.
    for (const std::string& id : std::vector<std::string>{"2", "3", self})
        FriendController::get().reqAddFriend(id, "x");
    EXPECT_TRUE(sent<CS_ADD_FRIEND>().empty());
    // A stranger's request does go out, which shows that the silence above came from the refusals.
    FriendController::get().reqAddFriend("4", "新人");
    EXPECT_EQ(lastSent<CS_ADD_FRIEND>().player_id, "4");
}

TEST_F(FriendLists, AgreeingToAllEmptiesTheApplicationsBeforeTheAnswerGoes) {
    receive(SC_FRIEND_LIST{.applies = {entry("5"), entry("6"), entry("7")}});
    friends().reqRespondAddFriend("6", false);
    EXPECT_EQ(friends().getApplyCount(), 2);
    // A single answer stands for all that are left, and it goes out with "0" in place of a
    // player's id.
    friends().reqRespondAddFriend(FriendModel::ALL_APPLICATIONS, true);
    EXPECT_EQ(friends().getApplyCount(), 0);
    EXPECT_EQ(lastSent<CS_ADD_FRIEND_REPLY>().player_id, "0");
    EXPECT_EQ(lastSent<CS_ADD_FRIEND_REPLY>().agree, 1);
}

TEST_F(FriendLists, AStrangerWhoWritesBecomesARecentContactOnceTheServerSaysWhoHeIs) {
    friends().addRecentChat("40");
    // The second line comes while the first lookup is still unanswered, so it must not ask the
    // server again.
    friends().addRecentChat("40");
    EXPECT_EQ(sent<CS_FRIEND_FIND_BY_ID>().size(), 1U);
    EXPECT_FALSE(friends().getRecentVoById("40"));
    receive(SC_FRIEND_FIND{.player = {.player_id = "40", .player_name = "路人", .player_lev = 12, .is_online = 1}});
    ASSERT_TRUE(friends().getRecentVoById("40"));
    EXPECT_TRUE(friends().getRecentVoById("40")->isOnline);
    // That answer was no search: the recommendations stay as they were.
    EXPECT_TRUE(friends().recommendList().empty());
}

TEST_F(FriendLists, TheMenuShowsItsButtonsInValueOrderAndSizesItsPanel) {
    auto& menu = open<FriendOperationView>();
    // The buttons are given out of order on purpose: BlackName comes first here but must end up as
    // item3. The name carries tags that must read back unchanged, and the missing guild gets a
    // placeholder.
    menu.showFriendInfo({.playerId = "2", .playerName = "<i>名</i>", .btnList = {BlackName, CheckInfo, PrivateChat}});
    step();
    EXPECT_EQ(textOf("item1"), "查看信息");
    EXPECT_EQ(textOf("item3"), "加入黑名单");
    EXPECT_EQ(textOf("name"), "<i>名</i>");
    EXPECT_EQ(textOf("guild"), "帮派：暂无");
    // The panel's height follows the count of rows; the rows fill it down to its rim.
    constexpr float RIM = 30;
    // Measures from the panel's lower edge up to the button's, as y grows upwards; a negative
    // result would mean a button hanging out below the panel.
    const auto roomUnder = [&](std::string_view lastButton) {
        return widget<zel::Widget>(lastButton).getDerivedRect().y - widget<zel::Widget>("panel").getDerivedRect().y;
    };
    EXPECT_FLOAT_EQ(widget<zel::Widget>("panel").getSize().height, 260);
    EXPECT_LE(roomUnder("item3"), RIM) << "two rows";

    // The same open menu is filled again, so the rows and the height of the first filling must
    // give way. Two buttons share a row: three need 2 rows at 260, seven need 4 rows at 390, which
    // is 65 for each row.
    menu.showFriendInfo({.playerId = "2",
                         .playerName = "苏晚晴",
                         .playerLv = 42,
                         .guildName = "青云阁",
                         .headIcon = 2001,
                         .btnList = {CheckInfo, CopyName, AddFriend, PrivateChat, InviteGuild, InviteTeam, BlackName}});
    step();
    EXPECT_FLOAT_EQ(widget<zel::Widget>("panel").getSize().height, 390);
    EXPECT_LE(roomUnder("item7"), RIM) << "four rows";
    EXPECT_GE(roomUnder("item7"), 0);
    EXPECT_FALSE(
        widget<zel::Widget>("item1").getDerivedRect().intersects(widget<zel::Widget>("headIcon").getDerivedRect()));
    inspect<FriendOperationView>("seven");
}

TEST_F(FriendLists, AMenuForNobodyOpensNothingAndARowMenuOffersWhatFits) {
    // The id "0" stands for no player, so no menu may open even though a button is asked for.
    FriendController::get().ShowFriendOperationView({.playerId = "0", .btnList = {CheckInfo}});
    step();
    EXPECT_FALSE(isOpen<FriendOperationView>());

    receive(SC_FRIEND_LIST{.friends = {entry("2")}, .blacks = {{.black_id = "3"}}});
    FriendController::get().showPlayerRowMenu({.playerId = "2", .playerName = "友"});
    step();
    EXPECT_EQ(textOf("item3"), "删除好友");
    EXPECT_TRUE(isVisible("item5"));
    // For a blacklisted player the third button offers to add him as a friend instead of removing
    // him, and the fifth is gone.
    FriendController::get().showPlayerRowMenu({.playerId = "3", .playerName = "黑"});
    step();
    EXPECT_EQ(textOf("item3"), "加为好友");
    EXPECT_FALSE(isVisible("item5"));
}

TEST_F(FriendLists, BlacklistingAPlayerAlsoTakesHimFromTheRecentContacts) {
    receive(SC_FRIEND_LIST{.links = {{.link_id = "12", .name = "近"}}});
    open<FriendOperationView>().showFriendInfo({.playerId = "12", .playerName = "近", .btnList = {BlackName}});
    step();
    // One click sends two requests, the blacklisting and the removal of the contact. The record is
    // gone without any answer from the server.
    click("item1");
    EXPECT_EQ(lastSent<CS_ADD_BLACK>().player_id, "12");
    EXPECT_EQ(lastSent<CS_DEL_LINK>().player_id, "12");
    EXPECT_FALSE(friends().getRecentVoById("12"));
    EXPECT_FALSE(isOpen<FriendOperationView>());
}

TEST_F(FriendLists, ARefusedActionSaysWhyAndTheMenuClosesAllTheSame) {
    // Player 30 is in no list and no team has been set up, so each action meets its own refusal.
    const std::pair<PlayerBtnFunction, std::string> refusals[] = {
        {FriendDel, "对方不是你的好友"}, {InviteTeam, "请先创建队伍"}, {PresentFlower, "功能暂未开放"}};
    for (const auto& [action, message] : refusals) {
        open<FriendOperationView>().showFriendInfo({.playerId = "30", .playerName = "路人", .btnList = {action}});
        step();
        click("item1");
        EXPECT_TRUE(showsText(message)) << message;
        EXPECT_FALSE(isOpen<FriendOperationView>());
        advance(std::chrono::seconds(3));
    }
    EXPECT_TRUE(sent<CS_DEL_FRIEND>().empty());
}
