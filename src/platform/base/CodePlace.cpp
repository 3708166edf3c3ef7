/*
 * Looks up a code address in the symbols and debug information of the running process through
 * libdwfl. The calling thread's CodeMap goes from module to symbol, then to compilation unit, and
 * last to the source line. A step that finds nothing leaves its fields at their defaults, so the
 * answer may be partial. The session and the unit lists are kept between calls.
 */
#include "platform/base/CodePlace.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <unistd.h>

namespace {

// The demangler allocates its result with malloc, hence std::free. A name it rejects, such as
// "main", is returned unchanged, while "_Z3foov" becomes "foo()".
std::string demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : symbol;
}

/// One address range of a compilation unit, in the module's own addresses.
struct UnitRange {
    Dwarf_Addr begin = 0;
    Dwarf_Addr end = 0;
    Dwarf_Die unit{};
};

/// A module's units by address. Clang writes no `.debug_aranges`, without which libdw finds the unit of an
/// address only by walking every entry of every unit: in an optimised build that took tens of milliseconds an
/// address, and an error's trace has dozens of them.
struct ModuleUnits {
    // The difference between an address in the process and the module's own: with a bias of
    // 0x7000, address 0x7123 is looked up as 0x123.
    Dwarf_Addr bias = 0;
    std::vector<UnitRange> ranges;

    static ModuleUnits of(Dwfl_Module* module) {
        ModuleUnits units;
        for (Dwarf_Die* unit = dwfl_module_nextcu(module, nullptr, &units.bias); unit;
             unit = dwfl_module_nextcu(module, unit, &units.bias)) {
            Dwarf_Addr base = 0;
            Dwarf_Addr begin = 0;
            Dwarf_Addr end = 0;
            // A unit may have several separate ranges, and each is stored with its own copy of the
            // unit. The call returns zero at the end and a negative number on failure, and both
            // end the loop.
            for (std::ptrdiff_t next = 0; (next = dwarf_ranges(unit, next, &base, &begin, &end)) > 0;)
                units.ranges.push_back({begin, end, *unit});
        }
        // The binary search in find depends on this order.
        std::ranges::sort(units.ranges, {}, &UnitRange::begin);
        return units;
    }

    /// Empty when no unit covers the address.
    Dwarf_Die* find(Dwarf_Addr address) {
        // The candidate is the last range that begins at or before the address. With ranges
        // 0x100-0x200 and 0x300-0x400, address 0x250 picks the first, whose end rules it out. The
        // end itself is outside the range.
        const auto after = std::ranges::upper_bound(ranges, address, {}, &UnitRange::begin);
        if (after == ranges.begin() || address >= std::prev(after)->end) return nullptr;
        return &std::prev(after)->unit;
    }
};

class CodeMap {
public:
    CodeMap() : _session(dwfl_begin(&CALLBACKS), &dwfl_end) {
        if (!_session) return;
        dwfl_report_begin(_session.get());
        const int failed = dwfl_linux_proc_report(_session.get(), getpid());
        dwfl_report_end(_session.get(), nullptr, nullptr);
        // Dropping a session that could not be filled makes place return empty answers.
        if (failed != 0) _session.reset();
    }

    CodePlace place(const void* code) {
        CodePlace place;
        const auto address = reinterpret_cast<Dwarf_Addr>(code);
        Dwfl_Module* module = _session ? dwfl_addrmodule(_session.get(), address) : nullptr;
        if (!module) return place;
        // The name is taken before the line lookup, so it survives when the module has no line
        // information.
        if (const char* symbol = dwfl_module_addrname(module, address)) place.function = demangled(symbol);
        ModuleUnits& units = unitsOf(module);
        Dwarf_Die* unit = units.find(address - units.bias);
        Dwarf_Line* line = unit ? dwarf_getsrc_die(unit, address - units.bias) : nullptr;
        if (!line) return place;
        if (const char* file = dwarf_linesrc(line, nullptr, nullptr)) place.file = file;
        dwarf_lineno(line, &place.line);
        return place;
    }

private:
    // The session keeps a pointer to this table, so it needs static storage.
    static constexpr Dwfl_Callbacks CALLBACKS{.find_elf = dwfl_linux_proc_find_elf,
                                              .find_debuginfo = dwfl_standard_find_debuginfo,
                                              .section_address = nullptr,
                                              .debuginfo_path = nullptr};

    ModuleUnits& unitsOf(Dwfl_Module* module) {
        // A module without units is remembered too, as an empty list, and is not read again.
        const auto [entry, isNew] = _units.try_emplace(module);
        if (isNew) entry->second = ModuleUnits::of(module);
        return entry->second;
    }

    std::unique_ptr<Dwfl, decltype(&dwfl_end)> _session;
    std::map<Dwfl_Module*, ModuleUnits> _units;
};

}  // namespace

CodePlace placeOfCode(const void* address) {
    // One map a thread means that lookups need no lock, at the price of each thread reading the
    // modules for itself.
    thread_local CodeMap map;
    return map.place(address);
}
