/*
 * Turns a version record into JSON and back. Parsing refuses the whole record when a required
 * member is missing or has the wrong type, but reads the two device-only members leniently.
 * Writing leaves those two out when they are unset.
 */
#include "core/update/VersionInfo.h"

#include <nlohmann/json.hpp>

#include "platform/net/Json.h"

std::optional<VersionInfo> VersionInfo::parse(std::string_view json) {
    const ZV::Json record = ZV::parseJson(json);
    const ZV::Json& version = ZV::member(record, "packageVersion");
    const ZV::Json& packs = ZV::member(record, "extList");
    const auto digest = ZV::asText(ZV::member(record, "fileMapMd5"));
    if (!version.is_number() || !digest || !ZV::isMap(packs)) return std::nullopt;

    VersionInfo info{.packageVersion = version.get<double>(),
                     .fileMapMd5 = *digest,
                     .originVersion = ZV::asNumber(ZV::member(record, "originVersion")),
                     .dirty = ZV::member(record, "dirty") == true};
    for (const auto& pack : packs.items()) {
        // One pack whose version is not a string voids the record, so callers never get a partial
        // pack list.
        if (!pack.value().is_string()) return std::nullopt;
        info.extList[pack.key()] = pack.value();
    }
    return info;
}

std::string VersionInfo::toJson() const {
    ZV::Json record = {
        {"packageVersion", ZV::jsonNumber(packageVersion)}, {"fileMapMd5", fileMapMd5}, {"extList", extList}};
    if (originVersion) record["originVersion"] = ZV::jsonNumber(*originVersion);
    if (dirty) record["dirty"] = true;
    return ZV::jsonText(record);
}
