// Appends quads to a draw list, and starts a new batch only when the device's state has to change.
#pragma once

#include <vector>

#include "platform/engine/render/DrawList.h"

namespace engine {

class Batcher {
public:
    void begin(Size viewSize);
    /// Puts the batches into their global order.
    void end();
    const DrawList& list() const { return _list; }

    void setClip(const Rect& clip);
    void setGlobalZOrder(int order);
    int getGlobalZOrder() const { return _globalZOrder; }
    void beginStencil(bool inverted, float alphaThreshold);
    void useStencil();
    void endStencil();

    /// Fills in the quad's page slot and effect.
    void add(const DrawState& state, const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad);

private:
    Batch& batchFor(const DrawState& state, const std::shared_ptr<TexturePage>& page);
    Batch& startBatch();
    bool continuesLastBatch(const DrawState& state, const TexturePage& page) const;

    DrawList _list;
    Rect _clip;
    std::vector<StencilUse> _stencils;
    int _globalZOrder = 0;
    /// The clip, the stencil or the order may differ from the last batch's.
    bool _hasStateChanged = false;
    const ShaderState* _lastShader = nullptr;
    /// The page of the last quad, and its slot in the last batch.
    const TexturePage* _lastPage = nullptr;
    std::uint8_t _lastSlot = 0;
};

}  // namespace engine
