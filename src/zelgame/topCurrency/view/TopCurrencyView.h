// The bar over a feature's window that shows gold, bound gold and the currency which that window deals in.
#pragma once

#include <array>

#include "core/mvc/BaseView.h"
#include "layout/CurrencyMaster.h"

class TopCurrencyView : public View<layout::CurrencyMaster> {
public:
    using View::View;

    void active(std::optional<bool> bgVisible = {});
    void deactive() override { _isRefreshPending = {}; }

    // Where coins fly to.
    Ptr<zel::Widget> getGoldIcon() const { return _ui.bar.gold[GOLD].icon; }
    Ptr<zel::Widget> getBindGoldIcon() const { return _ui.bar.gold[BIND_GOLD].icon; }
    Ptr<zel::Widget> getGold3Icon() const { return _ui.bar.gold[EXTRA].icon; }
    void setGoldIconHighLight() { highlight(GOLD); }
    void setBindGoldIconHighLight() { highlight(BIND_GOLD); }
    /// While a guide's mask lies inside the window under it.
    void setMask(bool visible);
    void setShown(bool shown) { _ui.bar->setVisible(shown); }
    /// The window whose money it shows, which it lies just above.
    void layAbove(const BaseView& owner);

private:
    enum Slot : std::size_t { GOLD, BIND_GOLD, EXTRA };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshGold(Slot slot);
    void showGold(Slot slot);
    void refreshExtra();
    void onExtraClicked();
    void highlight(Slot slot);
    /// A panel that its window lifts onto a mask dims the whole window, and so the bar that goes with it.
    void concealChrome(bool ofTheWindow, bool onThePanels) override;
    void refreshMask() { _ui.bar.mask->setVisible(_isMaskedForGuide || _isOwnerDimmed); }

    std::array<bool, EXTRA> _isRefreshPending{};
    std::string _owner;
    bool _isMaskedForGuide = false;
    bool _isOwnerDimmed = false;
};
