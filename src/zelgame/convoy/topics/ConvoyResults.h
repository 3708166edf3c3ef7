// How an escort ends: the escort's own result and its windows, and the guard's and the robber's results, which
// wait behind the HUD's notice buttons until the player reads them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"

class ConvoyModel;
struct SC_CONVOY_RESULT;
struct SC_PROTECT_RESULT;
struct SC_ROB_RESULT;

namespace Event {
struct ShowConvoyResult;
}

/// A notice's text and the arguments that fill it.
struct ConvoyNotice {
    int langID = 0;
    std::vector<std::string> args;
};

class ConvoyResults : public Topic<ConvoyResults, ConvoyModel> {
public:
    void backLogin() override;

    void onSCConvoyResult(const SC_CONVOY_RESULT& packet);
    void onSCProtectResult(const SC_PROTECT_RESULT& packet);
    void onSCRobResult(const SC_ROB_RESULT& packet);

    /// The latest notice of a kind; empty when none has come.
    Ptr<const ConvoyNotice> noticeOf(ConvoyConst::NoticeType kind) const;
    /// A defeat window waits for the main player's next revival.
    bool hasPendingDefeat() const { return static_cast<bool>(_reliveCallBack); }

private:
    void addAllGlobalEventHandler() override;
    void onRelive();
    void onShowConvoyResult(const Event::ShowConvoyResult& event);
    void notify(ConvoyConst::NoticeType kind, ConvoyNotice notice);

    std::map<ConvoyConst::NoticeType, ConvoyNotice> _convoyResult;
    std::function<void()> _reliveCallBack;
};
