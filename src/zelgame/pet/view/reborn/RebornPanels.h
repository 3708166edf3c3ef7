// The panels of the reincarnation page, each drawing its own part of the layout for the page's pet: its pet dans,
// its next reincarnation, its attributes with the gain that a higher count would bring, and what each count grants.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "layout/RebornAttrs.h"
#include "layout/RebornDan.h"
#include "layout/RebornPanel.h"
#include "layout/RebornPrivilege.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetBreakView;

/// Pet dans: held, used and the count's limit, and the Use button with its checks.
class PetDanPanel {
public:
    PetDanPanel(PetBreakView& page, const layout::RebornDan& ui) : _page(page), _ui(ui) {}

    void setSpecialAtt();
    void onUse();

private:
    PetBreakView& _page;
    layout::RebornDan _ui;
};

/// The attribute rows and the fight power, with the gain of a previewed count beside each.
class RebornAttrPanel {
public:
    RebornAttrPanel(PetBreakView& page, const layout::RebornAttrs& ui);

    /// With `animate`, rows whose value rose float the rise.
    void refreshPetAtt(bool animate);
    void refreshFight();
    /// The gain of reaching the target count from the pet's own.
    void showPetNextUpArrt(int targetCount);
    void removePreview();

private:
    PetBreakView& _page;
    layout::RebornAttrs _ui;
};

/// The next reincarnation: material, progress, the three buttons and the auto-buy box.
class ReincarnationPanel {
public:
    ReincarnationPanel(PetBreakView& page, const layout::RebornPanel& ui) : _page(page), _ui(ui) {}

    void refreshReincarnationState(bool animate);
    void showAutoButtons(bool autoRunning);
    void showAutoBuyTick();
    /// Material held, or else gold enough to buy what is missing.
    bool hasMaterial() const;
    bool canPayMissing() const;
    void removeBlessing();

private:
    PetBreakView& _page;
    layout::RebornPanel _ui;
};

/// A page a reincarnation count with what it grants, and the two arrows.
class PrivilegePager {
public:
    PrivilegePager(PetBreakView& page, const layout::RebornPrivilege& ui) : _page(page), _ui(ui) {}

    void rebuild();
    /// Jumps, a moment later, to the page of the next reincarnation.
    void centre();
    void onLeft();
    void onRight();
    void stop();

private:
    void showArrows(int page);
    void previewPage(int page);

    PetBreakView& _page;
    layout::RebornPrivilege _ui;
    /// The centring a moment after a reset.
    TimerId _timerID_3 = 0;
};
