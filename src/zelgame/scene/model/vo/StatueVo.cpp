/*
 * Turns a statue's record into a drawable figure: the constructor sorts the look entries by key
 * into dress, ride, wing and weapon, while the stand model is looked up from the ride's row on
 * demand.
 */
#include "zelgame/scene/model/vo/StatueVo.h"

#include "schema/mount_model.h"
#include "zelgame/scene/model/vo/RowField.h"

StatueVo::StatueVo(const StatueRecord& record) : _record(record) {
    enum FigureKey : int { Dress = 1, Ride = 6, Wing = 7, Arms = 8 };

    _id = record.id;
    _sex = record.sex;
    for (const LookEntry& look : record.figureList) {
        const int value = static_cast<int>(look.value);
        switch (look.key) {
            case Dress: _dress = value; break;
            case Ride: _ride = value; break;
            case Wing: _wing = value; break;
            case Arms: _weapon = value; break;
            // Other keys are skipped, and a key that occurs twice keeps its last value.
            default: break;
        }
    }
    setPosition({record.posX, record.posY});
    registerToAoi(ObjectType::Others);
}

int StatueVo::getRideStandModelId() const {
    return fieldOrZero(getRideConfig(), &MountModelRow::stand_id);
}
