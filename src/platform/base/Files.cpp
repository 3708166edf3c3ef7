/*
 * Wraps file operations so that failures come back as false or an empty optional. Writing goes
 * through a synced draft that is then renamed over the target, and both writing and moving create
 * missing parent folders first.
 */
#include "platform/base/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

constexpr std::size_t LONGEST_RELATIVE_PATH = 1024;

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The "e" in the modes closes the file in child programs. A null stream is never passed to fclose.
OpenFile openStream(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool isForbiddenInPath(unsigned char c) {
    return c < ' ' || c == '\x7f' || c == '\\' || c == ':';
}

bool createParentFolders(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() || createFolders(parent.string());
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const OpenFile file = openStream(path, "wbe");
    if (!file) return false;
    // All bytes are written as one item, so 1 means complete. Empty content is skipped, since a
    // zero-sized item would return 0.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // The flush hands the buffered bytes to the system, and only then can the sync put them on
    // disk.
    return std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

}  // namespace

bool isSafeRelativePath(std::string_view path) {
    if (path.size() > LONGEST_RELATIVE_PATH || std::ranges::any_of(path, isForbiddenInPath)) return false;
    while (true) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        // An empty name covers "", "/a", "a//b" and "a/" alike.
        if (name.empty() || name == "." || name == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const OpenFile file = openStream(path, "rbe");
    if (!file) return std::nullopt;
    // A larger file is cut to `mostBytes`, not refused.
    std::string bytes(std::min(size, mostBytes), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::string draft = path + ".tmp";
    if (createParentFolders(path) && writeToDisk(draft, bytes) && moveFile(draft, path)) return true;
    std::remove(draft.c_str());
    return false;
}

bool moveFile(const std::string& from, const std::string& to) {
    return createParentFolders(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool createFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Existence decides, because create_directories also returns false for a folder already there.
    return std::filesystem::is_directory(path, error);
}

bool removePath(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    // A path that does not exist is no error, so it counts as removed.
    return !error;
}
