// Cuts the frames that lie on one picture while its rows are being read, so that the frame that is drawn first
// waits only for the rows above its bottom, and the picture is read once for all of them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/engine/texture/Image.h"

namespace engine {

class ResourceThreadPool;

class FrameCutting {
public:
    /// Reads the whole picture, telling of its rows as they become final. It must touch nothing but what it holds.
    using Reader = std::function<std::optional<Image>(const Image::RowsRead&)>;

    /// Sources are in the picture's pixels, from its top left corner.
    FrameCutting(Reader read, std::vector<Rect> sources);

    /// Has a worker read the picture. Empty without workers.
    static std::shared_ptr<FrameCutting> start(ResourceThreadPool& pool, int priority, Reader read,
                                               std::vector<Rect> sources);
    static Image cut(const Image& whole, const Rect& source);

    /// The frame's pixels, once. It waits for the worker to cut it, or reads the picture itself if no worker has
    /// begun. Empty when the picture could not be read; throws what the reader threw.
    std::optional<Image> take(std::size_t index);
    /// The frames that are cut and not yet taken, by their index, without waiting.
    std::vector<std::pair<std::size_t, Image>> takeCut();
    bool isTaken(std::size_t index) const;

private:
    void run();
    /// Cuts every frame that ends within the first `finalRows` rows.
    void cutWithin(const Image& image, int finalRows);

    // Only the thread that reads uses these.
    Reader _read;
    std::vector<Rect> _sources;
    std::vector<std::size_t> _byBottom;
    std::size_t _cutCount = 0;

    mutable std::mutex _mutex;
    std::condition_variable _cut;
    bool _started = false;
    bool _ended = false;
    std::exception_ptr _error;
    std::vector<std::optional<Image>> _frames;
    std::vector<bool> _taken;
};

}  // namespace engine
