// A monster that the server dresses as a player.
#pragma once

#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PlayerFigure.h"

class RobotVo final : public MonsterVo, public PlayerFigure {
public:
    /// The keys of its record's `look_info`.
    enum RobotKeys : int { Sex, Job, Weapon, Dress, Wing, Ride, Fight, Avatar, Title };

    explicit RobotVo(const MapMonsterRecord& record);

    std::string getName() const override { return _name ? *_name : MonsterVo::getName(); }
    std::int64_t getFight() const { return _fight; }
    int getAvatar() const { return _avatar; }

    int getBodyModelId() const override { return PlayerFigure::getBodyModelId(); }
    int getSwinBodyModelID() const override { return PlayerFigure::getSwinBodyModelID(); }
    /// Every robot carries the same weapon.
    int getWeaponModelId() const override;

private:
    std::optional<std::string> _name;
    std::int64_t _fight = 0;
    int _avatar = 0;
};
