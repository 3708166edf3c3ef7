/*
 * Checks that the older layer's windows are unknown to the UI until its init has run, and can be
 * opened after it.
 */
#include "core/ui/UI.h"
#include "support/InGame.h"
#include "zelgame/global/view/OlderInit.h"
#include "zelgame/global/view/OlderViewManager.h"

// This fixture leaves out the init call that a setup could make, because the test needs the state
// before it.
class OlderWindowsUnlisted : public InGame {};

TEST_F(OlderWindowsUnlisted, NothingButTheOlderLayersInitListsItsWindows) {
    const std::vector<std::string_view> older{"TipsUI",      "TipsUI2",    "PlayerMenuUI", "InfoTipsUI",
                                              "InfoTips2UI", "RewardTips", "WaittingUI"};
    for (const std::string_view name : older) EXPECT_FALSE(game().ui().hasView(name)) << name;
    // A failed open returns false and logs one error, which is taken out here.
    EXPECT_FALSE(older::UIManager::get().openUI("TipsUI"));
    EXPECT_EQ(takeErrors().size(), 1U) << "an older window is unknown before the layer is loaded";
    older::init();
    for (const std::string_view name : older) EXPECT_TRUE(game().ui().hasView(name)) << name;
    EXPECT_TRUE(older::UIManager::get().openUI("TipsUI"));
}
