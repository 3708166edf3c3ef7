/*
 * Joins a medal's config row with the levels and power that records report, and resolves its
 * display texts. Without a row, or for the texts without item data, the lookups return an empty
 * result.
 */
#include "zelgame/pet/model/vo/PetArtifactVo.h"

#include "protocol/PetRecords.h"
#include "schema/item_data.h"

namespace {

// The field is chosen by pointer to member, so the three text getters share one null test.
std::optional<std::string> medalItemText(Ptr<const ItemDataRow> item, std::string ItemDataRow::* field) {
    if (!item) return std::nullopt;
    return (*item).*field;
}

}  // namespace

void PetArtifactVo::initArtifactCfgData(int medalId, const PetMedalRow& row) {
    // Keeps the row's address, not a copy, so the row must outlive this object.
    _row = &row;
    _medalId = medalId;
    _level = 1;
    _starLevel = 1;
    _fight = row.combatnum;
}

void PetArtifactVo::deCodeServerData(const MedalRecord& record) {
    _level = record.lv;
    _starLevel = record.star_lv;
    _fight = record.fight;
    _nextLevelFight = record.lv_fight;
    _nextStarFight = record.star_fight;
    // Every record counts, repeats included; a medal that only has its config stays at 0 and is
    // not activated.
    ++_reportCount;
}

std::optional<int> PetArtifactVo::getArtifactItemID() const {
    if (!_row) return std::nullopt;
    return _row->item_id;
}

Ptr<const ItemDataRow> PetArtifactVo::getArtifactItemCfgData() const {
    return _row ? ConfigManager::getItemData(_row->item_id) : nullptr;
}

std::optional<std::string> PetArtifactVo::getArtifactIcon() const {
    if (!_row) return std::nullopt;
    // Needs the medal's row only, so it works without item data.
    return "icons/items/" + std::to_string(_row->icon) + ".png";
}

std::optional<std::string> PetArtifactVo::getArtifactName() const {
    return medalItemText(getArtifactItemCfgData(), &ItemDataRow::name);
}

std::optional<std::string> PetArtifactVo::getArtifactGetDes() const {
    return medalItemText(getArtifactItemCfgData(), &ItemDataRow::getdes);
}

std::optional<std::string> PetArtifactVo::getArtifactConnect() const {
    return medalItemText(getArtifactItemCfgData(), &ItemDataRow::connect);
}
