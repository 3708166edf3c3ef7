// Tables of the game, the rankings and the member lists, read alike in every window: on the dark panel of every other
// list, where the selected row's gold frame and the rank's medals show as they do everywhere.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "platform/base/Process.h"

namespace {

/// The light panels, made for paper pages such as a story's chapter or a letter.
const std::set<std::string> LIGHT_PANELS{"parchment", "card-light", "inset-light"};

bool standsOnLight(pugi::xml_node node) {
    for (; node; node = node.parent()) {
        std::istringstream styles(node.attribute("style").as_string());
        for (std::string style; styles >> style;) {
            if (LIGHT_PANELS.contains(style)) return true;
        }
    }
    return false;
}

/// A column heading or a rank's mark.
bool isOfATable(pugi::xml_node node) {
    const std::string style = std::string(" ") + node.attribute("style").as_string() + " ";
    return (std::string_view(node.name()) == "Label" && style.find(" th ") != std::string::npos) ||
           (std::string_view(node.name()) == "Include" &&
            std::string_view(node.attribute("layout").as_string()) == "rank_mark");
}

TEST(TableLooks, EveryTableStandsOnTheDarkPanelOfTheOtherLists) {
    std::vector<std::string> light;
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(defaultAssetFolder() + "ui")) {
        if (entry.path().extension() != ".ui") continue;
        pugi::xml_document layout;
        ASSERT_TRUE(layout.load_file(entry.path().c_str())) << entry.path();
        bool hasTable = false;
        bool isOnLight = false;
        for (const pugi::xpath_node found : layout.select_nodes("//*")) {
            if (!isOfATable(found.node())) continue;
            hasTable = true;
            isOnLight = isOnLight || standsOnLight(found.node());
        }
        tables += hasTable;
        if (isOnLight) light.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(light, testing::IsEmpty());
    EXPECT_GT(tables, 20) << "so few tables that the search must be wrong";
}

}  // namespace
