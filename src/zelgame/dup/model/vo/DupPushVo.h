// The advance dungeon: the runs left today, once the server has sent them.
#pragma once

#include <optional>

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupPushVo : public DupInsertionOrderVo {
public:
    void parseViewData(const SC_DUP_PUSH_PANEL& panel) { _panelInfo = panel; }
    /// Empty before the first panel.
    const std::optional<SC_DUP_PUSH_PANEL>& getViewData() const { return _panelInfo; }
    /// The first of the kind's dungeons; 0 without one.
    int getDupId() const { return _dupIdList.empty() ? 0 : _dupIdList.front(); }
    bool isDupCanChallenge() const override;

private:
    std::optional<SC_DUP_PUSH_PANEL> _panelInfo;
};
