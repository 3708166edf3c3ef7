// Figures standing in the cells of a list that reuses its cells: filling a cell again destroys its earlier figure
// and makes a new one, and `clear` takes them all away, so a long list keeps figures only for the cells in view.
#pragma once

#include <utility>
#include <vector>

#include "platform/ui/Widget.h"
#include "zelgame/scene/view/WindowModel.h"

class ModelCells {
public:
    ModelCells() = default;
    ModelCells(const ModelCells&) = delete;
    ModelCells& operator=(const ModelCells&) = delete;
    ~ModelCells() { clear(); }

    /// A standing body of the model in the cell, in place of the one it held.
    Ptr<WindowModel> show(Ptr<zel::Widget> cell, int resId, engine::Vec2 offset = {}, float scale = 1);
    void remove(Ptr<zel::Widget> cell);
    void clear();
    int count() const;

private:
    std::vector<std::pair<Weak<zel::Widget>, Weak<WindowModel>>> _models;
};
