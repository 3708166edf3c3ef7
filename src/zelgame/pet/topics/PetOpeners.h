// The ways into the pet windows, which other features do not open by name.
#pragma once

#include <optional>
#include <string>

#include "core/ui/ViewArgs.h"
#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"

class BaseView;
class PetInfoVo;

namespace Event {
struct PetCombine;
}

/// An opener gives the tab's view, or nothing when the player has no pet or the tab's function is closed.
class PetOpeners {
public:
    using Index = std::optional<int>;
    using PetPicked = Callback<void(Shared<PetInfoVo>)>;

    /// The tab is a PetConst::ViewTab.
    Ptr<BaseView> openSubView(std::optional<int> tab = {}, Index petIndex = {}, const ViewArg& argument = {});
    Ptr<BaseView> openPetGrowUpView(Index petIndex = {}, Index expBookIndex = {}, Index equipSlot = {},
                                    Index skillSlot = {});
    Ptr<BaseView> openPetMergeView(const Shared<PetInfoVo>& chosen = {});
    Ptr<BaseView> openPetCombineView(Index petIndex = {});
    Ptr<BaseView> openPetSkillView();
    Ptr<BaseView> openPetAptitudeView(Index petIndex = {});
    Ptr<BaseView> openPetReincarnationView();
    void openPetEquipView();
    void openPetGuideView();
    /// At the first pet that can wear awakening equipment (mode 1) or that can awaken (any other).
    void openPetAwaken(int mode);
    void openPetAwakenByTid(std::optional<int> itemTid);

    Ptr<BaseView> openManualView(std::optional<int> petTid = {});
    /// Whether the game has the manual, where a collected pet is claimed.
    static bool hasManualView();
    Ptr<BaseView> openManualViewByTabId(int tab);
    void openPetSkillManualView(const ViewArg& argument = {});
    void openPetSkillManualSimulatorView();

    /// `kind` is a PetConst::PetListSelectType.
    void openPetListView(const std::string& mainId, const std::string& subId, bool isPickingMain, PetPicked onPicked,
                         int kind);
    /// The fit message comes back with Event::PetFitEnd when the show ends.
    void showPetFitMovie(const std::string& petId, const Event::PetCombine& message);
    void openFormationView(int formationType);
    void openFormationAttrRateView(int formationType);
    void openSkillFightView(int formationType, const ViewArg& extra = {});
    void openPetTearDown();
    void openPetXFDecomposeView();
    void openPetBreakTipsView(int kind, const ViewArg& pet);
    void openPetAptitudeUpStepView(int pos);
    void openPetAptitudeUpStepSuccessView(int pos);
    void openPetAptitudeStepPreView(int pos);

    void closePetView();
    void closePetObtaine();
    void closePetMenualView();

    /// The pet that the open attribute tab shows.
    Shared<PetInfoVo> getCurChoosedPetData() const;
    bool isShowEquipList() const;
    bool isShowSkillView() const;
    bool isShowRebornEquipList() const;
};
