// Every window whose frame shows a close button goes when the button is tapped, and the button stands where every
// window of its kind has it, so that a player's hand finds it there.
#include <functional>

#include <gmock/gmock.h>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "support/InWorld.h"
#include "support/WidgetSearch.h"

namespace {

/// The first visible one that the test takes, front to back.
Ptr<zel::Widget> findShown(zel::Widget& widget, const std::function<bool(zel::Widget&)>& isWanted) {
    if (!widget.isVisible() || widget.isConcealed()) return nullptr;
    if (isWanted(widget)) return &widget;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = findShown(*child, isWanted)) return found;
    }
    return nullptr;
}

Ptr<zel::Widget> findCloseButton(zel::Widget& widget) {
    return findShown(widget, [](zel::Widget& one) { return one.getName() == "btn_close"; });
}

/// The close button that the window shows, by its face, whatever the window names it.
Ptr<zel::Widget> closeFaceOf(zel::Widget& widget) {
    return findShown(widget, [](zel::Widget& one) { return one.getBackground() == "btn_close.png"; });
}

/// How far the button's top-right corner stands beyond the top-right corner of the panel that it belongs to.
engine::Vec2 overhang(zel::Widget& close) {
    const engine::Rect button = close.getDerivedRect();
    const engine::Rect panel = close.getParentWidget()->getDerivedRect();
    return {button.right() - panel.right(), button.top() - panel.top()};
}

class CloseButtons : public InWorld {
protected:
    /// Nothing when the window does not open without arguments or shows no close button that a touch reaches.
    std::optional<bool> closesByItsButton(const std::string& name) {
        const auto view = openAlone(name);
        const auto button = view ? findCloseButton(*view->getRootWidget()) : nullptr;
        const bool isFine = takeErrors().empty();
        if (!isFine || !button || WidgetSearch::findObstacle(*button, button->getScreenCenter())) return std::nullopt;
        tap(button->getScreenCenter());
        // A window may slide away.
        advance(1s);
        takeErrors();
        return !game().ui().isOpened(name);
    }

    Ptr<zel::Widget> closeOfWindow(const char* name) {
        const auto view = openAlone(name);
        takeErrors();
        const auto close = view ? closeFaceOf(*view->getRootWidget()) : nullptr;
        if (!close) ADD_FAILURE() << name << " shows no close button alone";
        return close;
    }
};

TEST_F(CloseButtons, EveryWindowsCloseButtonClosesIt) {
    constexpr std::size_t FEWEST_TRIED = 100;
    std::vector<std::string> unclosed;
    std::size_t tried = 0;
    for (const std::string& name : game().ui().getViewNames()) {
        // The example feature's window shows how bindings are released, and so reacts to nothing.
        if (name == "ExampleView") continue;
        const auto closes = closesByItsButton(name);
        tried += closes.has_value();
        if (closes == false) unclosed.push_back(name);
    }
    EXPECT_THAT(unclosed, testing::IsEmpty());
    EXPECT_GE(tried, FEWEST_TRIED) << "so few windows show a close button that the search must be wrong";
}

TEST_F(CloseButtons, AFramedWindowHasItOnItsCornerAndAFullScreenAtTheEndOfItsTitleBar) {
    const auto framed = closeOfWindow("SettingView");
    ASSERT_TRUE(framed);
    const engine::Vec2 corner = overhang(*framed);
    EXPECT_GT(corner.x, 0) << "a framed window's close button stands half over its rim";
    EXPECT_GT(corner.y, 0) << "a framed window's close button stands half over its rim";
    // Menus, lists and tips that draw their own panel, where the button stood 2 to 16 px off the corner or in a row.
    for (const char* name : {"FriendOperationView", "ModuleNotificationView", "TipOpenFitSoltView", "PetListView"}) {
        const auto close = closeOfWindow(name);
        if (!close) continue;
        const engine::Vec2 own = overhang(*close);
        EXPECT_NEAR(own.x, corner.x, 1) << name;
        EXPECT_NEAR(own.y, corner.y, 1) << name;
    }

    const auto full = closeOfWindow("CharacterView");
    ASSERT_TRUE(full);
    const engine::Rect place = full->getDerivedRect();
    for (const char* name : {"PetViewMaster", "PetFightView"}) {
        const auto close = closeOfWindow(name);
        if (!close) continue;
        const engine::Rect own = close->getDerivedRect();
        EXPECT_NEAR(own.x, place.x, 1) << name;
        EXPECT_NEAR(own.y, place.y, 1) << name;
    }
}

}  // namespace
