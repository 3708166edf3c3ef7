// A strip of tabs that a window builds of buttons reads as tabs: each tab wears the theme's tab faces, the chosen one
// filled, never the gold and green of a row of actions.
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "platform/base/Process.h"

namespace {

/// Whether the button's styles hold that word.
bool wearsStyle(const pugi::xml_node& button, const std::string& wanted) {
    std::istringstream styles(button.attribute("style").as_string());
    for (std::string style; styles >> style;) {
        if (style == wanted) return true;
    }
    return false;
}

struct TabLayouts {
    TabLayouts() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(defaultAssetFolder() + "ui")) {
            if (entry.path().extension() != ".ui") continue;
            if (!layouts.emplace_back().load_file(entry.path().c_str())) ADD_FAILURE() << entry.path();
            names.push_back(entry.path().filename().string());
        }
    }
    std::vector<pugi::xml_document> layouts;
    std::vector<std::string> names;
};

/// A state container whose pages are buttons of one caption shows one tab, chosen or not.
bool isATab(const pugi::xml_node& container) {
    std::string caption;
    int buttons = 0;
    for (const pugi::xml_node child : container.children()) {
        if (std::string_view(child.name()) != "Button") continue;
        const std::string text = child.attribute("text").as_string();
        if (text.empty() || (buttons > 0 && text != caption)) return false;
        caption = text;
        ++buttons;
    }
    return buttons >= 2;
}

TEST(TabFaces, EveryTabBuiltOfButtonsWearsTheTabFacesTheChosenOneFilled) {
    const TabLayouts ui;
    std::vector<std::string> unlike;
    int tabs = 0;
    for (std::size_t i = 0; i < ui.layouts.size(); ++i) {
        for (const pugi::xpath_node found : ui.layouts[i].select_nodes("//StateContainer")) {
            const pugi::xml_node container = found.node();
            if (!isATab(container)) continue;
            ++tabs;
            int chosen = 0;
            int plain = 0;
            for (const pugi::xml_node button : container.children("Button")) {
                chosen += wearsStyle(button, "tab-selected") ? 1 : 0;
                plain += wearsStyle(button, "tab") ? 1 : 0;
            }
            const int buttons = static_cast<int>(std::ranges::distance(container.children("Button")));
            if (chosen != 1 || plain != buttons - 1) {
                unlike.push_back(ui.names[i] + " " + container.attribute("name").as_string());
            }
        }
    }
    EXPECT_THAT(unlike, testing::IsEmpty());
    EXPECT_GE(tabs, 12) << "so few tabs that the search must be wrong";
}

// A captioned button that shows it is chosen by a frame laid over it is a tab in an action's face.
TEST(TabFaces, NoCaptionedButtonMarksItsChoiceWithAFrame) {
    const TabLayouts ui;
    std::vector<std::string> framed;
    for (std::size_t i = 0; i < ui.layouts.size(); ++i) {
        for (const pugi::xpath_node found : ui.layouts[i].select_nodes("//Button[@text]/Widget")) {
            if (wearsStyle(found.node(), "selection")) {
                framed.push_back(ui.names[i] + " " + found.parent().attribute("name").as_string());
            }
        }
    }
    EXPECT_THAT(framed, testing::IsEmpty());
}

}  // namespace
