// One medal. It belongs to a place, and whichever companion stands there enjoys it.
#pragma once

#include <optional>
#include <string>

#include "schema/pet_growth.h"

struct ItemDataRow;
struct MedalRecord;

class PetArtifactVo {
public:
    void initArtifactCfgData(int medalId, const PetMedalRow& row);
    /// The first record activates it.
    void deCodeServerData(const MedalRecord& record);

    int getMedalID() const { return _medalId; }
    /// 0 for the fighting companion, or a fit slot.
    int getArtifactPos() const { return _row ? _row->pos : -1; }
    int getArtifactType() const { return _row ? _row->type : 0; }
    int getArtifactUpLv() const { return _level; }
    int getStarLv() const { return _starLevel; }
    std::int64_t getArtifactFight() const { return _fight; }
    std::int64_t getNextLvFight() const { return _nextLevelFight; }
    std::int64_t getNextStarFight() const { return _nextStarFight; }
    std::vector<AttrEntry> getBaseAttr() const { return _row ? _row->base_attr : std::vector<AttrEntry>(); }
    std::vector<AttrEntry> getClientAttr() const { return _row ? _row->client_attr : std::vector<AttrEntry>(); }
    bool getIsWare() const { return _reportCount > 0; }
    /// How many records it has had: 1 marks its activation.
    int getIsWareUpdate() const { return _reportCount; }
    Ptr<const PetMedalRow> getArtifactCfgData() const { return _row; }

    std::optional<int> getArtifactItemID() const;
    Ptr<const ItemDataRow> getArtifactItemCfgData() const;
    std::optional<std::string> getArtifactIcon() const;
    std::optional<std::string> getArtifactName() const;
    std::optional<std::string> getArtifactGetDes() const;
    std::optional<std::string> getArtifactConnect() const;

private:
    Ptr<const PetMedalRow> _row;
    int _medalId = 0;
    int _level = 0;
    int _starLevel = 0;
    std::int64_t _fight = 0;
    std::int64_t _nextLevelFight = 0;
    std::int64_t _nextStarFight = 0;
    int _reportCount = 0;
};
