// The leaderboard's preview box and its gentle swap: the box fades down, takes its new effect or whole figure, and
// fades back. Stopping it drops a change still pending.
#pragma once

#include <optional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/rank/model/RankModel.h"

namespace zel {
class Widget;
}
class WindowModel;

class RankPreviewSwap : public Owner {
public:
    /// A name stands over the box's figures, and a line may stand under them.
    RankPreviewSwap(Ptr<zel::Widget> box, Ptr<zel::Widget> name, Ptr<zel::Widget> lineBelow = {})
        : _box(box), _name(name), _lineBelow(lineBelow) {}

    /// To an effect of a board's row; 0 takes every preview away.
    void swapToEffect(int board, const RankPreview& preview);
    void swapToFigure(const RankModelData& figure);
    /// The fades and the pending change end, and the box is whole again.
    void stop();
    /// Stops, and takes the effect and the figure away.
    void clear();

    int shownEffectId() const { return _effectId; }
    bool showsFigure() const { return static_cast<bool>(_figure); }

private:
    struct Change {
        int board = 0;
        RankPreview preview{};
        std::optional<RankModelData> figure{};
    };

    void swap(Change change);
    void apply(const Change& change);
    void applyEffect(int board, const RankPreview& preview);
    void applyFigure(const RankModelData& figure);
    void removeEffect();
    void removeFigure();

    Ptr<zel::Widget> _box;
    Ptr<zel::Widget> _name;
    Ptr<zel::Widget> _lineBelow;
    int _effectId = 0;
    Weak<zel::Widget> _effect;
    Weak<WindowModel> _figure;
    /// Ends with each swap, so that a stopped one never applies its change.
    std::unique_ptr<Owner> _pending;
};
