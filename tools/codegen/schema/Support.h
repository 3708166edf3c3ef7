// What the generator's parts share: faults in the input, and finding and writing files.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace codegen {

/// A fault in a schema or in content. Each line of its message starts with the place.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gathers faults, so that one run reports them all.
class Faults {
public:
    template <class... Args>
    void add(std::string_view place, fmt::format_string<Args...> format, Args&&... args) {
        addLine(place, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    void addLine(std::string_view place, std::string_view message);
    void throwIfAny() const;

private:
    std::string _lines;
};

/// The paths of the files with that extension below a folder: the least deep first, then by name.
std::vector<std::string> findFiles(const std::string& folder, std::string_view extension);
/// The file's name without its folder and extension.
std::string stemOf(const std::string& path);
/// Leaves an unchanged file alone, so that nothing that depends on it is rebuilt.
void writeIfChanged(const std::string& path, std::string_view bytes);
/// Removes every file with that extension below the folder but those listed.
void removeOthers(const std::string& folder, std::string_view extension, const std::vector<std::string>& kept);

bool isIdentifier(std::string_view name);

}  // namespace codegen
