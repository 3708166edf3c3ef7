/*
 * Holds level and blessing for each worn slot, plus one suit level that is set separately. Records
 * from the server overwrite single slots, and the show level and combat power are worked out from
 * the stored values on each call.
 */
#include "zelgame/bag/model/WornStrength.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/equip_data.h"
#include "zelgame/forging/model/constData/ForgingConst.h"

void WornStrength::updateBodyStrengList(const std::vector<StrengthRecord>& records) {
    for (const StrengthRecord& record : records) {
        // Slots without a record keep what they had, and a bad position is logged without stopping
        // the rest.
        if (const auto slot = findNth(_BodyStrengLevel, record.pos)) {
            *slot = {record.str, record.bless};
        } else {
            log_error("no worn slot {} to strengthen", record.pos);
        }
    }
}

int WornStrength::getStrengLevelByPos(int slot) const {
    const auto found = findNth(_BodyStrengLevel, slot);
    return found ? found->level : NO_LEVEL;
}

int WornStrength::getBlessingByPos(int slot) const {
    return nth(_BodyStrengLevel, slot).blessing;
}

int WornStrength::getWeaponShowLv() const {
    // Suit levels 0 to 2 give 1, and 3 to 5 give 2.
    return floorDiv(_equipSuitLevel, SUIT_LEVELS_A_WEAPON) + 1;
}

bool WornStrength::isMaxWeaponLv(std::optional<int> showLevel) const {
    return showLevel.value_or(getWeaponShowLv()) >= ForgingConst::MaxWeaponLv;
}

std::int64_t WornStrength::getPlayerEquipStrongFight() const {
    std::int64_t fight = 0;
    for (const EquipStrengthRow& row : conf(table::player_equipstr_data)) {
        // A level that the row does not list adds nothing.
        if (const auto level = findNth(row.lvs, getStrengLevelByPos(row.id))) fight += level->combat;
    }
    return fight;
}
