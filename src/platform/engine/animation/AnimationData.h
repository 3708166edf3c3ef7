// One animation: a run of frames and the time that each is shown. All who play it share it, and so its speed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/texture/Texture.h"

namespace engine {

/// Counted from 1, both ends included.
struct FrameRange {
    int first = 1;
    int last = 0;
};

struct AnimationFrame {
    Shared<Texture> picture;
    Rect source;
    /// From the node's position, y up.
    Rect target;
    /// The number that names the frame's files, and its own number within them.
    std::int64_t header = 0;
    int number = 0;
};

class AnimationData {
public:
    explicit AnimationData(double frameDelay) { setDelayPerUnit(frameDelay); }

    /// Adds as much of the range as the list holds.
    void append(const std::vector<AnimationFrame>& frames, FrameRange range);
    const std::vector<AnimationFrame>& getFrames() const { return _frames; }
    std::vector<std::string> getFrameNames() const;
    /// The smallest rectangle round every frame.
    Rect getBoundingBox() const { return _bounds; }
    /// The smallest rectangle round what every frame draws at least half opaque: the figure without the soft shadow
    /// or glow that its frames hold round it. Its pictures are read once, at the first call; a frame whose pixels
    /// cannot be read counts whole.
    Rect getVisibleBoundingBox() const;

    /// Seconds a frame.
    void setDelayPerUnit(double seconds);
    double getDelayPerUnit() const { return _frameDelay; }
    /// Seconds a pass.
    void setDuration(double seconds);
    double getDuration() const { return _frameDelay * static_cast<double>(_frames.size()); }

private:
    std::vector<AnimationFrame> _frames;
    Rect _bounds;
    mutable std::optional<Rect> _visibleBounds;
    double _frameDelay = 0;
};

}  // namespace engine
