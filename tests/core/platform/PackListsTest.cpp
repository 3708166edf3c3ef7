/*
 * Writes small config tables into a temporary folder and checks the JSON that lists the resources
 * of each pack, or the exact error that stops the listing. The sample is written first, and a
 * fault case then replaces one whole table and builds a new store before listing again.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "PackLists.h"
#include "common/TempFolder.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/net/codec/TableFile.h"
#include "schema/effect.h"
#include "schema/ext_cfg.h"
#include "schema/frame.h"
#include "schema/scene.h"

namespace {

/// Three packs, a model and an effect in the second, and a map that two scenes share in the first.
struct PackLists : testing::Test {
    PackLists() { giveSample(); }

    void giveSample() {
        // The packs are deliberately out of alphabetical order, so a sorted result would not
        // match. Rows without an ext, such as frame 1000, effect 1003 and scene 12, appear in no
        // list.
        give(table::ext_cfg, {{.name = "ext2"}, {.name = "ext1"}, {.name = "ext3"}});
        give(table::frame, {{.id = 1000}, {.id = 1001, .ext = "ext2"}});
        give(table::effect, {{.id = 1002, .ext = "ext2"}, {.id = 1003}});
        give(table::scene, {{.id = 10, .resid = 5, .ext = "ext1"}, {.id = 11, .resid = 5, .ext = "ext1"}, {.id = 12}});
    }

    template <class Row>
    void give(TableName<Row> table, const std::vector<Row>& rows) {
        std::vector<std::string> encoded;
        for (const Row& row : rows) encoded.push_back(ZV::encode(row));
        folder.write(fmt::format("package/config/{}.bin", table.name), ZV::packTableFile(encoded));
    }

    static auto failsWith(const std::string& text) {
        return testing::ThrowsMessage<std::exception>(testing::StrEq(text));
    }

    // The order of these members matters: files needs the folder's path and store needs files. All
    // three exist before the constructor body writes the sample.
    TempFolder folder;
    FileSystem files{defaultAssetFolder(), folder.path()};
    TableStore store{files};
};

TEST_F(PackLists, EachPackListsItsModelsEffectsAndMapsOnceInTheOrderOfThePackTable) {
    // ordered_json keeps the keys as written and compares them in that order, which plain json
    // would sort away. Scenes 10 and 11 share resid 5 and yield one map entry; ext3 owns nothing
    // but is still listed.
    const auto expected = nlohmann::ordered_json::parse(R"({
        "ext2": ["res_ios/model/1001", "res_ios/effect/1002"],
        "ext1": ["res_ios/map/5/front"],
        "ext3": []
    })");
    EXPECT_EQ(nlohmann::ordered_json::parse(listPackResources(IOS_RESOURCES)), expected);
    EXPECT_THAT(listPackResources(ANDROID_RESOURCES), testing::HasSubstr("\"res_android/map/5/front\""));
}

TEST_F(PackLists, ARowOfAnUnknownPackOrAMapInTwoPacksStopsTheListing) {
    // Pack names have to match exactly: "ext" is only the start of a known name and "EXT1" differs
    // in case. In the last case both packs exist, so the message names the shared resid 5 and not
    // a scene.
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[this] { give(table::frame, {{.id = 1001, .ext = "ext9"}}); },
         "ext9 no such ext error config in frame ==>>1001"},
        {[this] { give(table::effect, {{.id = 1002, .ext = "ext"}}); },
         "ext no such ext error config in effect==>>1002"},
        {[this] { give(table::scene, {{.id = 10, .resid = 5, .ext = "EXT1"}}); },
         "EXT1 no such ext error config in scene==>>10"},
        {[this] { give(table::scene, {{.id = 10, .resid = 5, .ext = "ext1"}, {.id = 11, .resid = 5, .ext = "ext3"}}); },
         "same res in different ext==>>5"},
    };
    for (const auto& [damage, fault] : faults) {
        // Undoes the damage of the previous case, so that one fault at a time is in the tables.
        giveSample();
        damage();
        const TableStore again{files};
        EXPECT_THAT([] { listPackResources(IOS_RESOURCES); }, failsWith(fault));
    }
}

}  // namespace
