// The short popups that celebrate a pet's fitting, level-up or skill-up: the attributes gained, and the fight values
// counted up from 0. Each closes itself after three seconds; one that shows is refilled by `setData`.
#pragma once

#include <array>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AttributeChangeEffect.h"
#include "layout/PetPopupFight.h"
#include "protocol/ProtocolType.h"
#include "zelgame/tip/model/FightCountUp.h"

class TipPetPopup : public View<layout::AttributeChangeEffect> {
public:
    using View::View;

    static constexpr double LIFETIME = 3;

    void deactive() override;

protected:
    enum Panel { PLAYER = 0, PET = 1 };
    struct Look {
        int titleState = 0;
        float minHeight = 0;
        double gainDelay = 1;
    };

    /// What every opening does before its `setData`.
    void open(const Look& look);
    /// Restarts the countdown, fills the list and lets each shown panel's gain rise after the delay.
    void fill(const std::vector<AttrEntry>& attrs);
    void showPanel(Panel panel, bool shown) { panelOf(panel)->setVisible(shown); }
    void setTotal(Panel panel, std::int64_t fight, std::int64_t gain);

private:
    layout::PetPopupFight panelOf(Panel panel) const;
    void tick();
    void riseGain(Panel panel, std::int64_t gain);

    Look _look;
    double _countdown = LIFETIME;
    std::array<FightCountUp, 2> _counters;
    TimerId _tickTimer = 0;
};

class TipPetFitView : public TipPetPopup {
public:
    using TipPetPopup::TipPetPopup;

    void active(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t playerGain);
    void setData(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t playerGain);
};

class TipPetLevelUpView : public TipPetPopup {
public:
    using TipPetPopup::TipPetPopup;

    void active(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain, int level);
    void setData(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain, int level);

private:
    void addAllGlobalEventHandler() override;
};

class TipPetSkillUpView : public TipPetPopup {
public:
    using TipPetPopup::TipPetPopup;

    void active(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                std::int64_t playerGain, std::int64_t petGain);
    void setData(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                 std::int64_t playerGain, std::int64_t petGain);

private:
    void addAllGlobalEventHandler() override;
};
