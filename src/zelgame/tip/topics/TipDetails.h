// The tip service's detail tips of items, equipment, dresses and talents.
#pragma once

#include <optional>

#include "core/ui/ViewArgs.h"
#include "platform/base/Ptr.h"

class BaseView;
class PetInfoVo;
class PetSkillVo;
class PropsVo;

/// Those that give their tip show it in the container, TipHudView.
class TipDetails {
public:
    /// Picks the tip that fits the item. Throws without one.
    void showTipsByItemType(const Shared<PropsVo>& item);

    Ptr<BaseView> showItemTips(const Shared<PropsVo>& item);
    Ptr<BaseView> showLvUpPropTips(const Shared<PropsVo>& item);

    /// `withButtons` is for a piece that is worn.
    Ptr<BaseView> showPlayerEquipTips(const Shared<PropsVo>& item, bool withButtons = false);
    Ptr<BaseView> showPlayerEquipByItemid(int tid);
    void showPlayerEquipCompair(const Shared<PropsVo>& worn, const Shared<PropsVo>& candidate);
    Ptr<BaseView> showPetEquipTips(const Shared<PropsVo>& item, bool withButtons = false,
                                   const Shared<PetInfoVo>& pet = {});
    Ptr<BaseView> showPetEquipByItemid(int tid) { return showPlayerEquipByItemid(tid); }
    void showPetEquipCompair(const Shared<PropsVo>& worn, const Shared<PropsVo>& candidate,
                             const Shared<PetInfoVo>& pet = {});

    Ptr<BaseView> showPetTalent(const Shared<PetSkillVo>& skill);
    /// The hole's record goes to the gem feature's window as it is.
    void showPlayerGemLevupTips(const ViewArg& hole);
    void closePlayerGemLevupTips();
    void closeAllTips();

    /// The level is that of an appearance's strengthening.
    void showDressTips(int tid, std::optional<int> level = {});
    /// Without an item it leads to the VIP window, which gives one.
    void showUseLvUpPropDialog(const Shared<PropsVo>& item);
};
