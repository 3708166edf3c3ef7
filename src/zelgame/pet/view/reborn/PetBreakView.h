// The reincarnation tab of the pet window: the chosen pet's figure among its reborn equipment slots, its pet dans,
// its reincarnation with the auto runner, its attributes with the gain of a higher count, what each count grants,
// and the reborn equipment of a chosen slot.
#pragma once

#include <cstdint>
#include <string>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/PetReborn.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/pet/view/reborn/RebornEquipPanel.h"
#include "zelgame/pet/view/reborn/RebornPanels.h"
#include "zelgame/scene/view/WindowModel.h"

struct BagRefreshInfo;

namespace Event {
struct PetEquipOperate;
struct PetSelect;
struct ReincarnationResult;
struct UpdateProgressSuccess;
struct UpdateReincarnationSuccess;
struct UpdateUsePetDan;
}  // namespace Event

class PetBreakView : public View<layout::PetReborn> {
public:
    /// Do-not-ask-again keys of the free-pet confirmations of a pet dan and of reincarnation.
    static constexpr const char* PET_DAN_USE_KEY = "PetBreakView_pet_dan_use";
    static constexpr const char* PET_ZHUANSHENG_KEY = "PetBreakView_pet_zhuansheng";
    static constexpr int RebornEquipType = BagDefine::ItemType::PetRebornEquip;

    explicit PetBreakView(const ViewContext& context);

    /// `petIndex` counts from 0 in display order; `slot` is a reborn equipment slot to open, 0 for none.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    Pet getPetVo() const;
    bool isShowRebornEquipList() const;
    bool isAutoRunning() const { return _isAutoUse; }
    /// A slot's click stops the runner without redrawing its buttons.
    void dropAuto() { _isAutoUse = false; }
    bool isShowingResultPreview() const { return _isShowUpArrt; }

    // For the panels.
    RebornAttrPanel& attrs() { return _attrs; }
    ReincarnationPanel& reincarnation() { return _reincarnation; }
    PrivilegePager& pager() { return _pager; }
    void switchRightView(int face);
    void startReincarnation(bool isAuto);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void readPet(Pet pet, int slot = 0);
    void refreshAll();
    void showFigure();
    void showFightEffect();
    void stopAuto();
    void sendReincarnation();
    void continueAuto();
    void scheduleRemovePreview();
    /// The gain preview of a result or of a privilege page goes, and the pager's arrows work again.
    void removePreview();
    void onHelp(Ptr<zel::Widget> near, int helpText, std::optional<std::string> value = {});

    void onPetSelect(const Event::PetSelect& event);
    void onUsePetDan(const Event::UpdateUsePetDan& event);
    void onProgress(const Event::UpdateProgressSuccess& event);
    void onReincarnated(const Event::UpdateReincarnationSuccess& event);
    void onResult(const Event::ReincarnationResult& event);
    void onBagRefresh(const BagRefreshInfo& change);
    void onPetsAgain();

    std::string _petId;
    int _petReincarnationCount = 0;
    bool _isAutoUse = false;
    bool _isShowUpArrt = false;
    bool _isShowTabelChange = false;
    /// The auto runner's continuation.
    TimerId _timerID = 0;
    /// The removal of the gain preview.
    TimerId _timerID_2 = 0;
    Weak<WindowModel> _model;

    PetDanPanel _dan;
    RebornAttrPanel _attrs;
    ReincarnationPanel _reincarnation;
    PrivilegePager _pager;
    RebornEquipPanel _equips;

    friend class PetDanPanel;
    friend class ReincarnationPanel;
    friend class RebornAttrPanel;
    friend class PrivilegePager;
    friend class RebornEquipPanel;
};
