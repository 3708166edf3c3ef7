// The older view manager: an adapter over the `UI` service. Each older window is a panel hosted in a small window of
// the view list, so that ordering, masks, the cache and the return to login are today's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/base/PerRun.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UIDefine.h"
#include "layout/OlderHost.h"
#include "zelgame/global/view/Panel.h"

namespace older {

/// How an older window asks to be shown; flags combine.
enum UIEffect : unsigned {
    NO_EFFECT = 0,
    /// Masked, and a touch outside closes it.
    UI_EFFECT_TOUCHCLOSE = 1U << 0,
    /// The same without a mask.
    UI_EFFECT_TOUCHCLOSE_TRANSPARENT = 1U << 1,
    UI_EFFECT_MASK = 1U << 2,
    kGray = 1U << 3,
    kScaleIn = 1U << 4,
    kScaleOut = 1U << 5,
    kFull = 1U << 6,
    kTransparent = 1U << 7,
    kTouch2Close = 1U << 8,
    /// Above everything else.
    FIRST_TEMP_LABEL = 1U << 9,
};

/// The view-list options that stand for the flags.
ViewListEntry entryFor(unsigned effects);

/// An older window's panel knows its window and how it wants to be shown.
class WindowPanel : public Panel {
public:
    using Panel::Panel;
    virtual unsigned uiEffect() const { return NO_EFFECT; }
    /// Closes the window that hosts it.
    void close();

    std::string windowName;
};

/// The host of one older window in the view list: it holds the panel, which the view manager makes once.
class OlderWindowView : public View<layout::OlderHost> {
public:
    using View::View;

    void active() {}
    Ptr<WindowPanel> getPanel() const { return _panel.get(); }
    void setPanel(Shared<WindowPanel> panel);

private:
    Shared<WindowPanel> _panel;
};

class UIManager : public PerRun<UIManager> {
public:
    using Factory = std::function<Shared<WindowPanel>()>;

    void registerWindow(std::string name, Factory factory);
    bool isRegistered(std::string_view name) const { return _factories.contains(name); }

    /// Empty, and logged, for a window that was never registered.
    Ptr<WindowPanel> openUI(std::string_view name, Ptr<BaseView> parent = {});
    template <class P>
    Ptr<P> openAs(std::string_view name, Ptr<BaseView> parent = {}) {
        return dynamic_cast<P*>(openUI(name, parent).get());
    }
    void closeUI(std::string_view name);
    Ptr<WindowPanel> getOpenedUI(std::string_view name) const;
    /// Open or closed, while the view list keeps it.
    Ptr<WindowPanel> getCachedUI(std::string_view name) const;
    bool isUIOnTopByName(std::string_view name) const;
    /// The older window opened last that still shows.
    Ptr<WindowPanel> getFrontUI() const;
    /// The window of any kind opened last that shows; the parts of the HUD are no such window.
    Ptr<BaseView> getCurrentUI() const;
    Ptr<WindowPanel> addUI(std::string_view name) { return openUI(name); }
    Ptr<WindowPanel> addChildUI(std::string_view name, Ptr<BaseView> parent) { return openUI(name, parent); }
    void removeUI(const WindowPanel& panel) { closeUI(panel.windowName); }

private:
    Ptr<WindowPanel> panelOf(Ptr<BaseView> view) const;

    std::map<std::string, Factory, std::less<>> _factories;
    /// The panel of each older window, for as long as the view list keeps its host.
    std::map<std::string, Shared<WindowPanel>, std::less<>> _panels;
};

}  // namespace older

// The older windows in the view list. Their panels come from `older::init`.
class TipsUI final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
class TipsUI2 final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
class PlayerMenuUI final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
class InfoTipsUI final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
class InfoTips2UI final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
class RewardTips final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};
