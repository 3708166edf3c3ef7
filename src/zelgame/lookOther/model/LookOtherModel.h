// The records of the player looked at last: character and equipment, mount, wings and pets, and what each lookup asked
// to be shown first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/PlayerProtocol.h"

class PetInfoVo;
class PropsVo;

namespace Event {
struct OtherBaseInfoUpdate {};
struct OtherRideInfoUpdate {};
struct OtherWingsInfoUpdate {};
struct OtherPetInfoUpdate {};
}  // namespace Event

/// What a lookup may ask of the pet page: open on its skills with this xinfa set, and select this slot.
struct LookOtherParams {
    std::optional<int> xfType{};
    std::optional<int> pos{};
};

struct OtherBaseInfo : OfflineInfoRecord {
    /// By worn position 1 to 8.
    std::map<int, Shared<PropsVo>> equips;
    std::map<int, OfflineIntensifyRecord> intensifyByPos;
    std::map<int, std::int64_t> attrList;
};

struct OtherRideInfo : RideInfoRecord {
    std::map<int, std::int64_t> attrList;
};

/// What of another player's pet the lookup shows besides its record.
struct OtherPet {
    Shared<PetInfoVo> pet;
    int dan_used_num = 0;
    int reincarnation_count = 0;
    std::vector<AttrEntry> view_attrs;
};

class LookOtherModel : public BaseModel {
public:
    static constexpr int WornPositions = 8;

    void initBaseInfo(const OfflineInfoRecord& record);
    void initRideInfo(const RideInfoRecord& record);
    void initWingsInfo(const RideInfoRecord& record);
    void initPetInfo(const std::vector<PetRecord>& records);

    const OtherBaseInfo& roleBaseInfo() const { return _base; }
    const std::optional<OtherRideInfo>& roleRideInfo() const { return _ride; }
    const std::optional<OtherRideInfo>& roleWingsInfo() const { return _wings; }
    const std::vector<OtherPet>& rolePetInfo() const { return _pets; }
    bool isOpenReincarnation() const { return _isOpenReincarnation; }

    std::int64_t getAttrByKey(int id) const { return getAttrByKeyInList(_base.attrList, id); }
    Shared<PropsVo> getPlayerEquipOnBodyByPos(int pos) const;
    std::optional<OfflineIntensifyRecord> getStrengLevelByPos(int pos) const;
    int getSuitCount(int suitId) const;
    static std::int64_t getAttrByKeyInList(const std::map<int, std::int64_t>& list, int id);

    void setLookType(const std::string& playerId, std::optional<int> kind);
    std::optional<int> getLookType(const std::string& playerId) const;
    void setLookPetId(const std::string& playerId, std::optional<std::string> petId);
    std::optional<std::string> getLookPetId(const std::string& playerId) const;
    void setLookOtherParams(std::optional<LookOtherParams> params) { _params = params; }
    const std::optional<LookOtherParams>& getLookOtherParams() const { return _params; }

    /// The order of the pet page: by state, then quality, level and fight power, as neighbours are exchanged.
    static void sortPetList(std::vector<OtherPet>& pets);
    /// A return to login forgets the last player looked at.
    void clearData();

private:
    OtherBaseInfo _base;
    std::optional<OtherRideInfo> _ride;
    std::optional<OtherRideInfo> _wings;
    std::vector<OtherPet> _pets;
    bool _isOpenReincarnation = false;
    std::map<std::string, int> _lookType;
    std::map<std::string, std::string> _lookPetId;
    std::optional<LookOtherParams> _params;
};
