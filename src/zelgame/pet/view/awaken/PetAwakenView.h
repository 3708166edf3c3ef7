// The awakening tab of the pet window: the chosen pet's figure and stage, the equipment and material that its next
// awakening needs, its power, and the animations of an awakening.
#pragma once

#include <cstdint>
#include <string>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "core/mvc/RequestLatch.h"
#include "layout/PetAwakingnew.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/scene/view/WindowModel.h"

struct BagRefreshInfo;

namespace Event {
struct PetAwakenLv;
struct PetEquipOperate;
struct PetSelect;
struct UpdateFight;
}  // namespace Event

class PetAwakenView : public View<layout::PetAwakingnew> {
public:
    using View::View;

    /// `petIndex` counts from 0 in display order.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    Pet getShownPet() const;
    /// While the awakening's animation holds the power back.
    bool isAwakening() const { return _awakening; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showPetAt(int petIndex);
    void refresh();
    void showModel(const PetInfoVo& pet);
    void showEquipList();
    void showEquipCell(const layout::PetAwakingnew::Left::Equips::Equip& cell, int tid, const PetInfoVo& pet);
    void showMaterial();
    /// The awaken button's dot and glow, while the pet can awaken now.
    void showAwakenMarks(const PetInfoVo& pet);
    void showStage();
    void showPower();
    void countPowerTo(std::int64_t power);
    void onCountTick();

    void onAwaken();
    void onShop();
    void openAttrTips();
    void onHelp();
    void onEquipClick(int slot);
    void breatheMissingEquips();

    void onAwakened(const Event::PetAwakenLv& event);
    void afterGathering(const std::string& petId);
    void playGathering();
    void playLevelUp(int level);
    void playNormalAction(int level);
    void playSpecialAction(int level);
    void clearActions();
    void onEquipOperate(const Event::PetEquipOperate& event);
    void onBagRefresh(const BagRefreshInfo& change);
    void onPetSelect(const Event::PetSelect& event);
    void onPetInit();
    void onFightChange(const Event::UpdateFight& event);

    std::string _petId;
    std::int64_t _shownPower = 0;
    std::int64_t _countTarget = 0;
    std::int64_t _countStep = 0;
    TimerId _countTimer = 0;
    bool _awakening = false;
    /// From the request until its answer or refusal, while the page still shows what the awakening takes.
    RequestLatch _asking;
    int _materialTid = 0;
    /// The templates shown in the equipment cells, in order.
    std::vector<int> _equipTids;
    Weak<WindowModel> _model;
};
