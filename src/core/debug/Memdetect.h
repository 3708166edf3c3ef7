// The allocation recorder: it puts each growth of the heap down to the profile scope that has just ended.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/debug/Tally.h"

class Memdetect {
public:
    static constexpr auto DEFAULT_FILE = "memAlloc.csv";

    /// The heap in use, in kilobytes.
    static double heapKilobytes();

    explicit Memdetect(std::function<double()> measure = heapKilobytes) : _measure(std::move(measure)) {}

    /// Keeps one record a scope, or one a source file. During a recording it ends that instead.
    void StartRecordAlloc(bool isPerFile = false);
    /// Writes the records once; when that fails they stay for another try.
    void StopRecordAllocAndDumpStat(const std::string& path = DEFAULT_FILE);

    bool isRecording() const { return _isRecording; }
    void attributeGrowth(std::string_view file, std::string_view scope);

private:
    std::function<double()> _measure;
    std::optional<Tally> _records = Tally{};
    double _baseline = 0;
    bool _isRecording = false;
    bool _isPerFile = false;
};
