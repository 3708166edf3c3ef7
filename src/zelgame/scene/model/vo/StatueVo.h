// The statue of a player.
#pragma once

#include "protocol/SceneRecords.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/model/vo/PlayerFigure.h"

// Keeps its own copy of the whole record and answers from it, so the references that the getters
// hand out stay valid as long as the statue lives. What the figure wears comes from the
// `PlayerFigure` side, which the constructor fills from the record's look entries.
class StatueVo final : public ObjectVo, public PlayerFigure {
public:
    explicit StatueVo(const StatueRecord& record);

    int getStatueId() const { return _record.statueId; }
    // The same number as `getStatueId`, not the `_id` that the constructor takes from the record's
    // `id`.
    int getObjId() const { return _record.statueId; }
    int getStatueType() const { return _record.statueType; }
    const std::string& getStatueName() const { return _record.statueName; }
    int getJob() const { return _record.job; }
    int getInteractRadius() const { return _record.interactRadius; }
    const std::vector<int>& getTitleList() const { return _record.titleList; }
    const std::string& getGuildID() const { return _record.guildId; }
    const std::string& getGuildName() const { return _record.guildName; }

    /// The form of its mount that is stood on.
    int getRideStandModelId() const;
    int getArms() const { return getWeapon(); }
    int getArmsModelId() const { return getWeaponModelId(); }

private:
    StatueRecord _record;
};
