/*
 * Finds the program's folders and memory use from Linux's /proc and the environment, and makes
 * type names readable.
 */
#include "platform/base/Process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <cxxabi.h>
#include <unistd.h>

std::string programFolder() {
    // Does not depend on the working directory; throws when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + '/';
}

std::string defaultAssetFolder() {
    // Resolved as text only, so the folder need not exist: "/opt/game/bin/../assets/" becomes
    // "/opt/game/assets/".
    return std::filesystem::path(programFolder() + "../assets/").lexically_normal().string();
}

std::string defaultDataFolder(const std::string& programName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, and the folder below HOME is used.
    if (data && *data == '/') return data + ('/' + programName);
    const char* home = std::getenv("HOME");
    return (home ? home : ".") + ("/.local/share/" + programName);
}

std::size_t getUsedMemory() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // Both counts are in pages and stay 0 if the file cannot be read.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t getPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The figure after the label is in units of 1024 bytes; without that label, present use
        // stands in for the peak.
        if (std::size_t kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes * 1024;
    }
    return getUsedMemory();
}

void forgetPeakMemory() {
    // The peak then starts again from the present resident memory.
    constexpr int RESET_PEAK = 5;
    std::ofstream("/proc/self/clear_refs") << RESET_PEAK;
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it gives null, and the raw
    // name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}
