// The per-frame countdown of the territory war's windows: labels rewritten whenever the server time has moved on by
// more than half a second, that is once a second, each with the time left to its target and a suffix.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

namespace zel {
class TextWidget;
}

class AreaWarTick {
public:
    /// How a remaining time is written.
    using Format = std::function<std::string(std::int64_t seconds)>;

    /// Forgets the entries and the last tick, so that the next frame writes at once.
    void reset();
    void add(Ptr<zel::TextWidget> label, std::string suffix, std::int64_t target);
    /// Writes every label when the time has moved on; true when it did.
    bool update(std::int64_t now);
    /// Seconds to a target, never below 0.
    static std::int64_t remaining(std::int64_t target, std::int64_t now);
    void setFormat(Format format) { _format = std::move(format); }

private:
    struct Entry {
        Ptr<zel::TextWidget> label;
        std::string suffix;
        std::int64_t target = 0;
    };

    std::vector<Entry> _entries;
    std::int64_t _lastTick = 0;
    Format _format;
};
