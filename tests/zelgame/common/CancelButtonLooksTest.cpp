// A dialog's 取消 looks alike wherever it is asked: as the message dialog's, so that the player tells the way back
// from the choice by its face.
#include <filesystem>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "platform/base/Process.h"

namespace {

/// The kind of a button's style, without the size words that any kind may take.
std::string kindOf(const pugi::xml_node& button) {
    std::istringstream styles(button.attribute("style").as_string());
    std::string kind;
    for (std::string style; styles >> style;) {
        if (style != "small" && style != "large") kind += (kind.empty() ? "" : " ") + style;
    }
    return kind;
}

std::string messageDialogsCancel() {
    pugi::xml_document dialog;
    if (!dialog.load_file((defaultAssetFolder() + "ui/smallwindowsmaster.ui").c_str())) return {};
    return kindOf(dialog.select_node("//Button[@name='btn_cancel']").node());
}

TEST(CancelButtonLooks, EveryDialogsCancelWearsTheMessageDialogsFace) {
    const std::string face = messageDialogsCancel();
    ASSERT_FALSE(face.empty());
    std::vector<std::string> others;
    int cancels = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(defaultAssetFolder() + "ui")) {
        if (entry.path().extension() != ".ui") continue;
        pugi::xml_document layout;
        ASSERT_TRUE(layout.load_file(entry.path().c_str())) << entry.path();
        for (const pugi::xpath_node found : layout.select_nodes("//Button[@text='取消']")) {
            // The companion's rebirth page stops its automatic run with it, in the red of the other stops.
            if (entry.path().filename() == "reborn_panel.ui") continue;
            ++cancels;
            if (kindOf(found.node()) != face) others.push_back(entry.path().filename().string());
        }
    }
    EXPECT_THAT(others, testing::IsEmpty()) << "a 取消 unlike the message dialog's (" << face << ")";
    EXPECT_GT(cancels, 15) << "so few that the search must be wrong";
}

}  // namespace
