// A window's help button stands clear of the header bands and panels that hold its content.
#include <gmock/gmock.h>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "support/InWorld.h"

namespace {

constexpr std::string_view HELP_PICTURE = "btn_help.png";
constexpr std::string_view BAND_PICTURE = "panel_inset.png";

// Adds a parent before its children and goes on below a match, so nested bands are found too. A
// hidden widget ends the search for its whole branch.
void collect(zel::Widget& widget, std::string_view picture, std::vector<Ptr<zel::Widget>>& found) {
    if (!widget.isVisible()) return;
    if (widget.getBackground() == picture) found.emplace_back(&widget);
    for (const auto child : widget.getWidgets()) collect(*child, picture, found);
}

class HelpButtons : public InWorld {
protected:
    /// What each help button of the window lies over: "button → band" for every band that it covers.
    std::vector<std::string> coveredBands(const std::string& name) {
        const auto view = openAlone(name);
        // The errors are taken and dropped, so a window that does not open without arguments
        // yields an empty list and does not count against the test.
        takeErrors();
        if (!view) return {};
        std::vector<Ptr<zel::Widget>> helps;
        std::vector<Ptr<zel::Widget>> bands;
        collect(*view->getRootWidget(), HELP_PICTURE, helps);
        collect(*view->getRootWidget(), BAND_PICTURE, bands);
        std::vector<std::string> covered;
        for (const auto help : helps) {
            for (const auto band : bands) {
                // A button below the band in the widget tree would overlap it as a matter of
                // course, so only bands that are not its ancestors count.
                if (help->isDescendantOf(*band)) continue;
                if (help->getDerivedRect().intersects(band->getDerivedRect()))
                    covered.push_back(name + ": " + help->getName() + " over " + band->getPath());
            }
        }
        return covered;
    }
};

TEST_F(HelpButtons, NoWindowsHelpButtonLiesOverABandOfItsContent) {
    std::vector<std::string> covered;
    // Gathers the overlaps before the one check, so that a failure lists them together.
    for (const std::string& name : game().ui().getViewNames()) {
        if (name == "ExampleView") continue;
        for (std::string& one : coveredBands(name)) covered.push_back(std::move(one));
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

}  // namespace
