// The lobby data and traces of the single-player dungeons that pass by a goal: the story, the VIP and the advance
// dungeons.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/Owner.h"
#include "protocol/DupProtocol.h"

class DupModel;

class DupSinglePanels : public Topic<DupSinglePanels, DupModel> {
public:
    /// How long after the last stage the advance dungeon asks for its result.
    static constexpr double PUSH_REPORT_DELAY = 2;

    /// A report still to be asked for is not the next account's.
    void backLogin() override { _reportLater.dropCallbacks(); }

    void requestVipViewInfo();
    void requestDupVipResetMidx(int dupId);
    void requestPushViewInfo();

    void onSCDupTyroTrace(const SC_DUP_TYRO_TRACE& packet);
    void onSCDupVipPanel(const SC_DUP_VIP_PANEL& packet);
    void onSCDupVipTrace(const SC_DUP_VIP_TRACE& packet);
    void onSCDupPushPanel(const SC_DUP_PUSH_PANEL& packet);
    void onSCDupPushTrace(const SC_DUP_PUSH_TRACE& packet);

private:
    Owner _reportLater;
};
