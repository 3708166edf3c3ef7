/*
 * Gathers input faults into one text, and finds, writes and removes files for the generator.
 */
#include "codegen/schema/Support.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "platform/base/Files.h"

namespace codegen {

void Faults::addLine(std::string_view place, std::string_view message) {
    _lines += fmt::format("{}: error: {}\n", place, message);
}

void Faults::throwIfAny() const {
    // The text is kept after the throw, so the same Faults would throw again.
    if (!_lines.empty()) throw InputError(_lines);
}

std::vector<std::string> findFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    // A missing folder counts as an empty one. The extension compared below includes its dot.
    if (!std::filesystem::is_directory(folder)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path().string());
    }
    // Fewer slashes come first, so "z.proto" precedes "a/b.proto"; the order does not depend on
    // how the directory is listed.
    std::ranges::sort(paths, {}, [](const std::string& path) {
        return std::pair(std::ranges::count(path, '/'), std::string_view(path));
    });
    return paths;
}

std::string stemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

void writeIfChanged(const std::string& path, std::string_view bytes) {
    // A missing file differs even from empty bytes, so an empty file is still created.
    if (readFile(path) == bytes) return;
    if (!writeFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void removeOthers(const std::string& folder, std::string_view extension, const std::vector<std::string>& kept) {
    for (const std::string& path : findFiles(folder, extension)) {
        // Paths are compared as text: kept must spell them as findFiles does, or a wanted file is
        // removed.
        if (std::ranges::find(kept, path) == kept.end()) removePath(path);
    }
}

bool isIdentifier(std::string_view name) {
    // The character functions are undefined for negative values, hence unsigned char.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, isWordCharacter);
}

}  // namespace codegen
