// The notices that wait for the three strips across the screen.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/sociality/model/vo/ChatVo.h"

class HudModel : public BaseModel {
public:
    using RunningType = HudDefine::RunningType;

    /// Behind those of the same or a higher priority.
    void insertVo(RunningType strip, const ChatVo& notice);
    /// The next notice's text. The strip counts as busy exactly when there was one.
    std::optional<std::string> takeNext(RunningType strip);
    bool isRunning(RunningType strip) const { return _lanes.at(static_cast<std::size_t>(strip)).isRunning; }
    void setIdle(RunningType strip) { lane(strip).isRunning = false; }
    void clearQueue(RunningType strip) { lane(strip).queue.clear(); }
    void clear() { _lanes = {}; }

private:
    struct Lane {
        std::deque<ChatVo> queue;
        bool isRunning;
    };

    Lane& lane(RunningType strip) { return _lanes.at(static_cast<std::size_t>(strip)); }

    std::array<Lane, 3> _lanes{};
};
