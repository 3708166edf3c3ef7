#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "support/InGame.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/gm/view/GmView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/sociality/view/SocialityView.h"

using namespace std::chrono_literals;

TEST_F(InGame, TheGmConsoleGroupsCommandsAndSendsAnExampleOnlyOnSubmit) {
    receive(SC_GM_LIST{{{"角色", "设置等级", "level 50"},
                        {"场景", "切换地图", "map 102"},
                        {"角色", "增加元宝", "gold 1000"},
                        // The longest caption the development server gives, which must still fit its button.
                        {"角色", "加入第n个示例帮派（第5个的帮主久未上线），职位r（1帮主到5帮众）", "guildjoin 1 5"}}});
    open<GmView>();
    click("gvCommands/1");
    EXPECT_EQ(textOf("tbText"), "gold 1000");
    inspect<GmView>();
    click("Item2");
    click("gvCommands/0");
    EXPECT_TRUE(sent<CS_GM_COMMAND>().empty());
    click("btnSubmit");
    EXPECT_EQ(lastSent<CS_GM_COMMAND>().command, "map 102");
    type("tbText", "level 50");
    press(engine::Key::Enter);
    EXPECT_EQ(lastSent<CS_GM_COMMAND>().command, "Level 50") << "the return key sends what was typed";

    receive(SC_GM_LIST{});
    open<GmView>();
    EXPECT_FALSE(isVisible("Item1") || showsText("切换地图"));

    receive(SC_GM_LIST{{{"角色", "设置等级", "level 50"}}});
    game().doBackLogin();
    EXPECT_TRUE(GmController::getModel().commandIndex2Key.empty()) << "a game master's list is not the next player's";
}

namespace {

// Typed as on a keyboard, with no click on the box: the text goes wherever the keys go.
void typeIntoTheFocus(std::string_view text) {
    engine::Input& input = game().director().input();
    input.keyChanged({.key = engine::Key{'a'}, .pressed = true, .control = true});
    input.keyChanged({.key = engine::Key{'a'}, .pressed = false, .control = true});
    input.textTyped(text);
}

}  // namespace

// A command picked from the list goes with the return key as with 提交, and after a command sent with it the next
// one is typed over the last without a click on the box.
TEST_F(InGame, TheGmConsolesReturnKeySendsAPickedExampleAndTheBoxTakesTheNextCommand) {
    receive(SC_GM_LIST{{{"角色", "增加元宝", "gold 1000"}, {"角色", "设置等级", "level 50"}}});
    open<GmView>();
    click("gvCommands/0");
    press(engine::Key::Enter);
    ASSERT_EQ(sent<CS_GM_COMMAND>().size(), 1U) << "the picked example went with the return key";
    EXPECT_EQ(lastSent<CS_GM_COMMAND>().command, "gold 1000");

    typeIntoTheFocus("warstart");
    press(engine::Key::Enter);
    typeIntoTheFocus("warflag 2");
    press(engine::Key::Enter);
    ASSERT_EQ(sent<CS_GM_COMMAND>().size(), 3U);
    EXPECT_EQ(sent<CS_GM_COMMAND>().at(1).command, "Warstart");
    EXPECT_EQ(lastSent<CS_GM_COMMAND>().command, "Warflag 2");
    EXPECT_TRUE(game().director().input().isTextInputActive()) << "the box still takes keys";
}

// The answer to a command comes as a system line of the HUD's chat strip, which the console leaves in sight and in
// reach.
TEST_F(InGame, TheGmConsoleLeavesTheChatLineOfItsAnswerInSight) {
    open<GmView>();
    type("tbText", "gold 1000");
    click("btnSubmit");
    receive(SC_GM_COMMAND{.reply = "指令已执行"});
    step();
    const engine::Rect strip = widget("conMsg").getDerivedRect();
    for (const char* part : {"tbText", "btnSubmit", "gvCommands", "btn_close"})
        EXPECT_FALSE(widget(part).getDerivedRect().intersects(strip)) << part << " over the chat strip";
    EXPECT_TRUE(showsText("指令已执行"));
    click("conMsg");
    advance(0.6s);
    EXPECT_TRUE(isOpen<SocialityView>()) << "nothing of the console lies over the strip";
}

// While the field's gains come as system lines of the strip, faster than it holds them, the answer to what was typed
// stays in the console until the next command.
TEST_F(InGame, TheGmConsoleKeepsItsAnswerWhileNewerLinesPushItOutOfTheStrip) {
    advance(2s);  // after the entry's welcome line
    open<GmView>();
    type("tbText", "gold 1000");
    click("btnSubmit");
    receive(SC_GM_COMMAND{.reply = "指令已执行"});
    for (int gain = 1; gain <= 6; ++gain) {
        SocialityController::get().simulationSendMsg(ChannelType::SYSTEM, "您获得了强化石*" + std::to_string(gain),
                                                     SocialityDefine::SHOW_IN_SYSTEM_CHANNEL);
    }
    advance(2s);
    const auto& strip = widget<zel::ListView>("message");
    ASSERT_EQ(strip.getItem(strip.getItemCount() - 1).as<zel::RichLabel>()->getPlainText(), "[系统]您获得了强化石*6");
    EXPECT_EQ(textOf("labAnswer"), "指令已执行");
    inspect<GmView>("answered");

    type("tbText", "warstart");
    click("btnSubmit");
    EXPECT_FALSE(isVisible("labAnswer")) << "no earlier answer stands for the new command's";
    receive(SC_GM_COMMAND{.reply = "没有正在进行的冲榜"});
    EXPECT_EQ(textOf("labAnswer"), "没有正在进行的冲榜");
}

TEST_F(InGame, ANoticeThatOpensOverTheGmConsoleTakesNoneOfItsTaps) {
    open<GmView>();
    type("tbText", "clockto 20 59");
    // An activity starts while the command is still being typed.
    PlayHallController::get().openActivityNoticeView({.id = PlayHallDefine::ActivityIdList::TowerPVP});
    step();
    ASSERT_TRUE(isOpen<ActivityNoticeView>());
    type("tbText", "warstation");
    click("btnSubmit");
    EXPECT_EQ(lastSent<CS_GM_COMMAND>().command, "Warstation");
    inspect<GmView>("over-a-notice");

    close<GmView>();
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "the notice waits under the console";
    click("btnGo");
}
