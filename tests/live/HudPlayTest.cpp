#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "live/support/Playing.h"
#include "support/NamePlate.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/trace/HudTaskView.h"

namespace {

class HudPlay : public AgainstServer {};

TEST_F(HudPlay, AtTheLastLevelEveryActivityButtonStandsClearOfTheOthersTheTargetPanelAndTheNamePlate) {
    // In the opening week of a server, with a festival and an activity cycle under way.
    gm("level 300");
    gm("all");
    gm("openday 5");
    gm("festival 1 0");
    gm("cycle 1");
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(2s);

    std::vector<Ptr<zel::Widget>> shown;
    for (const auto& button : view<HudTopRightView>().getRootWidget()->getChild("btns")->getWidgets()) {
        if (button->isVisible()) shown.push_back(button);
    }
    ASSERT_EQ(shown.size(), 16U) << "the three lines are full";
    // The fold toggle and the notice bar stand beside the lines too.
    for (const char* beside : {"btnHide", "wtNotice"}) shown.push_back(&widget(beside));
    const engine::Rect target = view<HudTopCenterView>().getRootWidget()->getChild("wtTarget")->getDerivedRect();
    const engine::Rect plate = mainPlayerPlate();
    ASSERT_FALSE(plate.isEmpty());
    inspect<HudView>("last-level");
    for (std::size_t one = 0; one < shown.size(); ++one) {
        const engine::Rect place = shown[one]->getDerivedRect();
        EXPECT_FALSE(place.intersects(target)) << shown[one]->getName() << " stands over the target panel";
        EXPECT_FALSE(place.intersects(plate)) << shown[one]->getName() << " stands over the name plate";
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            EXPECT_FALSE(place.intersects(shown[other]->getDerivedRect()))
                << shown[one]->getName() << " and " << shown[other]->getName() << " stand on one place";
        }
    }

    // The quick-use card, close button and all, stands below the full lines.
    constexpr int PET_CARD = 11010104;
    PromptQueue prompts{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(prompts);
    advance(0.5s);
    inspect<HudView>("last-level-card");
    for (const char* part : {"panel", "btnClose"}) {
        const engine::Rect card = view<PropUse>().getChildByPath(part)->getDerivedRect();
        for (const auto& button : shown) {
            EXPECT_FALSE(card.intersects(button->getDerivedRect()))
                << "the card's " << part << " meets " << button->getName();
        }
    }
    game().ui().close<PropUse>();
}

class HudAfterADayAway : public AgainstServer {
protected:
    HudAfterADayAway() : AgainstServer(Link::Sockets) {}
};

TEST_F(HudAfterADayAway, TheTaskTraceShowsWhenTheTaskListComesWithThePlayersData) {
    gm("level 20");
    returnToLogin();
    // A new day while the player is away: his next entry renews the day's bounty chain, and the server sends the task
    // list among the player's data, before there is a HUD.
    server.topic<dev::ServerClock>().jumpTo(Time::getNextDayZeroTime(server.wholeNow()));
    advance(1s);
    bool cameBeforeTheHud = false;
    const Owner listening;
    EventBus::get().addEventListener<Event::TaskInit>(&listening,
                                                      [&] { cameBeforeTheHud = !game().ui().findView<HudView>(); });
    logIn("first");
    ASSERT_TRUE(cameBeforeTheHud);
    advance(1s);
    ASSERT_TRUE(isOpen<HudTaskView>());
    inspect<HudView>("task-list-before-the-hud");
}

}  // namespace
