/*
 * Loads a layout into this widget, replacing its children, and draws an optional mask beneath its
 * own tree. A layout whose root is itself of this type is built into this widget; another root
 * becomes a child.
 */
#include "platform/ui/UI.h"

#include "platform/engine/loop/Director.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/LayoutReader.h"

namespace zel {

void UI::load(std::string_view filename) {
    // Fetched before `unload`, so that a layout that fails to load leaves the present content in
    // place.
    const auto layout = WidgetManager::get().getLayout(filename);
    unload();
    _filename = filename;
    if (layout->type->tag == TYPE) {
        build(*layout);
    } else {
        addChild(createFromLayout(filename));
    }
}

void UI::unload() {
    destroyAllChildren();
    _filename.clear();
}

void UI::adapScreenSize() {
    useNaturalSize();
    auto& box = editBox();
    box.floats = true;
    box.fill = FillMode::Both;
    resetAlignment();
}

void UI::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    if (attributes.readColor("mask", _maskColor)) _isMaskEnabled = true;
}

void UI::drawTree(engine::Renderer& renderer, const engine::DrawState& own, const engine::DrawState& forChildren) {
    if (_isMaskEnabled && _maskColor.a > 0) {
        // Only the colour of the state is passed on, not its transform, which keeps the mask on
        // the window's full area.
        renderer.fillRect({.color = own.color}, {Vec2(), engine::Director::get().getWinSize()}, _maskColor);
    }
    Widget::drawTree(renderer, own, forChildren);
}

}  // namespace zel
