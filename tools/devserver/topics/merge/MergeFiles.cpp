/*
 * Hands the parsed merge activities' file to its callers and keeps the file's name in one place.
 */
#include "devserver/topics/merge/MergeFiles.h"

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"

namespace dev::MergeFiles {
namespace {

constexpr const char* FILE_NAME = "merge_activities.json";

}  // namespace

nlohmann::json read() {
    return readDataFile(FILE_NAME);
}

}  // namespace dev::MergeFiles
