// The controller of the player's pets.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class PropsVo;
class PetModel;

struct ArtifactPanelRequest {
    /// 1 to raise its level, 2 its star.
    int type = 0;
    int id = 0;
};

class PetController : public Controller<PetController, PetModel> {
public:
    Ptr<BaseView> openSubView(int /*tab*/, std::optional<int> /*petIndex*/ = {}, const ViewArg& /*extra*/ = {}) {
        return notYetBuilt(nullptr);
    }
    Ptr<BaseView> openManualView(std::optional<int> /*petTid*/ = {}) { return notYetBuilt(nullptr); }
    Ptr<BaseView> openPetAptitudeView(std::optional<int> /*petIndex*/ = {}) { return notYetBuilt(nullptr); }
    Ptr<BaseView> openPetCombineView() { return notYetBuilt(nullptr); }
    Ptr<BaseView> openManualViewByTabId(int /*tab*/) { return notYetBuilt(nullptr); }
    void openPetAwakenByTid(std::optional<int> /*itemTid*/) { notYetBuilt(); }
    void openPetSkillManualView(bool) { notYetBuilt(); }
    void openPetBreakTipsView(int /*kind*/, const ViewArg& /*pet*/) { notYetBuilt(); }
    Shared<PropsVo> getWorstEquipOnPet(int /*subtype*/, int /*itemType*/) const { return notYetBuilt(nullptr); }
    void openExpPoolView() { notYetBuilt(); }
    void openPetXFDecomposeView() { notYetBuilt(); }
    void openPetMergeView() { notYetBuilt(); }
    void openPetGrowUpView(std::optional<int> /*petIndex*/ = {}, std::optional<int> /*expBookIndex*/ = {}) {
        notYetBuilt();
    }
    void openPetTearDown() { notYetBuilt(); }
    void openPetStarDev() { notYetBuilt(); }
    void openPetAwaken(int /*kind*/) { notYetBuilt(); }
    void openArtifactUpLvlView(const ArtifactPanelRequest& /*request*/, std::optional<int> /*petIndex*/ = {},
                               bool /*noPanel*/ = false) {
        notYetBuilt();
    }
    int getMinLevelPetIndex() const { return notYetBuilt(1); }
    bool isShowEquipList() const { return notYetBuilt(false); }
    bool isShowSkillView() const { return notYetBuilt(false); }
    bool isShowRebornEquipList() const { return notYetBuilt(false); }
};
