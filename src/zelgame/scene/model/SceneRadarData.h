// The positions that the server reports for the radar and the map window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/SceneRecords.h"

class SceneRadarData {
public:
    const std::vector<PlayerPosition>& getScenePlayerPositionData() const { return _players; }
    void updateScenePlayerPositionData(const std::vector<PlayerPosition>& list);

    /// By monster id.
    const std::map<std::string, BuffMonsterPosition>& getSceneBuffPositionData() const { return _buffMonsters; }
    void initSceneBuffPositionData(const std::vector<BuffMonsterPosition>& list);
    void updateSceneBuffPositionData(const std::vector<BuffMonsterPosition>& added,
                                     const std::vector<std::string>& removed);

private:
    std::vector<PlayerPosition> _players;
    std::map<std::string, BuffMonsterPosition> _buffMonsters;
};
