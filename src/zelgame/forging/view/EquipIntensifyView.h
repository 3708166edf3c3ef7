// The strengthening page of the smithy: the eight worn slots with their levels, the selected slot's next level with
// its cost, rate and blessing, the suit progress, and the weapon figure that each suit band unlocks.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/EquipmentIntensify.h"
#include "zelgame/forging/view/WeaponModels.h"

namespace Event {
struct EquipStrengRes;
struct SuitStrengLevelUpdate;
struct DivineUpdate;
}  // namespace Event

class EquipIntensifyView : public View<layout::EquipmentIntensify> {
public:
    using View::View;

    /// The tab frame's own value comes first.
    void active(int subIndex = 0);
    void deactive() override;

    void refreshMessageView(bool fromBag = false);
    /// The levels and arrows; a full refresh also rebuilds the cells.
    void refreshEquipmentView(bool isFull);
    /// The request procedure; the tutorial strengthens once through it.
    void sendStrengMsg(int times);
    /// A two-second arrow on the strengthen button when the item is the material now needed and it is enough.
    void showArrow(int itemTid);
    void selectSlot(int position);
    int selectedSlot() const { return _slotIndex; }
    bool isAutoBuy() const { return _autoState == 1; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    Ptr<zel::Widget> slotWidget(int position) const;
    void refreshSlot(int position, bool isFull);
    void refreshPanel();
    void refreshNextLevel();
    void refreshBlessBar();
    void refreshCostRows(bool fromBag);
    void showNoEquipment(int position);
    void chooseSlot();
    void refreshSuitProgress();
    void onSuitLevel(const Event::SuitStrengLevelUpdate& event);
    void onDivine(const Event::DivineUpdate& event);
    void refreshWeaponShow();
    void stepWeapon(int step);
    void openShowWindow();
    void onQuickStreng();
    void onAutoClicked();
    void onResult(const Event::EquipStrengRes& event);
    void playResult(int result);
    void removeResultEffects();
    void onFirstLink();
    void onSecondLink();
    void removeArrow();

    int _slotIndex = 1;
    int _autoState = 0;
    int _showLv = 1;
    WeaponModels _weapons;
    Weak<zel::Widget> _lastGuideBtn;
    std::uint64_t _arrowTimer = 0;
};
