// The container of the detail tips. It keeps one of each kind, and a touch outside them closes them and itself.
#pragma once

#include <map>

#include "core/mvc/BaseView.h"
#include "layout/TipHud.h"
#include "zelgame/tip/view/TipOpening.h"

/// A hosted tip is a window of the style NONE that fills itself wholly in `active`.
class TipHudView : public View<layout::TipHud> {
public:
    using View::View;

    /// `TipHudView::host<TipItemView>(item)` opens the container if need be, and opens or refills the tip in it.
    template <class Tip, class... Args>
    static Ptr<Tip> host(Args&&... args) {
        const auto container = openUnlessOpen<TipHudView>();
        container->markShown(viewName<Tip>());
        return openOrRefill<Tip>(container, std::forward<Args>(args)...);
    }

    void active();
    void deactive() override { _shown.clear(); }

    void markShown(std::string_view tip) { _shown[std::string(tip)] = true; }
    void doPropClose() override;

private:
    void closeUnlessShownAgain(const std::string& tip);
    void ifCloseSelf();

    /// By the tip's name.
    std::map<std::string, bool> _shown;
};
