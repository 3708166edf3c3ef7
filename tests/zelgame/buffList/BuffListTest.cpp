/*
 * Checks the buff window: buffs with an end time count down and drop out of the list, a long list
 * scrolls by whole rows, and the blood bag's view closes by itself. Both kinds of content are
 * opened through the controller and share one view class.
 */
#include <array>

#include "schema/buff_data.h"
#include "support/InGame.h"
#include "zelgame/buffList/BuffListController.h"
#include "zelgame/buffList/view/BuffListView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/scene/model/vo/BuffVo.h"

namespace {

class BuffList : public InGame {
protected:
    static Shared<BuffVo> buff(int id, int seconds, int level = 1) {
        // The record holds an absolute end in server time, so the countdown starts when the buff
        // is made, not when it is shown.
        return makeShared<BuffVo>(BuffRecord{.buff_id = id,
                                             .time = GameData::get().getServerTime() + seconds,
                                             .attrs = {{.type = 1000, .value = level}}});
    }
    void show(const std::vector<Shared<BuffVo>>& buffs) {
        BuffListController::get().openEnter(buffs, HudDefine::BuffType::SelfBuffList, {58, 500});
        step();
    }
};

TEST_F(BuffList, BuffsCountDownAndGo) {
    // This writes into the shared configuration row and must come before the list is shown. With a
    // time of 0 in the table, 611 still shows its own 600 seconds as ten minutes.
    const_cast<BuffDataRow&>(*ConfigManager::getBuffData(611)).time = 0;
    show({buff(1, 8, 3), buff(605, 2), buff(424242, 5), buff(611, 600), buff(603, 2)});
    inspect<BuffListView>();
    EXPECT_TRUE(showsText("护体等级3") && showsText("10分"));
    // Five go in and four are listed: 424242 is left out. After 2.1 seconds 605 and 603 have run
    // out as well, which leaves 2.
    EXPECT_EQ(textOf("labBuffNum"), "4");
    EXPECT_EQ(widget("imgBuffBg").getHeight(), 330);
    advance(2100ms);
    EXPECT_EQ(textOf("labBuffNum"), "2");
    EXPECT_EQ(textOf("buffListView/0/leftTime"), "6秒");

    // The list was opened as the player's own, so the event for a target's list must not close it.
    fireGlobalEvent(Event::CloseTargetBuffListView{});
    EXPECT_TRUE(isOpen<BuffListView>());
    fireGlobalEvent(Event::CloseBuffListView{});
    EXPECT_FALSE(isOpen<BuffListView>());
}

TEST_F(BuffList, EveryBuffAtOnceScrollsOnWholeRows) {
    // Every state of the game on the player at once, long and short.
    constexpr std::array BUFFS{1, 601, 602, 603, 604, 605, 606, 700, 2401, 611};
    std::vector<Shared<BuffVo>> all;
    for (std::size_t at = 0; at < BUFFS.size(); ++at)
        all.push_back(buff(BUFFS.at(at), 30 + static_cast<int>(at) * 400, 1 + static_cast<int>(at % 5)));
    show(all);
    inspectThroughList<BuffListView>("buffListView", "every buff");
}

TEST_F(BuffList, OnlyABloodBagClosesByItself) {
    BuffListController::get().openNotBuffView(9001, 1'250'000, {58, 500});
    step();
    inspect<BuffListView>("bloodBag");
    advance(5100ms);
    EXPECT_FALSE(isOpen<BuffListView>());

    BuffListController::get().openNotBuffView(9002, 1, {58, 500});
    // The buff list follows the second item at once and must outlast the roughly five seconds
    // after which the blood bag went.
    show({buff(1, 60)});
    advance(6s);
    EXPECT_TRUE(isOpen<BuffListView>());
}

}  // namespace
