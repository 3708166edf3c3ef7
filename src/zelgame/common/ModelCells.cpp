/*
 * Keeps pairs of cell and figure, both held weakly, so either may be destroyed elsewhere first.
 * Showing a figure removes the cell's old one before adding the new.
 */
#include "zelgame/common/ModelCells.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "zelgame/common/UIModels.h"

Ptr<WindowModel> ModelCells::show(Ptr<zel::Widget> cell, int resId, engine::Vec2 offset, float scale) {
    remove(cell);
    const Weak<WindowModel> model = UIModels::addModelInWidget(cell, resId, offset, scale);
    _models.emplace_back(cell.get(), model);
    return model.get();
}

void ModelCells::remove(Ptr<zel::Widget> cell) {
    std::erase_if(_models, [&cell](const auto& entry) {
        if (entry.first.get() != cell.get()) return false;
        UIModels::removeModelInUI(entry.second.get());
        return true;
    });
}

void ModelCells::clear() {
    // The list is emptied before the figures are removed, so the loop runs over its own copy.
    for (const auto& [cell, model] : std::exchange(_models, {})) UIModels::removeModelInUI(model.get());
}

int ModelCells::count() const {
    // A figure destroyed elsewhere leaves its entry behind, which is not counted.
    return static_cast<int>(std::ranges::count_if(_models, [](const auto& entry) { return entry.second.get(); }));
}
