// What the shared dungeon flow asks of a kind of dungeon: its trace panel, what leaving closes, its count-down,
// result and failure windows, and the lobby data it asks for again. Each kind's sub-controller overrides what
// differs; one instance of this class serves the begin count-down on arrival.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/Callback.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupDefine.h"

class BaseView;
class DupModel;

/// What the begin count-down window shows and does.
struct DupBeginCutDownData {
    int dupId = 0;
    std::string titleUrl;
    int cd = DupDefine::BeginCountDownTime;  // seconds
    /// Runs when the count-down ends.
    Callback<> callBack;
};

/// What a result window shows.
struct DupResultData {
    int dupId = 0;
    int dupType = 0;
    int nextDupId = 0;
    int passTime = 0;  // seconds
    std::vector<DupAwardGroup> awardList;
    std::vector<DupParamEntry> paramsList;
};

/// The run failed: what the failure window shows.
struct DupFailData {
    int advanceType = 0;
    int dupType = 0;
    int dupId = 0;
};

class DupBaseController : public SubController<DupBaseController, DupModel> {
public:
    void setShowExitTips(bool show) { _showExitTips = show; }
    bool getShowExitTips() const { return _showExitTips; }

    /// Shows the kind's trace panel in the HUD's trace slot, or brings an open one back.
    virtual void showDupTraceView(int type);
    /// The player has left the dungeon: forgets which one, and closes what the kind showed.
    virtual void removeDupTraceView();
    virtual void showDupBeginCutDownView(DupBeginCutDownData data);
    virtual void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data);
    virtual void showDupFailView(const DupFailData& data);
    /// Asks again for what the kind's lobby shows; the base asks nothing.
    virtual void requestViewDataWhenExitDup() {}
    void showDupMultiHelpView(DupDefine::DupHelpViewType helpType, int dupId);

    /// A window of the dungeons, by default without a parent; false when it did not open.
    static bool openWindow(std::string_view name, const ViewArgs& args, Ptr<BaseView> parent = {});
    /// Closes a window of the dungeons when it is open.
    static void closeIfOpen(std::string_view name);

private:
    bool _showExitTips = false;
};
