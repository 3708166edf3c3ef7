/*
 * Measures a piece of work from the scope's construction to its destruction and reports it to the
 * profiler. Whether to measure is decided once, in the constructor: `begin` then stores a name,
 * and the destructor takes an empty name to mean that there is nothing to report.
 */
#include "core/ProfileScope.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/Profiler.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"

ProfileScope::ProfileScope(std::string_view kind, std::string_view name, std::source_location place) : _place(place) {
    if (game().profiler().isMeasuring()) begin(fmt::format("{}{}", kind, name));
}

ProfileScope::ProfileScope(std::string_view kind, long long number, std::source_location place) : _place(place) {
    if (game().profiler().isMeasuring()) begin(fmt::format("{}{}", kind, number));
}

void ProfileScope::begin(std::string name) {
    _name = std::move(name);
    _start = game().clock().steadySeconds();
    if (game().profiler().isEnabled()) game().profiler().beginFrame(_name);
}

ProfileScope::~ProfileScope() {
    // Measuring that is switched on while this scope is open does not include it.
    if (_name.empty()) return;
    // An exception must not leave a destructor, least of all during unwinding.
    guarded([this] {
        Profiler& profiler = game().profiler();
        profiler.memdetect().attributeGrowth(_place.file_name(), _name);
        profiler.record(_name, game().clock().steadySeconds() - _start);
        if (profiler.isEnabled()) profiler.endFrame();
    });
}
