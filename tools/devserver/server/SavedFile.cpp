/*
 * Stores a topic's JSON as CBOR in the data folder and reads it back, with packets held inside as
 * binary values. An empty folder name turns both directions off.
 */
#include "devserver/server/SavedFile.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace dev::SavedFile {

void load(const std::string& folder, const std::string& name, const std::function<void(const nlohmann::json&)>& read) {
    if (folder.empty()) return;
    const std::string path = folder + "/" + name;
    const auto bytes = readFile(path);
    if (!bytes) return;
    try {
        // Decoding and `read` share one catch, so a missing key sets the file aside just as broken
        // CBOR does. The next start then finds no file under the name and loads nothing.
        read(nlohmann::json::from_cbor(*bytes));
    } catch (const std::exception& error) {
        log_warn("the saved {} is damaged and was set aside: {}", name, error.what());
        moveFile(path, path + ".corrupt");
    }
}

void save(const std::string& folder, const std::string& name, const nlohmann::json& content) {
    if (folder.empty()) return;
    std::string bytes;
    nlohmann::json::to_cbor(content, bytes);
    if (!writeFileAtomically(folder + "/" + name, bytes)) log_error_once("cannot write {}", name);
}

nlohmann::json binaryOf(const std::string& encoded) {
    return nlohmann::json::binary({encoded.begin(), encoded.end()});
}

std::string encodedOf(const nlohmann::json& binary) {
    const auto& bytes = binary.get_binary();
    return {bytes.begin(), bytes.end()};
}

}  // namespace dev::SavedFile
