/*
 * Checks the older player menu: which buttons its filter keeps, how its rows set its size and
 * place, what its buttons do and which answers may redraw it. A test fills the shared guild model
 * where rank matters, opens the menu through the older UI manager and clicks a button, whose node
 * is named by the number of its kind. The outcome is then read from the last message sent or from
 * the windows that are open.
 */
#include <algorithm>

#include "core/base/Stage.h"
#include "protocol/FriendProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/view/OlderInit.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/PlayerMenu.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

using older::PlayerMenuButton;

class OlderPlayerMenu : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        older::init();
    }

    // Relies on the kinds being numbered 1 to 12 without gaps; a kind with a higher number would
    // be missed until the bound is raised.
    static std::vector<PlayerMenuButton> everyKind() {
        std::vector<PlayerMenuButton> kinds;
        for (int kind = 1; kind <= 12; ++kind) kinds.push_back(static_cast<PlayerMenuButton>(kind));
        return kinds;
    }
    // Sets rank and guild id together, as the state without a guild is also a pair: job -1 and id
    // "0". A smaller position is a higher rank.
    static void joinGuild(int position) {
        GuildController::getModel().guildJob = position;
        GuildController::getModel().guildId = "g1";
    }
    // The reference is good only while the manager keeps this menu, so tests call this again after
    // a click that closes it.
    older::PlayerMenu& openMenu(older::PlayerMenuData data) {
        const auto menu = older::UIManager::get().openAs<older::PlayerMenu>(older::PlayerMenu::NAME);
        menu->show(std::move(data));
        step();
        return *menu;
    }
    static older::PlayerMenuData sample(std::vector<PlayerMenuButton> buttons) {
        return {.playerId = "2001",
                .playerName = "青衫客",
                .playerLv = 46,
                .guildName = "听雨楼",
                .headIcon = 1001,
                .btnList = std::move(buttons)};
    }
};

TEST_F(OlderPlayerMenu, TheFilterDropsTheInvitationBelowTheEldersAndAlwaysTheFlowers) {
    struct Case {
        std::optional<int> position;
        bool invites;
    };
    // The border lies between positions 3 and 4. The first case has no guild at all and loses the
    // invitation as well.
    for (const Case& test : {Case{{}, false}, Case{1, true}, Case{3, true}, Case{4, false}, Case{5, false}}) {
        // The model is shared by the cases, so the rank left by the one before is wiped first.
        GuildController::getModel().guildJob = -1;
        GuildController::getModel().guildId = "0";
        if (test.position) joinGuild(*test.position);
        auto buttons = everyKind();
        older::PlayerMenu::filterButtons(buttons);
        EXPECT_EQ(std::ranges::count(buttons, PlayerMenuButton::InviteGuild), test.invites ? 1 : 0);
        EXPECT_EQ(std::ranges::count(buttons, PlayerMenuButton::PresentFlower), 0);
    }
}

TEST_F(OlderPlayerMenu, RowsOfTwoSizeTheMenuAndItHangsInsideTheStage) {
    using enum PlayerMenuButton;
    auto& menu = openMenu(sample({CheckInfo, AddFriend, PrivateChat, CopyName, BlackName}));
    const auto content = menu.findChild("content");
    // Five buttons in rows of two need three rows, which gives 3 * 60 + 243 = 423.
    EXPECT_FLOAT_EQ(content->getContentSize().height, 3 * 60 + 243);
    const auto third = content->getChild("con3");
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->getChildAs<older::Control>("btn2")->isVisible()) << "the third row's second slot is empty";
    EXPECT_TRUE(third->getChild("6")) << "the fifth button, named by its kind";

    const Stage& stage = Stage::get();
    // Shows the open menu again with two buttons, at a point near the left edge and 500 beyond the
    // stage's height, so both directions have to be corrected.
    menu.show(
        {.x = 100, .y = stage.height + 500, .playerId = "2001", .headIcon = 1001, .btnList = {CheckInfo, AddFriend}});
    const engine::Size size = content->getContentSize();
    // The position is the middle of the content, so half the size is taken off to get its edge.
    EXPECT_FLOAT_EQ(content->getPositionX() - size.width / 2, 1) << "closer to the left edge than its width";
    // A margin of 1 remains at the far edge: on a stage 720 high, a menu 303 high starts at 720 -
    // 303 - 1 = 416.
    EXPECT_FLOAT_EQ(content->getPositionY() - size.height / 2, stage.height - size.height - 1);
    EXPECT_FALSE(content->getChild("con2")) << "rows of an earlier showing go";
}

TEST_F(OlderPlayerMenu, ButtonsActThroughTodaysFeatures) {
    using enum PlayerMenuButton;
    joinGuild(1);
    // A pointer and not a reference, because it is set to a newly opened menu before each further
    // click.
    auto* menu = &openMenu(sample({CheckInfo, AddFriend, FriendDel, Demise}));
    click(menu->findChild("1")->asWidget());
    EXPECT_EQ(lastSent<CS_OTHER_PLAYER_INFO>().player_id, "2001");
    EXPECT_FALSE(isOpen<PlayerMenuUI>());
    menu = &openMenu(sample({FriendDel}));
    click(menu->findChild("10")->asWidget());
    EXPECT_EQ(lastSent<CS_DEL_FRIEND>().player_id, "2001");
    menu = &openMenu(sample({Demise}));
    // This button asks first: it opens a tips window, and the message is looked for after its yes
    // is clicked.
    click(menu->findChild("11")->asWidget());
    step();
    EXPECT_TRUE(isOpen<TipsUI>());
    click(older::UIManager::get().getOpenedUI("TipsUI")->getChildAs<older::Control>("yes")->getWidget());
    EXPECT_EQ(lastSent<CS_MASTER_DEMISE>().player_id, "2001");
}

TEST_F(OlderPlayerMenu, AppointingAnEqualOrHigherRankIsRefused) {
    joinGuild(2);
    GuildMemberVo member;
    member.playerId = "2001";
    // The same rank as the player's own, which is the closest case that must still be refused.
    member.guildJob = 2;
    // The entry carries the id used by sample, so the menu's player can be found in the list with
    // a rank.
    GuildController::getModel().guildMemberList.push_back(member);
    auto& menu = openMenu(sample({PlayerMenuButton::GuildPosition}));
    click(menu.findChild("7")->asWidget());
    EXPECT_FALSE(game().ui().isOpened("ChangeGuildDutyView"));
}

TEST_F(OlderPlayerMenu, TheMainPlayersOwnMenuSendsNothing) {
    older::PlayerMenu::showMenu(
        {.playerId = MainPlayData::get().getPlayerId(), .btnList = {PlayerMenuButton::AddFriend}});
    // A menu without buttons sends no request either; the check below covers this call and the one
    // before it.
    older::PlayerMenu::showMenu({.playerId = "2001"});
    EXPECT_TRUE(sent<CS_OTHER_PLAYER_INFO_CHAT>().empty());
    older::PlayerMenu::showMenu({.x = 300, .y = 200, .playerId = "2001", .btnList = {PlayerMenuButton::AddFriend}});
    // The wanted position travels with the request, so it can be read from the message.
    EXPECT_EQ(lastSent<CS_OTHER_PLAYER_INFO_CHAT>().x, 300);
}

TEST_F(OlderPlayerMenu, PicturesWithFiveButtonsAndWithEveryKindTheFilterKeeps) {
    using enum PlayerMenuButton;
    // At position 1 the filter keeps the invitation, so of the twelve kinds only the flowers go
    // and eleven are pictured.
    joinGuild(1);
    openMenu(sample({CheckInfo, AddFriend, PrivateChat, CopyName, BlackName}));
    inspect<PlayerMenuUI>("five");
    close<PlayerMenuUI>();
    openMenu(sample(everyKind()));
    inspect<PlayerMenuUI>("eleven");
    // The level is a badge on the head's lower corner, clear of the name and the guild.
    const engine::Rect head = widget("content/infoCon/headIcon").getDerivedRect();
    const engine::Rect level = widget("content/infoCon/lvTxt").getDerivedRect();
    EXPECT_EQ(textOf("content/infoCon/lvTxt"), "46");
    // The badge must overlap the head while its middle stays left of the head's middle.
    EXPECT_TRUE(level.intersects(head));
    EXPECT_LT(level.center().x, head.center().x);
    for (const char* text : {"content/infoCon/nameTxt", "content/infoCon/guildTxt"})
        EXPECT_FALSE(level.intersects(widget(text).getDerivedRect())) << text;
}

TEST_F(OlderPlayerMenu, ALaterAnswerRedrawsOnlyTheSamePlayer) {
    auto& menu = openMenu(sample({PlayerMenuButton::AddFriend}));
    // Carries another player's id, as an answer would that arrives after the menu has moved on to
    // someone else.
    menu.refreshPlayerInfo({.playerId = "3003", .playerName = "旁人", .headIcon = 1001});
    EXPECT_EQ(textOf("content/infoCon/nameTxt"), "青衫客");
    menu.refreshPlayerInfo(
        {.playerId = "2001", .playerName = "青衫客改", .playerLv = 47, .guildName = "", .headIcon = 1002});
    EXPECT_EQ(textOf("content/infoCon/nameTxt"), "青衫客改");
    // An empty guild name is shown as a word for none and not as a blank.
    EXPECT_NE(textOf("content/infoCon/guildTxt").find("无"), std::string::npos);
    menu.closeMenue();
    // Closing takes effect with a delay: the window is still open right after the call and gone
    // 100 ms later.
    EXPECT_TRUE(isOpen<PlayerMenuUI>());
    advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(isOpen<PlayerMenuUI>());
}
