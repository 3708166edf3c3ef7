/*
 * Fills a robot's looks from its record's key and value list, once, at construction.
 */
#include "zelgame/scene/model/vo/RobotVo.h"

RobotVo::RobotVo(const MapMonsterRecord& record) : MonsterVo(record), _name(record.spec_name) {
    for (const LookEntry& look : record.look_info) {
        const int value = static_cast<int>(look.value);
        switch (look.key) {
            case Sex: _sex = value; break;
            case Weapon: _weapon = value; break;
            case Dress: _dress = value; break;
            case Wing: _wing = value; break;
            case Ride: _ride = value; break;
            // Read from the entry itself, as the int copy could cut a large value.
            case Fight: _fight = look.value; break;
            case Avatar: _avatar = value; break;
            // Job and Title end here, unused.
            default: break;
        }
    }
}

int RobotVo::getWeaponModelId() const {
    constexpr int PLAIN_SWORD = 1300;
    return PLAIN_SWORD;
}
