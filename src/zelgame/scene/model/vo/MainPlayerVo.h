// The local player. It is destroyed with each scene that is left, and registered again in the next.
#pragma once

#include "zelgame/scene/model/vo/PlayerVo.h"

class MainPlayerVo final : public PlayerVo {
public:
    /// Stays outside the grid until `registerManually`.
    explicit MainPlayerVo(const PlayerBaseData& data) { setMainPlayerData(data); }

    void destroy() override;
    void setMainPlayerData(const PlayerBaseData& data);
    void registerManually() { registerToAoi(ObjectType::MainPlayer); }

    // The bans of buffs. They are not counted: one `sub` lifts any number of `add`s.
    void addForbidSkill() { _forbidSkill = true; }
    void addForbidMove() { _forbidMove = true; }
    void addForbidJump() { _forbidJump = true; }
    void subForbidSkill() { _forbidSkill = false; }
    void subForbidMove() { _forbidMove = false; }
    void subForbidJump() { _forbidJump = false; }
    bool isForbidSkill() const { return _forbidSkill; }
    bool isForbidMove() const { return _forbidMove; }
    /// Also while escorting.
    bool isForbidJump() const;

    // These tell the territory war too.
    void setTankType(int type) override;
    void setCamp(int camp) override;

private:
    bool _forbidSkill = false;
    bool _forbidMove = false;
    bool _forbidJump = false;
};
