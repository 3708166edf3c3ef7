// A dialog's way back looks alike wherever it is offered: 取消, a refusal beside 同意, 放弃 and a popup's 关闭 wear the
// message dialog's 取消 face, so that the player tells the way back from the choice by its face; a result's way back to
// its mode looks alike on every result.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

struct WayBack {
    std::string text;
    /// Layouts where the text is no way back, with why.
    std::set<std::string> elsewhere;
    /// Fewer buttons than this means the search went wrong.
    int atLeast;
};

const std::vector<WayBack> WAYS_BACK = {
    // The companion's rebirth page stops its automatic run with it, in the red of the other stops.
    {"取消", {"reborn_panel.ui"}, 15},
    {"拒绝", {}, 6},
    {"全部拒绝", {}, 4},
    {"全部忽略", {}, 1},
    {"关闭", {}, 6},
    // A 返回 that only closes its window, as the dreamland line-up's beside its ✕; a result's leads on (below).
    {"返回", {"battle_success.ui", "battle_defeat.ui"}, 1},
};

class ButtonFaces {
public:
    ButtonFaces() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(defaultAssetFolder() + "ui")) {
            if (entry.path().extension() != ".ui") continue;
            if (!_layouts.emplace_back().load_file(entry.path().c_str())) ADD_FAILURE() << entry.path();
            _names.push_back(entry.path().filename().string());
        }
    }

    /// Fails on a button of that text that wears another face, naming its layout.
    void expectFace(const WayBack& way, const std::string& face, std::string_view what) const {
        std::vector<std::string> others;
        int found = 0;
        const std::string query = "//Button[@text='" + way.text + "']";
        for (std::size_t i = 0; i < _layouts.size(); ++i) {
            if (way.elsewhere.contains(_names[i])) continue;
            for (const pugi::xpath_node button : _layouts[i].select_nodes(query.c_str())) {
                ++found;
                if (kindOf(button.node()) != face) others.push_back(_names[i]);
            }
        }
        EXPECT_THAT(others, testing::IsEmpty()) << "a " << way.text << " unlike " << what << " (" << face << ")";
        EXPECT_GE(found, way.atLeast) << way.text << ": so few that the search must be wrong";
    }

private:
    std::vector<pugi::xml_document> _layouts;
    std::vector<std::string> _names;
};

TEST(CancelButtonLooks, EveryDialogsWayBackWearsTheMessageDialogsCancelFace) {
    const std::string face = messageDialogsCancel();
    ASSERT_FALSE(face.empty());
    const ButtonFaces faces;
    for (const WayBack& way : WAYS_BACK) faces.expectFace(way, face, "the message dialog's 取消");
}

// A result's 返回 takes the player on to its mode's frame or line-up: one of the result's ways on beside the gold one
// (下一关, 确定), so it wears their green face on every result, never the slate of an answer that refuses. The chapter
// list's way back to the stages wears it too.
TEST(CancelButtonLooks, EveryResultsWayBackToItsModeWearsTheFaceOfTheOtherWaysOn) {
    const std::vector<WayBack> waysOn = {
        // The dreamland line-up's 返回 only closes it (above).
        {"返回", {"BeautyDreamtale_array.ui"}, 3},
        {"返回闯关", {}, 1},
        // The chapter list leads back to the stages as a result leads back to its mode.
        {"返回关卡", {}, 1},
    };
    const ButtonFaces faces;
    for (const WayBack& way : waysOn) faces.expectFace(way, "secondary", "the result's other ways on");
}

}  // namespace
