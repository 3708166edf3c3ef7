// The god pets: the list that the server reports with the pets chosen on this device, the step table and what the
// development window keeps between a request and its answer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/PetProtocol.h"
#include "zelgame/godPet/model/GodPetSteps.h"
#include "zelgame/godPet/model/vo/GodPetVo.h"

/// What the next advance of a god pet takes and asks of its pet.
struct GodPetCost {
    std::vector<IntList> costs;       // {item, count}
    std::vector<IntList> conditions;  // {PetConst::GOD_PET_STEP_TYPE, value}
};

class GodPetModel : public BaseModel, public GodPetSteps {
public:
    using List = std::vector<Shared<GodPetVo>>;

    /// The whole set the server has bound; the pets chosen here join it again.
    void initGodPetInfo(const std::vector<GodPetRecord>& records);
    /// Changed in place, so that windows holding the god pet see it; a record of a template the table lacks is
    /// skipped.
    void updateGodPet(const GodPetRecord& record, bool isBind = true);
    /// The pets chosen on this device that are still held, for templates without a god pet.
    void initLocalData();
    void saveLocalInfo(int godTid, const std::string& petId);
    /// Removes a template's god pet, when it is only chosen.
    void deleteData(int godTid);

    /// Sorted by template.
    const List& getPetInfoList() const { return _list; }
    Shared<GodPetVo> getPetInfo(int godTid) const;
    Shared<GodPetVo> getGodPetInfoByTid(int godTid) const { return getPetInfo(godTid); }
    /// The god pet of that pet; empty when none holds it.
    Shared<GodPetVo> getGodPetInfoById(const std::string& petId) const;
    /// From 1; empty outside the list.
    Shared<GodPetVo> getPetInfoByIndex(int index) const;
    /// The list position of the template's god pet, from 1.
    std::optional<int> getPetIndexByPid(int godTid) const;

    /// Nothing once fully advanced.
    std::optional<GodPetCost> getCostInfo(int godTid) const;
    /// The next advance is in the bag and its pet meets its conditions.
    bool checkUpgradeRedDoc(int godTid) const;

    void updatePreviewFight(const std::string& petId, std::int64_t fight) { _previewFights[petId] = fight; }
    std::optional<std::int64_t> getPreviewFight(const std::string& petId) const;
    void setAddFight(std::int64_t fight) { _addFight = fight; }
    std::int64_t getAddFight() const { return _addFight; }
    void setLastAddFight(std::int64_t fight) { _lastAddFight = fight; }
    std::int64_t getLastAddFight() const { return _lastAddFight; }
    void setNorPetAptitude(int aptitude) { _norAptitude = aptitude; }
    int getNorPetAptitude() const { return _norAptitude; }
    void setNorPetIntimacy(std::int64_t intimacy) { _norIntimacy = intimacy; }
    std::int64_t getNorPetIntimacy() const { return _norIntimacy; }
    /// 0 for none.
    void setNorPetModel(int model) { _norModel = model; }
    int getNorPetModel() const { return _norModel; }

private:
    void sortList();

    List _list;
    std::map<std::string, std::int64_t> _previewFights;
    std::int64_t _addFight = 0;
    std::int64_t _lastAddFight = 0;
    int _norAptitude = 0;
    std::int64_t _norIntimacy = 0;
    int _norModel = 0;
};
