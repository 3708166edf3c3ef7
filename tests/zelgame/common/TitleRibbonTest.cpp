// A window wears its title as every other does: on the ribbon centred over the window's top edge.
#include <functional>

#include <gmock/gmock.h>

#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "platform/ui/Label.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"
#include "support/WidgetSearch.h"

namespace {

/// The visible label that shows the text, in the widget or below it.
Ptr<zel::Label> labelShowing(zel::Widget& widget, const std::string& text) {
    if (!widget.isVisible()) return nullptr;
    if (const auto label = Ptr(&widget).as<zel::Label>(); label && label->getText() == text) return label;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = labelShowing(*child, text)) return found;
    }
    return nullptr;
}

class TitleRibbons : public InWorld {
protected:
    /// Where the window opened alone draws its name at the top left, as a word on the ribbon or as a picture.
    engine::Rect drawnTitle(const std::string& name) {
        if (!openAlone(name)) return {};
        takeErrors();
        const auto title = findWidget("imgTitle") ? findWidget("imgTitle") : findWidget("dialogTitle");
        return title ? PictureLook::drawnArea(game().director(), *title) : engine::Rect{};
    }
};

TEST_F(TitleRibbons, ATitleStandsOnTheRibbonCentredOverItsWindowsTopEdge) {
    struct Case {
        const char* view;
        const char* title;
    };
    constexpr Case CASES[] = {{"DupLimitView", "限时魔域"},
                              {"DefendGoddessView", "守护女神"},
                              {"ActivityShopView", "活动商城"},
                              {"MergeGirlExchangeView", "四大女王"}};
    for (const auto& [name, title] : CASES) {
        const auto view = openAlone(name);
        ASSERT_TRUE(view) << name;
        const auto ribbon = labelShowing(*view->getRootWidget(), title);
        ASSERT_TRUE(ribbon) << name << " shows no title " << title;
        const engine::Rect own = ribbon->getDerivedRect();
        const engine::Rect window = ribbon->getParentWidget()->getDerivedRect();
        EXPECT_NEAR(own.center().x, window.center().x, 1) << name << "'s title is off the middle";
        EXPECT_GT(own.top(), window.top()) << name << "'s title is not on a ribbon over the top edge";
        EXPECT_LT(own.y, window.top()) << name << "'s title floats above its window";
        takeErrors();
    }
}

// A full-screen window names itself at its top left on the ribbon of the character window, whether the name is a word
// or a picture of its own, and its help button stands beside the ribbon.
TEST_F(TitleRibbons, AFullScreenWearsTheCharacterWindowsTitleRibbon) {
    constexpr float SLACK = 4;
    const engine::Rect ribbon = drawnTitle("CharacterView");
    ASSERT_GT(ribbon.width, 0);
    for (const char* name : {"PetViewMaster", "PetManualMasterView", "PetSkillManualView",
                             "PetSkillManualSimulatorView", "PetExchangeMasterView", "PetTalentLoftMasterView"}) {
        const engine::Rect title = drawnTitle(name);
        EXPECT_NEAR(title.width, ribbon.width, SLACK) << name;
        EXPECT_NEAR(title.height, ribbon.height, SLACK) << name;
        EXPECT_NEAR(title.x, ribbon.x, SLACK) << name;
        EXPECT_NEAR(title.top(), ribbon.top(), SLACK) << name;
        if (const auto help = findWidget("btnHelp")) {
            EXPECT_FALSE(help->getDerivedRect().intersects(title)) << name << "'s help button stands on its title";
        }
    }
}

}  // namespace
