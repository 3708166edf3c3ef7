/*
 * Reads a picture once and hands out the frames cut from it, shared between one reading thread and
 * those that take frames. Each frame's slot goes from empty to whole, then perhaps to packed, and
 * back to empty when it is taken. The mutex guards the slots and flags but is not held while the
 * reader runs, so that finished frames can be taken meanwhile.
 */
#include "platform/engine/texture/FrameCutting.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {
namespace {

int bottomOf(const Rect& source) {
    return toInt(source.y) + toInt(source.height);
}

}  // namespace

FrameCutting::FrameCutting(Reader read, std::vector<Rect> sources)
    : _read(std::move(read)),
      _sources(std::move(sources)),
      _byBottom(_sources.size()),
      _frames(_sources.size()),
      _awaited(_sources.size()),
      _taken(_sources.size()) {
    std::iota(_byBottom.begin(), _byBottom.end(), 0);
    // In the order in which their last rows become final, so that `cutWithin` need only look at
    // the next one.
    std::ranges::stable_sort(_byBottom, {}, [this](std::size_t index) { return bottomOf(_sources[index]); });
}

std::shared_ptr<FrameCutting> FrameCutting::start(ResourceThreadPool& pool, int priority, Reader read,
                                                  std::vector<Rect> sources) {
    if (!pool.hasWorkers() || !read) return nullptr;
    return startPacking(pool, priority, std::move(read), std::move(sources));
}

std::shared_ptr<FrameCutting> FrameCutting::startPacking(ResourceThreadPool& pool, int priority, Reader read,
                                                         std::vector<Rect> sources) {
    const auto cutting = std::make_shared<FrameCutting>(std::move(read), std::move(sources));
    // Must come before the submit, after which a worker may already hold the object.
    cutting->_isPackedByPool = true;
    pool.submit(priority,
                [cutting] {
                    cutting->read();
                    cutting->packUnawaited();
                },
                {});
    return cutting;
}

Image FrameCutting::cut(const Image& whole, const Rect& source) {
    return whole.cropped(toInt(source.x), toInt(source.y), toInt(source.width), toInt(source.height));
}

std::optional<Image> FrameCutting::take(std::size_t index) {
    std::unique_lock lock(_mutex);
    // Marked before anything else, so that `packUnawaited` leaves this frame whole instead of
    // packing what would be unpacked at once.
    _awaited.at(index) = true;
    if (!_started) {
        // `read` locks the same mutex, which is not recursive.
        lock.unlock();
        read();
        // The pool packs, so that this frame's first draw waits for no other's packing.
        if (!_isPackedByPool) packUnawaited();
        lock.lock();
    }
    const auto isCut = [&] { return !std::holds_alternative<std::monostate>(_frames[index]); };
    // The end of reading wakes the taker too, since after a failure its frame may never be cut.
    _cut.wait(lock, [&] { return isCut() || _ended; });
    _taken[index] = true;
    // A frame that was cut before the reader failed is still handed out.
    if (!isCut() && _error) std::rethrow_exception(_error);
    // The slot is emptied, so a second take of the same index finds nothing and returns empty, or
    // throws the reader's error if there was one.
    auto frame = std::exchange(_frames[index], std::monostate{});
    if (auto* whole = std::get_if<Image>(&frame)) return std::move(*whole);
    // Packed before it was awaited.
    if (const auto* packed = std::get_if<PackedFrame>(&frame)) return packed->unpackWhole();
    return std::nullopt;
}

std::vector<std::pair<std::size_t, PackedFrame>> FrameCutting::takeCut() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::pair<std::size_t, PackedFrame>> cut;
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        auto* packed = std::get_if<PackedFrame>(&_frames[index]);
        // Frames that are still whole stay where they are: a taker awaits them, or their packing
        // is yet to come.
        if (!packed) continue;
        cut.emplace_back(index, std::move(*packed));
        _frames[index] = std::monostate{};
        _taken[index] = true;
    }
    return cut;
}

bool FrameCutting::isPacked(std::size_t index) const {
    const std::scoped_lock lock(_mutex);
    return std::holds_alternative<PackedFrame>(_frames.at(index));
}

bool FrameCutting::isTaken(std::size_t index) const {
    const std::scoped_lock lock(_mutex);
    return _taken.at(index);
}

void FrameCutting::read() {
    {
        // Whichever thread comes first reads; the other waits for the frames it needs.
        const std::scoped_lock lock(_mutex);
        if (std::exchange(_started, true)) return;
    }
    std::optional<Image> whole;
    std::exception_ptr error;
    try {
        whole = _read([this](const Image& image, int finalRows) { cutWithin(image, finalRows); });
        // Cuts what the reader did not report, which is everything if it reported no rows. It also
        // reaches sources that end below the picture, whose missing rows stay clear.
        if (whole) cutWithin(*whole, std::numeric_limits<int>::max());
    } catch (...) {
        error = std::current_exception();
    }
    const std::scoped_lock lock(_mutex);
    // Set on failure too, or the takers and `packUnawaited` would wait for ever.
    _ended = true;
    _error = error;
    _cut.notify_all();
}

void FrameCutting::cutWithin(const Image& image, int finalRows) {
    // `_cutCount` carries on from call to call, so no frame is cut twice. With bottoms at 40, 100
    // and 64, a report of 64 final rows cuts the first and third frames, and the second waits for
    // a report of at least 100.
    for (; _cutCount < _byBottom.size() && bottomOf(_sources[_byBottom[_cutCount]]) <= finalRows; ++_cutCount) {
        const std::size_t index = _byBottom[_cutCount];
        Image frame = cut(image, _sources[index]);
        // Locked only to hand the frame over; the copying of its pixels is already done.
        const std::scoped_lock lock(_mutex);
        _frames[index] = std::move(frame);
        _cut.notify_all();
    }
}

void FrameCutting::packUnawaited() {
    {
        std::unique_lock lock(_mutex);
        // `read` returns at once if another thread is still reading, and frames cut after the
        // single pass below would stay whole.
        _cut.wait(lock, [&] { return _ended; });
    }
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        // One at a time, so that a taker waits at most for one frame.
        const std::scoped_lock lock(_mutex);
        const Image* whole = std::get_if<Image>(&_frames[index]);
        // Looked up afresh under each lock, since a taker may have emptied or claimed the slot in
        // between.
        if (whole && !_awaited[index]) _frames[index] = PackedFrame::pack(*whole);
    }
}

}  // namespace engine
