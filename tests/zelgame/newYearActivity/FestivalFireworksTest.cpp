// The fireworks panel over the HUD: its preselection, its folding, setting a firework off, and closing once neither
// firework is held.
#include <vector>

#include <gtest/gtest.h>

#include "core/base/EventBus.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/NewYearActivityFireworksView.h"
#include "zelgame/scene/SceneControlEvents.h"

namespace {

using NewYearActivityDefine::fireTid_one;
using NewYearActivityDefine::fireTid_two;

constexpr int FIRST_ID = 1;
constexpr int SECOND_ID = 2;

// The bag changes only through the packets sent by these helpers, so the panel learns of a
// firework the way it does in play.
class FestivalFireworks : public InGame {
protected:
    void hold(std::vector<ItemRecord> items) { receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, std::move(items)}); }
    void gain(ItemRecord item) { receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG, .updates = {item}}); }
    // Both callers pass the stack's whole count as num, so the firework is gone from the bag
    // afterwards.
    void useUp(std::int64_t id, int tid, std::int64_t num) {
        receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG, .deletions = {{.id = id, .tid = tid, .num = num}}});
    }
    bool isSelected(const char* selector) { return isVisible(std::string("panel/") + selector + "/imgSelect"); }
};

TEST_F(FestivalFireworks, WithOnlyTheSecondHeldItIsChosenAndStaysChosenWhenItRunsOut) {
    hold({{.id = SECOND_ID, .tid = fireTid_two, .count = 1, .pos = 1}});
    NewYearActivityController::get().openFireworksUseView();
    const auto& panel = view<NewYearActivityFireworksView>();
    EXPECT_FALSE(panel.isExpanded());
    click("panel/btnArrow");
    // Gives the unfolding its time before the selection is read and the panel inspected.
    advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(isSelected("wtIcon3"));
    inspect<NewYearActivityFireworksView>("expanded");

    click("fireClick");
    EXPECT_EQ(lastSent<CS_USE_BY_TID>().tid, fireTid_two);
    // The first firework has to arrive before the second runs out. The other way round neither
    // would be held for a moment, and the panel would close before its selection could be checked.
    gain({.id = FIRST_ID, .tid = fireTid_one, .count = 2, .pos = 2});
    useUp(SECOND_ID, fireTid_two, 1);
    EXPECT_TRUE(isOpen<NewYearActivityFireworksView>());
    EXPECT_TRUE(isSelected("wtIcon3"));
    // With none of it held the use button sends nothing.
    clearSent();
    click("fireClick");
    EXPECT_TRUE(sent<CS_USE_BY_TID>().empty());

    // The selection still stands on the second firework, yet it is the loss of the first that
    // leaves nothing held and closes the panel.
    useUp(FIRST_ID, fireTid_one, 2);
    EXPECT_FALSE(isOpen<NewYearActivityFireworksView>());
}

TEST_F(FestivalFireworks, PickingAFireworkOrWalkingFoldsThePanelAndItOpensFoldedEachTime) {
    hold({{.id = FIRST_ID, .tid = fireTid_one, .count = 2, .pos = 1},
          {.id = SECOND_ID, .tid = fireTid_two, .count = 1, .pos = 2}});
    NewYearActivityController::get().openFireworksUseView();
    const auto& panel = view<NewYearActivityFireworksView>();
    click("panel/btnArrow");
    advance(std::chrono::milliseconds(300));
    click("panel/wtIcon3");
    // Read straight after the click: the panel counts as folded before the folding has had its 300
    // ms.
    EXPECT_FALSE(panel.isExpanded());
    advance(std::chrono::milliseconds(300));
    inspect<NewYearActivityFireworksView>("collapsed");
    click("panel/btnArrow");
    // A click on the map stands for the walk, and it folds a panel whose unfolding has only just
    // begun.
    fireGlobalEvent(Event::ClickMap{});
    EXPECT_FALSE(panel.isExpanded());

    close<NewYearActivityFireworksView>();
    NewYearActivityController::get().openFireworksUseView();
    EXPECT_FALSE(view<NewYearActivityFireworksView>().isExpanded());
    advance(std::chrono::milliseconds(300));
    click("panel/btnArrow");
    advance(std::chrono::milliseconds(300));
    // With both held the first is chosen, although the second was picked before the panel closed,
    // so a pick does not outlive its panel.
    EXPECT_TRUE(isSelected("wtIcon2"));
}

}  // namespace
