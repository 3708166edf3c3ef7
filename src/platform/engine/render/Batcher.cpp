/*
 * Splits one frame's quads into draw calls. Quads stay in the order they are added, and a parallel
 * list notes the batch of each, so a quad can join an earlier batch without being moved until
 * `end`. Changes of clip, order or stencil raise a flag; the next `add` compares the resulting
 * look with the run's and decides whether a new run starts. `begin` has to come first, as it
 * resets all of this, and `end` last, since the parallel list no longer matches the quads once
 * they are arranged.
 */
#include "platform/engine/render/Batcher.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "platform/base/Guard.h"
#include "platform/engine/render/Atlas.h"

namespace engine {
namespace {

/// The side of the squares in which the batcher notes what is drawn where, in window units.
constexpr float CELL_SIZE = 32;
/// How many draw calls of one page each a run may take before its pages may share calls again.
constexpr std::size_t RUN_BATCHES = 48;
/// Past that, a draw call costs about as much as reading this many more texels, in window units: a call of several
/// pages reads each of them at every pixel it covers.
constexpr float CALL_AREA = 65536;
/// A run never takes more calls than this.
constexpr std::size_t MOST_RUN_BATCHES = 3 * RUN_BATCHES / 2;

// Additive and Premultiplied fold into Normal, so an additive quad between two normal ones does
// not end their run.
BlendMode deviceBlend(BlendMode blend) {
    return blend == BlendMode::Off || blend == BlendMode::Brighten ? blend : BlendMode::Normal;
}

int cellOf(float coordinate, int cellCount) {
    const float cell = std::floor(coordinate / CELL_SIZE);
    // Clamped while still a float, since converting a float that an int cannot hold is undefined.
    // With 25 cells, 100 falls in cell 3, -5 in cell 0 and 5000 in cell 24.
    return cell >= 0 ? static_cast<int>(std::min(cell, static_cast<float>(cellCount - 1))) : 0;
}

}  // namespace

void Batcher::begin(Size viewSize, bool pagesShareCalls) {
    _pagesShareCalls = pagesShareCalls;
    _list.viewSize = viewSize;
    _list.quads.clear();
    _list.batches.clear();
    _batchOfQuad.clear();
    _batchAreas.clear();
    _clip = {Vec2(), viewSize};
    // The bottom entry means no stencil and is never popped, so `back()` is valid throughout the
    // frame.
    _stencils.assign(1, {});
    _globalZOrder = 0;
    _hasStateChanged = true;
    _columns = std::max(1, static_cast<int>(std::ceil(viewSize.width / CELL_SIZE)));
    _rows = std::max(1, static_cast<int>(std::ceil(viewSize.height / CELL_SIZE)));
    // 0 stands for a cell nothing has drawn in. A view of 800 x 600 has 25 x 19 cells, the last
    // row being partly outside.
    _cells.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
    startRun({.clip = _clip, .stencil = _stencils.back()});
}

void Batcher::end() {
    // Has to run before the quads are arranged, because it finds each quad's batch by the order of
    // adding.
    rescaleGrownPages();
    arrangeQuads();
    if (!std::ranges::is_sorted(_list.batches, {}, &Batch::globalZOrder)) {
        // Sorting moves batches but not quads, which `firstQuad` still finds. It must be stable: a
        // stencil's clear, write and test batches of one order only work in sequence.
        std::ranges::stable_sort(_list.batches, {}, &Batch::globalZOrder);
    }
}

void Batcher::arrangeQuads() {
    std::size_t next = 0;
    for (Batch& batch : _list.batches) {
        batch.firstQuad = next;
        next += batch.quadCount;
    }
    if (std::ranges::is_sorted(_batchOfQuad)) return;
    _arranged.resize(_list.quads.size());
    // A counting sort that keeps the order of adding within a batch. Quads of batches 0, 1, 0 give
    // first quads 0 and 2, and so land in places 0, 2 and 1.
    std::vector<std::size_t> slots(_list.batches.size());
    std::ranges::transform(_list.batches, slots.begin(), &Batch::firstQuad);
    for (std::size_t quad = 0; quad < _list.quads.size(); ++quad)
        _arranged[slots[_batchOfQuad[quad]]++] = _list.quads[quad];
    _list.quads.swap(_arranged);
}

void Batcher::setClip(const Rect& clip) {
    _clip = clip;
    _hasStateChanged = true;
}

void Batcher::setGlobalZOrder(int order) {
    _globalZOrder = order;
    _hasStateChanged = true;
}

void Batcher::beginStencil(bool inverted, float alphaThreshold) {
    constexpr std::size_t STENCIL_BITS = 8;
    // The bottom entry does not count, so the first stencil gets bit 1, one nested in it bit 2,
    // and the eighth 128.
    const std::size_t depth = _stencils.size() - 1;
    ensure(depth < STENCIL_BITS, "stencils are nested too deeply");
    _stencils.push_back({StencilUse::Kind::Clear, static_cast<std::uint8_t>(1 << depth), inverted, alphaThreshold});
    // This batch stays empty: the device clears the stencil for it before it skips batches without
    // quads.
    startBatch();
    _stencils.back().kind = StencilUse::Kind::Write;
    _hasStateChanged = true;
}

void Batcher::useStencil() {
    _stencils.back().kind = StencilUse::Kind::Test;
    _hasStateChanged = true;
}

void Batcher::endStencil() {
    if (_stencils.size() > 1) _stencils.pop_back();
    _hasStateChanged = true;
}

Batch& Batcher::startBatch() {
    _batchAreas.push_back(0);
    return _list.batches.emplace_back(Batch{.clip = _clip, .stencil = _stencils.back(), .globalZOrder = _globalZOrder});
}

void Batcher::startRun(const Look& look) {
    _look = look;
    _isReorderable = !_pagesShareCalls && !look.shader && look.stencil.kind == StencilUse::Kind::None;
    // `_cells` needs no reset here: what earlier runs left there is at most `_runStart`, which
    // holds back no batch of this run.
    _runStart = _list.batches.size();
    _runPages.clear();
}

Batcher::CellSpan Batcher::cellsUnder(const DeviceQuad& quad) const {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    const auto shown = [](float low, float high, float length) {
        // From -10 to 50 in a view 800 wide, 50 is shown; a quad wholly outside gives 0 rather
        // than a negative length.
        return std::max(0.0f, std::min(high, length) - std::max(low, 0.0f));
    };
    return {cellOf(left, _columns), cellOf(right, _columns), cellOf(bottom, _rows), cellOf(top, _rows),
            shown(left, right, _list.viewSize.width) * shown(bottom, top, _list.viewSize.height)};
}

bool Batcher::isCheaperThanACall(std::size_t index, const TexturePage* page, float area) const {
    const Batch& batch = _list.batches[index];
    const auto known = std::ranges::find(batch.pages, page, &std::shared_ptr<TexturePage>::get);
    const std::size_t pages = batch.pages.size() + (known == batch.pages.end() ? 1 : 0);
    if (pages > Batch::MAX_PAGES || batch.quadCount >= Batch::MAX_QUADS) return false;
    // The device reads as many pages as the next power of two, at every pixel of the call.
    const auto reads = [](std::size_t count) { return static_cast<float>(std::bit_ceil(count)); };
    // The batch's old area pays for the added reads, the new quad for all reads beyond one. A
    // third page in a batch of two that covers 10000, for a quad of 1000, costs 10000 x (4 - 2) +
    // 1000 x (4 - 1) = 23000, less than a call.
    const float added = _batchAreas[index] * (reads(pages) - reads(batch.pages.size())) + area * (reads(pages) - 1);
    return added < CALL_AREA || _list.batches.size() - _runStart >= MOST_RUN_BATCHES;
}

std::size_t Batcher::outOfTurn(const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad) {
    const CellSpan span = cellsUnder(quad);
    const auto cell = [&](int column, int row) -> std::size_t& {
        return _cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
                      static_cast<std::size_t>(column)];
    };
    // The quad must come after every batch that draws where it does.
    std::size_t earliest = 0;
    for (int row = span.bottom; row <= span.top; ++row) {
        for (int column = span.left; column <= span.right; ++column) earliest = std::max(earliest, cell(column, row));
    }
    const auto known = std::ranges::find(_runPages, page.get(), &std::pair<const TexturePage*, std::size_t>::first);
    const std::size_t index = batchOutOfTurn(known == _runPages.end() ? std::nullopt : std::optional(known->second),
                                             earliest, page.get(), span.area);
    _batchAreas[index] += span.area;
    if (known != _runPages.end()) {
        known->second = index;
    } else {
        _runPages.emplace_back(page.get(), index);
    }
    for (int row = span.bottom; row <= span.top; ++row) {
        for (int column = span.left; column <= span.right; ++column) {
            cell(column, row) = std::max(cell(column, row), index + 1);
        }
    }
    return index;
}

std::size_t Batcher::batchOutOfTurn(std::optional<std::size_t> ofPage, std::size_t earliest, const TexturePage* page,
                                    float area) {
    // Overlap within the page's own batch is fine, as its quads keep their order. If that is batch
    // 3, an `earliest` of 4 lets the quad join; 5 means batch 4 drew in one of its cells, so it
    // may not.
    if (ofPage && *ofPage + 1 >= earliest && _list.batches[*ofPage].quadCount < Batch::MAX_QUADS) return *ofPage;
    // Past so many draw calls, a page more in the last batch may cost less than another call.
    const std::size_t count = _list.batches.size();
    // The last batch is drawn after all others so far, so joining it cannot put the quad beneath
    // anything it should cover.
    if (count - _runStart >= RUN_BATCHES && isCheaperThanACall(count - 1, page, area)) return count - 1;
    startBatch().blend = _look.blend;
    return count;
}

std::size_t Batcher::inOrder(const DrawState& state, const std::shared_ptr<TexturePage>& page) {
    if (_list.batches.size() > _runStart) {
        Batch& last = _list.batches.back();
        // A shader's batch keeps to one page, because its `shaderBounds` are measured on a single
        // page.
        const bool hasRoomForPage = last.pages.size() < (state.shader ? 1 : Batch::MAX_PAGES) ||
                                    std::ranges::find(last.pages, page) != last.pages.end();
        if (hasRoomForPage && last.quadCount < Batch::MAX_QUADS) return _list.batches.size() - 1;
    }
    Batch& batch = startBatch();
    batch.blend = _look.blend;
    if (state.shader) batch.shader = *state.shader;
    return _list.batches.size() - 1;
}

std::size_t Batcher::batchFor(const DrawState& state, const std::shared_ptr<TexturePage>& page,
                              const DeviceQuad& quad) {
    const Look look{_clip, _stencils.back(), _globalZOrder, deviceBlend(state.blend), state.shader};
    if (std::exchange(_hasStateChanged, false) || look != _look) {
        // With an unchanged look the run goes on, as when a clip is set and put back. An empty
        // last batch is the exception: it is a stencil's clear, and quads must not be added to it.
        if (look != _look || _list.batches.size() == _runStart || _list.batches.back().quadCount == 0) startRun(look);
    }
    return _isReorderable ? outOfTurn(page, quad) : inOrder(state, page);
}

void Batcher::add(const DrawState& state, const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad) {
    const std::size_t index = batchFor(state, page, quad);
    Batch& batch = _list.batches[index];
    auto slot = std::ranges::find(batch.pages, page) - batch.pages.begin();
    if (slot == std::ssize(batch.pages)) batch.pages.push_back(page);
    _batchOfQuad.push_back(index);
    for (DeviceVertex& vertex : _list.quads.emplace_back(quad)) {
        vertex.pageSlot = static_cast<std::uint8_t>(slot);
        vertex.effect = state.effect;
    }
    if (state.shader) {
        // Starts from a point of the first quad, so that the default rectangle does not count
        // towards the bounds.
        if (batch.quadCount == 0) batch.shaderBounds = {quad[0].pagePoint, Size()};
        for (const auto& vertex : quad) batch.shaderBounds = batch.shaderBounds.united({vertex.pagePoint, Size()});
    }
    batch.hasEffects |= state.effect != Effect::None;
    ++batch.quadCount;
}

// A page may grow after the last of its pictures was located in the frame, as a text out of view writes new glyphs.
void Batcher::rescaleGrownPages() {
    for (const Batch& batch : _list.batches) {
        for (const std::shared_ptr<TexturePage>& page : batch.pages) {
            if (page->rowScaleSinceGrowth == 1) continue;
            rescaleRows(*page, page->rowScaleSinceGrowth);
            // A page may be in several batches, and one call already moved its quads in all of
            // them; the reset keeps them from being scaled again.
            page->rowScaleSinceGrowth = 1;
        }
    }
}

void Batcher::rescaleRows(const TexturePage& page, float rowScale) {
    for (std::size_t quad = 0; quad < _list.quads.size(); ++quad) {
        const Batch& batch = _list.batches[_batchOfQuad[quad]];
        for (DeviceVertex& vertex : _list.quads[quad]) {
            // A slot means something only within its own batch, so the page is looked up there.
            // With a scale of 0.5, a point at 0.8 moves to 0.4.
            if (batch.pages[vertex.pageSlot].get() == &page) vertex.pagePoint.y *= rowScale;
        }
    }
    for (Batch& batch : _list.batches) {
        if (!batch.shader || batch.pages.empty() || batch.pages.front().get() != &page) continue;
        batch.shaderBounds.y *= rowScale;
        batch.shaderBounds.height *= rowScale;
    }
}

}  // namespace engine
