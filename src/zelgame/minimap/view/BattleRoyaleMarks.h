// The marks of the battle royale on the scene map: the poison circle, the other players and the buffs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/base/EventBus.h"
#include "zelgame/minimap/view/MapCanvas.h"

struct BuffMonsterPosition;

class BattleRoyaleMarks : public GlobalEventListener {
public:
    BattleRoyaleMarks(const PlayModeWidgets& ui, const MapCanvas& canvas);

private:
    struct PlayerMark {
        MapMark mark;
        bool isMainPlayer = false;
        bool isGuildMate = false;
    };

    void refreshPoisonCircle();
    void refreshPlayers();
    /// Guild mates stay shown, until it is everyone for themselves.
    void showPlayers(bool visible);
    void onSecond();
    void refreshBuffs();
    void addBuff(const BuffMonsterPosition& buff);

    const PlayModeWidgets _ui;
    const MapCanvas& _canvas;
    std::vector<PlayerMark> _players;
    /// By monster id.
    std::map<std::string, MapMark> _buffs;
    /// The players' marks come and go.
    bool _isShownPhase = false;
    int _phaseSeconds = 0;
};
