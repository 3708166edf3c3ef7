/*
 * Sums amounts under names and writes them out as a sorted table.
 */
#include "core/debug/Tally.h"

#include <algorithm>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

void Tally::add(const std::string& name, double amount) {
    // A new name starts here from zeros and is counted at once, so the average in write never
    // divides by 0.
    Record& record = _records[name];
    ++record.count;
    record.total += amount;
}

bool Tally::write(const std::string& path, std::string_view heading) const {
    std::vector<std::pair<std::string, Record>> lines(_records.begin(), _records.end());
    // Names with equal totals stay in the map's alphabetical order. Amounts of 3 and 5 under "a"
    // give the line "a, 2, 8.000000, 4.000000".
    std::ranges::stable_sort(lines, std::greater{}, [](const auto& line) { return line.second.total; });
    std::string table = fmt::format("{}\n", heading);
    for (const auto& [name, record] : lines) {
        table += fmt::format("{}, {}, {:f}, {:f}\n", name, record.count, record.total, record.total / record.count);
    }
    const bool isWritten = writeFileAtomically(path, table);
    if (!isWritten) log_error("can't open file:{}", path);
    return isWritten;
}
