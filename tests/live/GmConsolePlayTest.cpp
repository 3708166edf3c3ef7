// The GM console against the development server: the server's commands by group, one picked, changed and sent from
// the HUD's button; and a character whose record names him no game master gets no command and runs none.
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "protocol/SysProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/gm/view/GmView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace {

using namespace std::chrono_literals;

bool hasCommands() {
    return !GmController::getModel().commandIndex2Key.empty();
}

}  // namespace

class GmConsolePlay : public AgainstServer {
protected:
    GmConsolePlay() : AgainstServer(Link::Sockets) {}
};

TEST_F(GmConsolePlay, ACommandPickedFromItsGroupIsSentAsChangedAndOnlyAGameMasterRunsAny) {
    advanceUntil(hasCommands);
    click("btnGm");
    advanceUntil([this] { return isOpen<GmView>(); });
    const std::string& firstGroup = GmController::getModel().commandIndex2Key.front();
    EXPECT_EQ(textOf("lvTab/0"), firstGroup);
    click("gvCommands/1");
    EXPECT_EQ(textOf("tbText"), GmController::getModel().commands.at(firstGroup).at(1).eg);
    type("tbText", "gold 500");
    click("btnSubmit");
    advanceUntil([] { return MainPlayData::get().gold == 500; });
    EXPECT_TRUE(saidInSystemChannel("指令已执行"));
    close<GmView>();

    dev::baseData(session()).gm = 0;
    sendNetMsg(CS_GM_COMMAND{"gold 500"});
    advance(1s);
    EXPECT_EQ(dev::baseData(session()).gold, 500) << "a player's command runs nothing";
    returnToLogin();
    logIn("first");
    advance(2s);
    EXPECT_FALSE(hasCommands());
    EXPECT_FALSE(isVisible("btnGm"));
}

// A companion that a command gives is shown on its card, which takes the screen from the console as from the HUD; the
// console comes back once the companion is kept, with the answer and the box that took the command.
TEST_F(GmConsolePlay, ACompanionsCardThatACommandGivesComesOverTheConsoleWhichComesBackAfterIt) {
    advanceUntil(hasCommands);
    click("btnGm");
    advanceUntil([this] { return isOpen<GmView>(); });
    type("tbText", "pet 103");
    press(engine::Key::Enter);
    advanceUntil([] {
        const auto card = game().ui().findView<PetObtainedSmallView>();
        return card && card->isSettled();
    });
    EXPECT_FALSE(isVisible("tbText")) << "the console over the card";
    EXPECT_TRUE(isVisible("btnGet") || isVisible("btnNoAdvise") || isVisible("btnAdvise"));
    inspect<PetObtainedSmallView>("given-at-the-gm-console");
    keepNewPet();
    advance(1s);
    ASSERT_TRUE(isVisible("tbText"));
    EXPECT_EQ(textOf("labAnswer"), "指令已执行");
    EXPECT_TRUE(game().director().input().isTextInputActive()) << "the box takes the next command";
}

// A command that finds nothing to do says why, and never that it was carried out.
TEST_F(GmConsolePlay, ACommandWithNothingToDoSaysWhyInsteadOfThatItWasDone) {
    const std::pair<const char*, const char*> refusals[] = {
        {"petdungeonnext", "没有正在自动闯关的关卡"},  // no pet dungeon fights by itself
        {"map 99999", "没有这张地图"},
        {"bless 3 30 0", "种类须为1（坐骑）或2（羽翼）"},
        {"speedcalc", "没有正在进行的冲榜"},  // no cycle runs on a new server
        {"goddessattempts", "你还没有帮派"},
        {"guildlevel 3", "你还没有帮派"},
        {"guildjoin 99 1", "没有第99个示例帮派"},
        {"warflag 2", "不在领地战的战场中"},
        {"warres 500", "不在领地战的战场中"},
        {"warflag 5", "阵营须为1（青营）或2（赤营）"},
        {"item 99999999 1", "没有这种道具"},
        {"pet 99999", "没有这种美人，或美人已满"},
        {"title 9999", "没有这个称号，或已经拥有"},
        {"task 99999999", "没有这个任务"},
        {"towerfloor 5", "不在通天塔中"},
        {"mountstep 3 5", "种类须为1（坐骑）或2（羽翼）"},
        {"mountstep 1 999", "没有这一阶"},
        {"cycle 77", "没有这一轮循环活动"},
        {"cyclenext", "没有正在进行的循环活动"},
        {"petfit 9 1", "没有这一位美人"},
        {"petout 9", "没有这一位美人"},
        {"actfigure 3 1 0", "没有这一种类的这个幻化"},
        {"auctionstock 5", "种类须为0（帮派拍卖）或1（全服拍卖）"},
        {"auction 7 2", "种类须为0（帮派拍卖）或1（全服拍卖）"},
    };
    for (const auto& [command, why] : refusals) {
        SocialityController::getModel().getChannelData(ChannelType::SYSTEM).clear();
        gm(command);
        EXPECT_TRUE(saidInSystemChannel(why)) << command;
        EXPECT_FALSE(saidInSystemChannel("指令已执行")) << command;
    }
    gm("die");
    SocialityController::getModel().getChannelData(ChannelType::SYSTEM).clear();
    gm("die");
    EXPECT_TRUE(saidInSystemChannel("不在地图上或已经倒下")) << "one who has fallen falls no further";
}

// The word that is no number comes back in the reply as it was typed: the reply's markup is the server's own.
TEST_F(GmConsolePlay, AWordThatIsNoNumberComesBackAsTyped) {
    SocialityController::getModel().getChannelData(ChannelType::SYSTEM).clear();
    gm("gold <br/><font>");
    EXPECT_TRUE(saidInSystemChannel("参数须为数字：&lt;br/&gt;&lt;font&gt;"));
}
