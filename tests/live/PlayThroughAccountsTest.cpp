// A change of account from the settings: what one account gathered (money, bag, companions, a guild, a team, its
// chats, a friend, mail and windows, and the boards of the companion features that open at higher levels) is nowhere
// to be seen by the account that logs in after it.
#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/vo/FriendVo.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

constexpr int PRIVATE_CHANNEL = 7;
constexpr std::string_view SAID = "今晚一起打帮派首领";
constexpr std::string_view WHISPERED = "记得带上药";
constexpr int KEPT_ITEM = 2030001;
constexpr int BOUNTY_CHAIN = 50001;
/// Where the skill boxes, the love track and the god pets are all open.
constexpr int COMPANIONS_LEVEL = 80;
constexpr int FIRST_STONES = 3000;
constexpr int FIRST_GOD = 601;

std::size_t linesIn(ChannelType channel) {
    return SocialityController::getModel().getChannelData(channel).size();
}

bool showsLine(std::string_view part) {
    for (const ChannelType channel : {ChannelType::WORLD, ChannelType::GUILD, ChannelType::PRIVATE}) {
        const auto& lines = SocialityController::getModel().getChannelData(channel);
        if (std::ranges::any_of(lines,
                                [part](const ChatVo& line) { return line.content.find(part) != std::string::npos; }))
            return true;
    }
    return false;
}

std::string heldTasks() {
    std::string ids;
    for (const TaskRecord& task : TaskController::getModel().getAcceptTaskLit())
        ids += fmt::format("{} ", task.task_id);
    return ids;
}

std::string openWindows() {
    std::string names;
    for (const auto& window : game().ui().getOpenedUIs()) names += std::string(window->getName()) + " ";
    return names;
}

}  // namespace

class PlayThroughAccounts : public PlayThrough {
protected:
    /// What the program shows of the account that is logged in, once the windows of its arrival are put away.
    std::map<std::string, std::string> shown() {
        backToHud();
        const MainPlayData& self = MainPlayData::get();
        FriendModel& friends = FriendController::getModel();
        return {{"level", std::to_string(self.level)},
                {"money", fmt::format("{} {} {}", self.gold, self.bindGold, self.copper)},
                {"bag", std::to_string(BagModel::get().getBagByType(BagModel::BAG).size())},
                {"companions", std::to_string(PetModel::get().getPetCount())},
                {"guild", fmt::format("{} {}", GuildController::getModel().getHasGuild(), self.guildDonate)},
                {"team", std::to_string(TeamController::getModel().getTeamMemberNum())},
                {"chats", fmt::format("{} {}", linesIn(ChannelType::GUILD), linesIn(ChannelType::PRIVATE))},
                {"friends", fmt::format("{} {}", friends.getFriendList().size(), friends.getRecentList().size())},
                {"mails", std::to_string(MailController::getModel().getMailList().size())},
                {"tasks", heldTasks()},
                {"windows", openWindows()},
                {"red dots", fmt::format("{}", shownRedDots().size())}};
    }

    /// The settings' change of account, which leads back to the login screen and in again.
    void changeAccountTo(const std::string& account) {
        tapHud("btnSetting");
        waitFor("SettingView");
        // The platform asks for the account to switch to, over the game.
        click("btnChange");
        waitFor("UserInfoView");
        type("account", account);
        click("btn_sure");
        logIn(account);
    }

    /// The boards of the companion features as their windows find them: the skill boxes' ladder and stones once their
    /// window is open, the love track and the god pets.
    std::map<std::string, std::string> companionBoards() {
        backToHud();
        const PetSkillBoxModel& boxes = PetSkillBoxController::getModel();
        tapActivity(FuncBtn::PetSkillBox);
        waitFor("PetSkillBoxView");
        awaitThat("the boxes", [&boxes] { return !boxes.getBoxDataList().empty(); });
        std::string ladder;
        for (const SkillBoxRecord& box : boxes.getBoxDataList()) ladder += fmt::format("{}:{} ", box.index, box.state);
        std::map<std::string, std::string> shown{
            {"boxes", fmt::format("{}stones {} guide {}", ladder, boxes.getStoneCnt(), boxes.getGuideIdx())},
            {"love", std::to_string(LoveController::getModel().getLoveValue())},
            {"god pets", std::to_string(GodPetController::getModel().getPetInfoList().size())}};
        backToHud();
        return shown;
    }
};

TEST_F(PlayThroughAccounts, WhatAnAccountGatheredIsNotSeenByTheNextAfterAChangeOfAccountFromTheSettings) {
    // The first account's day: money, an item, a companion, mail, a guild, and a fellow who teams up, talks and
    // becomes a friend.
    gm("level 40");
    gm("gold 1000");
    gm(fmt::format("item {} 5", KEPT_ITEM));
    gm("pet 101");
    gm("mail 1 1");
    gm("guildjoin 1 5");
    RawPlayer fellow(server, "fellow");
    fellow.gm("level 40");
    fellow.send(CS_MAP_ENTER{});
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    backToHud();
    // Past the hall's join level the day's bounty chain is his: the hall's row leads to its giver, who takes the first
    // ring back.
    awaitThat("the day's bounty chain",
              [] { return static_cast<bool>(TaskController::getModel().getAcceptTask(BOUNTY_CHAIN)); });
    goFromHall(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    waitFor("TaskSubmitBountyView");
    click("btn_lingqu");
    awaitThat("the second ring", [] {
        const auto chain = TaskController::getModel().getAcceptTask(BOUNTY_CHAIN);
        return chain && chain->cycle == 2;
    });
    backToHud();
    fellow.send(CS_CREATE_TEAM{.mission = 1});
    advance(0.5s);
    fellow.send(CS_TEAM_INVITE{.player_id = MainPlayData::get().getPlayerId()});
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the team", [] { return TeamController::getModel().getTeamMemberNum() == 2; });
    fellow.send(CS_CHAT{
        .channel = PRIVATE_CHANNEL, .content = std::string(WHISPERED), .target_id = MainPlayData::get().getPlayerId()});
    awaitThat("the whisper", [] { return showsLine(WHISPERED); });
    backToHud();
    // The fellow asks to be friends, and the player agrees from the HUD.
    fellow.send(CS_ADD_FRIEND{.player_id = MainPlayData::get().getPlayerId()});
    awaitThat("the application", [this] { return isVisible("btnFriendApply"); });
    putNoticesAside();
    click("btnFriendApply");
    waitFor("ApplyFriendView");
    advance(0.5s);
    const auto& applications = FriendController::getModel().applyList();
    const auto application = std::ranges::find(applications, fellow.id(), &FriendVo::friendId);
    ASSERT_NE(application, applications.end());
    click(fmt::format("lvApply/{}/btnAgree", application - applications.begin()));
    awaitThat("the friend", [&] { return FriendController::getModel().isMyFriend(fellow.id()); });
    backToHud();
    click("conMsg/bg/message");
    waitFor("SocialityView");
    advance(1s);  // it slides in from the left
    click("rb1");
    type("inputTxt", std::string(SAID));
    click("btnSend");
    awaitThat("the line to the world", [] { return showsLine(SAID); });
    backToHud();
    ASSERT_GT(MainPlayData::get().gold, 0);
    ASSERT_GT(PetModel::get().getPetCount(), 0);
    ASSERT_FALSE(MailController::getModel().getMailList().empty());
    ASSERT_TRUE(TaskController::getModel().getAcceptTask(BOUNTY_CHAIN));
    const std::string firstName = MainPlayData::get().name;

    // The settings' change of account leads back to the login screen.
    tapHud("btnBag");
    waitFor("BagView");
    backToHud();
    changeAccountTo("second");
    // None of the first account's windows is left, and what a new character meets opens over the HUD.
    for (const char* window : {"SettingView", "UserInfoView", "BagView", "SocialityView", "TipDialogView"})
        EXPECT_FALSE(game().ui().isOpened(window)) << window;
    EXPECT_TRUE(game().ui().isOpened("ChapterDescView")) << openWindows();
    const auto afterTheFirst = shown();
    EXPECT_EQ(MainPlayData::get().level, 1);
    EXPECT_EQ(BagModel::get().getCntByItemTId(KEPT_ITEM), 0);
    EXPECT_EQ(PetModel::get().getPetCount(), 0);
    EXPECT_FALSE(GuildController::getModel().getHasGuild());
    EXPECT_EQ(TeamController::getModel().getTeamMemberNum(), 0);
    EXPECT_FALSE(showsLine(SAID));
    EXPECT_FALSE(showsLine(WHISPERED));
    EXPECT_FALSE(FriendController::getModel().isMyFriend(fellow.id()));
    EXPECT_FALSE(TaskController::getModel().getAcceptTask(BOUNTY_CHAIN));
    EXPECT_EQ(TaskController::getModel().getGuildTaskID(), 0) << "the guild's loop went with the guild";
    // The windows that the first account opened show nothing of it when the second opens them.
    EXPECT_FALSE(showsText(firstName)) << "on the HUD";
    click("conMsg/bg/message");
    waitFor("SocialityView");
    advance(1s);
    for (const std::string_view line : {SAID, WHISPERED, std::string_view(firstName)})
        EXPECT_FALSE(showsText(line)) << line;
    backToHud();

    // Everything else is what a program that never saw the first account shows of the second.
    launch();
    logIn("second");
    EXPECT_EQ(afterTheFirst, shown());
}

// The companion features keep their boards for the whole program: the next account's come from the server at the entry
// or as their functions open, in a jump of many levels too, before a window of theirs can show the last one's.
TEST_F(PlayThroughAccounts, TheCompanionBoardsOfTheFirstAccountAreNotWhatTheNextFindsWhenItReachesThem) {
    gm(fmt::format("level {}", COMPANIONS_LEVEL));
    gm(fmt::format("stones {}", FIRST_STONES));
    gm("lovetask 1 3");
    gm("godkit");
    awaitThat("the stones", [] { return PetSkillBoxController::getModel().getStoneCnt() >= FIRST_STONES; });
    awaitThat("the love", [] { return LoveController::getModel().getLoveValue() > 0; });
    awaitThat("the god kit's pets", [] { return PetModel::get().getPetCount() >= 2; });
    GodPetController::get().requestPetSelect(FIRST_GOD, PetModel::get().getPetInfoByIndex(1)->getId());
    awaitThat("the god pet", [] { return !GodPetController::getModel().getPetInfoList().empty(); });
    playWhatComes();

    changeAccountTo("second");
    gm(fmt::format("level {}", COMPANIONS_LEVEL));
    playWhatComes();
    const auto reached = companionBoards();
    EXPECT_EQ(reached.at("love"), "0");
    EXPECT_EQ(reached.at("god pets"), "0");

    // What a program that never saw the first account finds of the second.
    launch();
    logIn("second");
    playWhatComes();
    EXPECT_EQ(reached, companionBoards());
}
