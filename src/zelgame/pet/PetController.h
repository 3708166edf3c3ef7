// The controller of the player's pets.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/NotYetBuilt.h"

class PetModel;

struct ArtifactPanelRequest {
    /// 1 to raise its level, 2 its star.
    int type = 0;
    int id = 0;
};

class PetController : public Controller<PetController, PetModel> {
public:
    void openSubView(int /*tab*/, std::optional<int> /*petIndex*/ = {}, const ViewArg& /*extra*/ = {}) {
        notYetBuilt();
    }
    void openPetGrowUpView(std::optional<int> /*petIndex*/ = {}, std::optional<int> /*expBookIndex*/ = {}) {
        notYetBuilt();
    }
    void openManualView(std::optional<int> /*petTid*/ = {}) { notYetBuilt(); }
    void openPetTearDown() { notYetBuilt(); }
    void openPetAptitudeView(std::optional<int> /*petIndex*/ = {}) { notYetBuilt(); }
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
