/*
 * Opens and finds older windows through the `UI` service. `openUI` picks the kept panel or has the
 * factory make one, writes the view-list entry from the panel's flags, opens the host view and
 * puts the panel into it. The lookups go the other way, from a view of the service to its panel,
 * and give nothing for a view that hosts none.
 */
#include "zelgame/global/view/OlderViewManager.h"

#include <ranges>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "platform/ui/UI.h"

namespace older {

// Later lines override earlier ones, so their order is the precedence. `kFull` alone gives
// FULLSCREEN, `kFull` with `kGray` stays MODAL, and `kTransparent` turns each of them into NONE
// while `touchClose` keeps its value.
ViewListEntry entryFor(unsigned effects) {
    ViewListEntry entry{.style = UIDefine::NONE, .order = UIDefine::UI_ORDER_TIP};
    if (effects & (UI_EFFECT_TOUCHCLOSE | UI_EFFECT_MASK | kGray)) entry.style = UIDefine::MODAL;
    if (effects & UI_EFFECT_TOUCHCLOSE_TRANSPARENT) entry.style = UIDefine::PROP;
    // A greyed full-screen window dims the game under it, as a reward popup does, and leaves the others open.
    if ((effects & kFull) && !(effects & kGray)) entry.style = UIDefine::FULLSCREEN;
    if (effects & kTransparent) entry.style = UIDefine::NONE;
    entry.touchClose = (effects & (UI_EFFECT_TOUCHCLOSE | UI_EFFECT_TOUCHCLOSE_TRANSPARENT | kTouch2Close)) != 0;
    if (effects & FIRST_TEMP_LABEL) entry.order = UIDefine::UI_ORDER_SYSTEM;
    return entry;
}

void WindowPanel::close() {
    UIManager::get().closeUI(windowName);
}

void OlderWindowView::setPanel(Shared<WindowPanel> panel) {
    _panel = std::move(panel);
    // A kept panel may still hang under an earlier host, so it is detached before it joins this
    // one.
    _panel->getNode()->removeFromParent();
    getRootWidget()->addChild(_panel->getNode());
    const engine::Size room = getRootWidget()->getSize();
    _panel->setPosition(room.width / 2, room.height / 2);
}

void UIManager::registerWindow(std::string name, Factory factory) {
    // A second registration under the same name replaces the factory; a panel already made stays.
    _factories.insert_or_assign(std::move(name), std::move(factory));
}

Ptr<WindowPanel> UIManager::openUI(std::string_view name, Ptr<BaseView> parent) {
    const auto factory = _factories.find(name);
    if (factory == _factories.end()) {
        log_error("the older window {} is not registered", name);
        return nullptr;
    }
    UI& ui = game().ui();
    Shared<WindowPanel> panel;
    if (getCachedUI(name)) {
        // `at` finds the panel, because `getCachedUI` answers only for names in `_panels`.
        panel = _panels.at(std::string(name));
    } else {
        panel = factory->second();
        // `WindowPanel::close` finds its window by this name.
        panel->windowName = std::string(name);
        _panels.insert_or_assign(std::string(name), panel);
    }
    // Written before `open`, so that the window opens with the flags of this panel.
    ui.getEntry(name) = entryFor(panel->uiEffect());
    const auto view = dynamic_cast<OlderWindowView*>(ui.open(name, parent).get());
    if (!view) return nullptr;
    // A host that already holds this panel is left alone, and the panel is not placed anew.
    if (view->getPanel().get() != panel.get()) view->setPanel(panel);
    return panel.get();
}

void UIManager::closeUI(std::string_view name) {
    game().ui().close(name);
}

Ptr<WindowPanel> UIManager::panelOf(Ptr<BaseView> view) const {
    const auto host = dynamic_cast<OlderWindowView*>(view.get());
    return host ? host->getPanel() : nullptr;
}

Ptr<WindowPanel> UIManager::getOpenedUI(std::string_view name) const {
    return panelOf(game().ui().getOpenedUI(name));
}

Ptr<WindowPanel> UIManager::getCachedUI(std::string_view name) const {
    const UI& ui = game().ui();
    // `_panels` can outlast the host, so the view list is asked first. A panel whose host has gone
    // is not reused: `openUI` then makes a new one in its place.
    if (!ui.isCached(name) && !ui.findView(name)) return nullptr;
    const auto found = _panels.find(name);
    return found == _panels.end() ? nullptr : found->second.get();
}

bool UIManager::isUIOnTopByName(std::string_view name) const {
    const auto opened = game().ui().getOpenedUIs();
    return !opened.empty() && opened.back()->getName() == name;
}

Ptr<WindowPanel> UIManager::getFrontUI() const {
    for (const auto& view : std::views::reverse(game().ui().getOpenedUIs())) {
        // Views that host no older panel are passed over, even when they were opened later.
        if (const auto panel = panelOf(view)) return panel;
    }
    return nullptr;
}

Ptr<BaseView> UIManager::getCurrentUI() const {
    for (const auto& view : std::views::reverse(game().ui().getOpenedUIs())) {
        if (view->getUIDefine().order >= UIDefine::UI_ORDER_WINDOW) return view;
    }
    return nullptr;
}

}  // namespace older
