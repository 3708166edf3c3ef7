/*
 * Compares the heap with a baseline whenever a scope is reported and books the growth in a Tally
 * under that scope or its file.
 */
#include "core/debug/Memdetect.h"

#include <fmt/core.h>
#include <malloc.h>

double Memdetect::heapKilobytes() {
    constexpr double KILOBYTE = 1024;
    const auto heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps on their own; hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KILOBYTE;
}

void Memdetect::StartRecordAlloc(bool isPerFile) {
    if (_isRecording) return StopRecordAllocAndDumpStat();
    _records = Tally{};
    _baseline = _measure();
    _isPerFile = isPerFile;
    _isRecording = true;
}

void Memdetect::StopRecordAllocAndDumpStat(const std::string& path) {
    _isRecording = false;
    if (_records && _records->write(path, "fileLine, count, mem K, avg K")) _records.reset();
}

void Memdetect::attributeGrowth(std::string_view file, std::string_view scope) {
    constexpr double LEAST_GROWTH = 0.000001;
    if (!_isRecording) return;
    const double growth = _measure() - _baseline;
    // A shrunken heap leaves the baseline alone. From a baseline of 100, a fall to 80 and a rise
    // to 110 book 10, not 30.
    if (growth <= LEAST_GROWTH) return;
    _records->add(_isPerFile ? std::string(file) : fmt::format("{}__{}", file, scope), growth);
    // Measured afresh, so that the memory the record itself took is not charged to the next scope.
    _baseline = _measure();
}
