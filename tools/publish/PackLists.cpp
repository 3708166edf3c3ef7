#include "PackLists.h"

#include <map>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/managers/ConfigManager.h"
#include "platform/base/Guard.h"
#include "schema/effect.h"
#include "schema/ext_cfg.h"
#include "schema/frame.h"
#include "schema/scene.h"

namespace {

using Listing = nlohmann::ordered_json;

Listing emptyPacks() {
    Listing packs = Listing::object();
    for (const ExtCfgRow& pack : conf(table::ext_cfg)) packs[pack.name] = Listing::array();
    return packs;
}

/// The pack that a row names must be one of ext_cfg. "" is the base package, which lists nothing.
bool isInPack(const Listing& packs, const std::string& pack, std::string_view unknownPack, int id) {
    if (!pack.empty() && !packs.contains(pack)) fail(fmt::format("{}{}{}", pack, unknownPack, id));
    return !pack.empty();
}

/// Adds "<folder>/<id>" of every row that names a pack to that pack.
template <class Row>
void listRows(Listing& packs, TableName<Row> rows, const std::string& folder, std::string_view unknownPack) {
    for (const Row& row : conf(rows)) {
        if (isInPack(packs, row.ext, unknownPack, row.id))
            packs[row.ext].push_back(fmt::format("{}/{}", folder, row.id));
    }
}

/// Scenes share maps: each map is listed once, under the one pack that all its scenes name.
void listMaps(Listing& packs, const std::string& folder) {
    std::map<int, std::string> packOfMap;
    for (const SceneRow& scene : conf(table::scene)) {
        if (!isInPack(packs, scene.ext, " no such ext error config in scene==>>", scene.id)) continue;
        const auto [known, isNew] = packOfMap.try_emplace(scene.resid, scene.ext);
        if (!isNew && known->second != scene.ext) fail(fmt::format("same res in different ext==>>{}", scene.resid));
        if (isNew) packs[scene.ext].push_back(fmt::format("{}/{}/front", folder, scene.resid));
    }
}

}  // namespace

std::string listPackResources(std::string_view platformFolder) {
    Listing packs = emptyPacks();
    const std::string folder(platformFolder);
    listRows(packs, table::frame, folder + "/model", " no such ext error config in frame ==>>");
    listRows(packs, table::effect, folder + "/effect", " no such ext error config in effect==>>");
    listMaps(packs, folder + "/map");
    return packs.dump(1);
}
