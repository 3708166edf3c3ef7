// Appends quads to a draw list, and starts a new batch only when the device's state has to change.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/render/DrawList.h"

namespace engine {

/// Where a batch of several pages costs the device more than one of a single page, plain quads go into batches of one
/// page each, which it shades with a single texture read a pixel. A quad then joins the last batch of its page, drawn
/// earlier than its turn, when nothing drawn between them covers it, so the picture stays the same. All other quads
/// keep their order and share batches of several pages.
class Batcher {
public:
    void begin(Size viewSize, bool pagesShareCalls);
    /// Puts each batch's quads together and the batches into their global order.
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
    /// Moves the quads added so far that read the page, after it grew in height.
    void rescaleRows(const TexturePage& page, float rowScale);

private:
    /// Moves the quads of every page that grew since its pictures were last located.
    void rescaleGrownPages();
    /// What the batches of one run share; a quad of another look starts a run.
    struct Look {
        Rect clip;
        StencilUse stencil;
        int globalZOrder = 0;
        BlendMode blend = BlendMode::Normal;
        const ShaderState* shader = nullptr;

        bool operator==(const Look&) const = default;
    };

    /// The index of the batch that takes the quad.
    std::size_t batchFor(const DrawState& state, const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad);
    std::size_t inOrder(const DrawState& state, const std::shared_ptr<TexturePage>& page);
    std::size_t outOfTurn(const std::shared_ptr<TexturePage>& page, const DeviceQuad& quad);
    /// The batch of the quad's page if it may be drawn there, else the last or a new one.
    std::size_t batchOutOfTurn(std::optional<std::size_t> ofPage, std::size_t earliest, const TexturePage* page,
                               float area);
    /// Whether adding a quad of this page and area to the batch costs the device less than a call of its own.
    bool isCheaperThanACall(std::size_t index, const TexturePage* page, float area) const;
    void startRun(const Look& look);
    Batch& startBatch();
    /// The cells that a quad's pixels may fall in, clamped to the view.
    struct CellSpan {
        int left, right, bottom, top;
        /// Of the quad's bounds within the view, in window units.
        float area;
    };
    CellSpan cellsUnder(const DeviceQuad& quad) const;
    void arrangeQuads();

    DrawList _list;
    Rect _clip;
    std::vector<StencilUse> _stencils;
    int _globalZOrder = 0;
    bool _hasStateChanged = false;

    Look _look;
    bool _pagesShareCalls = false;
    bool _isReorderable = false;
    /// The first batch of the current run.
    std::size_t _runStart = 0;
    /// The last batch of each page in the current run.
    std::vector<std::pair<const TexturePage*, std::size_t>> _runPages;
    /// For each cell of the view, one more than the latest batch that draws in it.
    std::vector<std::size_t> _cells;
    int _columns = 0;
    int _rows = 0;
    /// Parallel to the list's batches: the area that their quads' bounds cover.
    std::vector<float> _batchAreas;
    /// Parallel to the list's quads until `end`.
    std::vector<std::size_t> _batchOfQuad;
    std::vector<DeviceQuad> _arranged;
};

}  // namespace engine
