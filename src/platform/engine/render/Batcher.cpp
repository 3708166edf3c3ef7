#include "platform/engine/render/Batcher.h"

#include <algorithm>

#include "platform/base/Guard.h"

namespace engine {
namespace {

BlendMode deviceBlend(BlendMode blend) {
    return blend == BlendMode::Off || blend == BlendMode::Brighten ? blend : BlendMode::Normal;
}

}  // namespace

void Batcher::begin(Size viewSize) {
    _list.viewSize = viewSize;
    _list.quads.clear();
    _list.batches.clear();
    _clip = {Vec2(), viewSize};
    _stencils.assign(1, {});
    _globalZOrder = 0;
    _lastPage = nullptr;
}

void Batcher::end() {
    _lastPage = nullptr;
    if (!std::ranges::is_sorted(_list.batches, {}, &Batch::globalZOrder)) {
        std::ranges::stable_sort(_list.batches, {}, &Batch::globalZOrder);
    }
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
    const std::size_t depth = _stencils.size() - 1;
    ensure(depth < STENCIL_BITS, "stencils are nested too deeply");
    _stencils.push_back({StencilUse::Kind::Clear, static_cast<std::uint8_t>(1 << depth), inverted, alphaThreshold});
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
    return _list.batches.emplace_back(Batch{
        .firstQuad = _list.quads.size(), .clip = _clip, .stencil = _stencils.back(), .globalZOrder = _globalZOrder});
}

Batch& Batcher::batchFor(const DrawState& state, const std::shared_ptr<TexturePage>& page) {
    const BlendMode blend = deviceBlend(state.blend);
    const bool hasStateChanged = std::exchange(_hasStateChanged, false);
    if (!_list.batches.empty()) {
        Batch& last = _list.batches.back();
        const bool isSameState = !hasStateChanged || (last.clip == _clip && last.stencil == _stencils.back() &&
                                                      last.globalZOrder == _globalZOrder);
        const bool hasRoomForPage = last.pages.size() < (state.shader ? 1 : Batch::MAX_PAGES) ||
                                    std::find(last.pages.begin(), last.pages.end(), page) != last.pages.end();
        if (isSameState && hasRoomForPage && last.blend == blend && _lastShader == state.shader &&
            last.quadCount < Batch::MAX_QUADS) {
            return last;
        }
    }
    Batch& batch = startBatch();
    batch.blend = blend;
    _lastShader = state.shader;
    if (state.shader) batch.shader = *state.shader;
    return batch;
}

bool Batcher::continuesLastBatch(const DrawState& state, const TexturePage& page) const {
    if (_hasStateChanged || _list.batches.empty() || state.shader || _lastShader || &page != _lastPage) return false;
    const Batch& last = _list.batches.back();
    return last.blend == deviceBlend(state.blend) && last.quadCount < Batch::MAX_QUADS;
}

void Batcher::add(const DrawState& state, const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad) {
    // Most quads follow one of the same look and page, and need no search for their batch.
    if (!continuesLastBatch(state, *page)) {
        Batch& batch = batchFor(state, page);
        const auto slot = std::find(batch.pages.begin(), batch.pages.end(), page) - batch.pages.begin();
        if (slot == std::ssize(batch.pages)) batch.pages.push_back(page);
        _lastPage = page.get();
        _lastSlot = static_cast<std::uint8_t>(slot);
    }
    Batch& batch = _list.batches.back();
    for (DeviceVertex& vertex : _list.quads.emplace_back(quad)) {
        vertex.pageSlot = _lastSlot;
        vertex.effect = state.effect;
    }
    if (state.shader) {
        if (batch.quadCount == 0) batch.shaderBounds = {quad[0].pagePoint, Size()};
        for (const auto& vertex : quad) batch.shaderBounds = batch.shaderBounds.united({vertex.pagePoint, Size()});
    }
    batch.hasEffects |= state.effect != Effect::None;
    ++batch.quadCount;
}

}  // namespace engine
