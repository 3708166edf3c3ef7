// The marks that the server moves during a play mode, each kind only on its own kind of map.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/base/EventBus.h"
#include "zelgame/minimap/view/BattleRoyaleMarks.h"
#include "zelgame/minimap/view/MapCanvas.h"

class PlayModeMarks : public GlobalEventListener {
public:
    PlayModeMarks(const PlayModeWidgets& ui, const MapCanvas& canvas);

    /// Each frame.
    void update();

private:
    void followExtraterritorialField();
    void followExtraterritorialBosses();
    void refreshSpecialMonsters();
    MapMark addMonsterMark(engine::Vec2 point) const;

    const PlayModeWidgets _ui;
    const MapCanvas& _canvas;
    std::optional<BattleRoyaleMarks> _battleRoyale;
    /// The goddess and her attackers.
    std::vector<MapMark> _goddessDefence;
    std::vector<MapMark> _specialMonsters;
    /// By group.
    std::map<int, MapMark> _bosses;
};
