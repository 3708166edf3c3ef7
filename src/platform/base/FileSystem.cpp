/*
 * Resolves an asset name by trying the package folder before the bundled one, and reads through
 * the same lookup.
 */
#include "platform/base/FileSystem.h"

namespace {

std::string withFinalSlash(std::string folder) {
    // A slash added to an empty name would mean the root folder, so the current folder stands in.
    if (folder.empty()) return "./";
    return folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

FileSystem::FileSystem(std::string assetFolder, std::string writableFolder)
    : _assetFolder(withFinalSlash(std::move(assetFolder))),
      _writableFolder(withFinalSlash(std::move(writableFolder))),
      _packageFolder(_writableFolder + "package/") {}

std::optional<std::string> FileSystem::resolve(std::string_view name) const {
    if (!isSafeRelativePath(name)) return std::nullopt;
    for (std::string path : {_packageFolder, _assetFolder}) {
        // The loop variable is a copy, so appending leaves the stored folders unchanged.
        if (fileExists(path.append(name))) return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileSystem::read(std::string_view name, std::size_t mostBytes) const {
    const auto path = resolve(name);
    return path ? readFile(*path, mostBytes) : std::nullopt;
}
