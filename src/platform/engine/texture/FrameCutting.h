// Cuts the frames that lie on one picture while its rows are being read, so that the frame that is drawn first
// waits only for the rows above its bottom, and the picture is read once for all of them. Then the frames that nobody
// waits for are packed, since they may wait long for their first draw.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/engine/texture/Image.h"
#include "platform/engine/texture/PackedFrame.h"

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
    /// For a picture that its first taker is to read: the pool then packs the frames that wait, on a worker or, without
    /// workers, between frames. A worker that comes first reads it.
    static std::shared_ptr<FrameCutting> startPacking(ResourceThreadPool& pool, int priority, Reader read,
                                                      std::vector<Rect> sources);
    static Image cut(const Image& whole, const Rect& source);

    /// The frame's pixels, once. It waits for the worker to cut it, or reads the picture itself if no worker has
    /// begun. Empty when the picture could not be read; throws what the reader threw.
    std::optional<Image> take(std::size_t index);
    /// The frames that are cut and not yet taken, by their index, without waiting.
    std::vector<std::pair<std::size_t, PackedFrame>> takeCut();
    bool isTaken(std::size_t index) const;
    /// Whether the frame is cut and packed, for `takeCut` to take.
    bool isPacked(std::size_t index) const;

private:
    /// Reads the picture and cuts its frames, unless another thread has begun.
    void read();
    /// Cuts every frame that ends within the first `finalRows` rows.
    void cutWithin(const Image& image, int finalRows);
    /// Once the picture is read.
    void packUnawaited();

    /// Set before any other thread sees it.
    bool _isPackedByPool = false;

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
    /// Whole while a taker waits for it, packed otherwise.
    std::vector<std::variant<std::monostate, Image, PackedFrame>> _frames;
    std::vector<bool> _awaited;
    std::vector<bool> _taken;
};

}  // namespace engine
