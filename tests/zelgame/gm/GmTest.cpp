#include "support/InGame.h"
#include "zelgame/gm/view/GmView.h"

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

    receive(SC_GM_LIST{});
    open<GmView>();
    EXPECT_FALSE(isVisible("Item1") || showsText("切换地图"));
}
