// The page on which the player advances the mount or the wings: the figures of the steps, the attributes and pills,
// and what one attempt at the next step costs. One page serves both kinds, in the character window and the mount
// window.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/Mounts.h"
#include "zelgame/common/frames/GuardedPage.h"
#include "zelgame/mount/view/MountAdvancePanel.h"
#include "zelgame/mount/view/MountAttrPanel.h"
#include "zelgame/mount/view/MountFigureCarousel.h"
#include "zelgame/mount/view/MountPillButtons.h"

namespace Event {
struct RefreshMountBles;
struct AdvanceStepChange;
struct BagRefresh;
}  // namespace Event

class MountContent : public View<layout::Mounts>, public GuardedPage {
public:
    using View::View;

    /// The kind is the tab's; `showGuideArrow` when a step material's use led here.
    void active(std::optional<int> kind = {}, bool showGuideArrow = false);
    void deactive() override;
    bool checkChange(Callback<> change) override;
    void onRefreshCallback() override { showKind(_state.currType); }

    int getCurrType() const { return _state.currType; }
    void onOneKeyGrowCLick() { _advance.onOneKeyGrowCLick(); }

    /// Windows of other features that the page puts away.
    static void closeIfOpen(std::string_view view);

    // For the parts of the page.
    const layout::Mounts& ui() const { return _ui; }
    MountPageState& state() { return _state; }
    MountAdvancePanel& advance() { return _advance; }
    MountFigureCarousel& figures() { return _figures; }
    MountAttrPanel& attributes() { return _attributes; }
    MountPillButtons& pills() { return _pills; }
    /// The tutorial step of the mount guide, at each show, at a one-key press and when material runs short.
    void checkGuide();
    void removeGuideMask();
    /// The two-second arrow on one-key grow, when a step material's use led here.
    void setGuideArrowShow();
    void removeHintArrow();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showKind(std::optional<int> kind);
    void onBlessing(const Event::RefreshMountBles& gain);
    void onStepUp(const Event::AdvanceStepChange& change);
    void onBagRefresh(const Event::BagRefresh& change);
    void onRestart();
    /// The blessing of the kind is on the clock and the player has not asked to be left alone.
    bool shouldWarnOnLeaving() const;
    void takeOverCloseButton();

    MountPageState _state;
    MountAdvancePanel _advance{*this};
    MountFigureCarousel _figures{*this};
    MountAttrPanel _attributes{*this};
    MountPillButtons _pills{*this};
    bool _showGuideArrow = false;
    Weak<zel::Widget> _guideArrow;
    Weak<zel::Widget> _guideMask;
    bool _hasHintArrow = false;
    Owner _hint;
};
