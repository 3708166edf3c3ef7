// A window wears its title as every other does: on the ribbon centred over the window's top edge.
#include <functional>

#include <gmock/gmock.h>

#include "core/mvc/BaseView.h"
#include "platform/ui/Label.h"
#include "support/InWorld.h"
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

class TitleRibbons : public InWorld {};

TEST_F(TitleRibbons, ATitleStandsOnTheRibbonCentredOverItsWindowsTopEdge) {
    struct Case {
        const char* view;
        const char* title;
    };
    constexpr Case CASES[] = {{"DupLimitView", "限时副本"},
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

}  // namespace
