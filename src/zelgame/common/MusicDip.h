// Lowers the background music for a moment under a result window's sound. A second result within that moment keeps
// the level that the first remembered, so the music always comes back to where it was.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

/// How low the music goes, and for how long.
struct MusicDipDepth {
    /// Of the remembered level.
    double scale = 0.7;
    double seconds = 0.5;
    /// Silences at once and comes back at once, without the music's fade.
    bool sudden = false;
};

class MusicDip : public Owner {
public:
    using Depth = MusicDipDepth;

    MusicDip() = default;
    explicit MusicDip(Depth depth) : _depth(depth) {}
    MusicDip(const MusicDip&) = delete;
    MusicDip& operator=(const MusicDip&) = delete;

    void play();

private:
    void restore();

    Depth _depth;
    std::optional<double> _remembered;
    TimerId _restore{};
};
