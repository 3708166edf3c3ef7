// Every window whose frame shows a close button goes when the button is tapped.
#include <gmock/gmock.h>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "support/InWorld.h"
#include "support/WidgetSearch.h"

namespace {

/// The first visible one, front to back.
Ptr<zel::Widget> findCloseButton(zel::Widget& widget) {
    if (!widget.isVisible()) return nullptr;
    if (widget.getName() == "btn_close") return &widget;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = findCloseButton(*child)) return found;
    }
    return nullptr;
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

}  // namespace
