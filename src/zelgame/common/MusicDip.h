// Lowers the background music for a moment under a result window's sound. A second result within that moment keeps
// the level that the first remembered, so the music always comes back to where it was.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

class MusicDip : public Owner {
public:
    static constexpr double Scale = 0.7;
    static constexpr double Seconds = 0.5;

    MusicDip() = default;
    MusicDip(const MusicDip&) = delete;
    MusicDip& operator=(const MusicDip&) = delete;

    void play();

private:
    void restore();

    std::optional<double> _remembered;
    TimerId _restore{};
};
