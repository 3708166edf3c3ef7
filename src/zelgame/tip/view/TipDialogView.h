// The standard dialog: a title, a message, sure and cancel, and an optional countdown. A map change closes it, unless
// the one who asks says otherwise for that opening.
#pragma once

#include "zelgame/tip/view/ChoiceView.h"

/// A derived window brings a layout with `btn_sure`, `btn_cancel` and `btnClose`, calls this `active` from its own,
/// and closes itself in its callbacks.
class TipDialogView : public ChoiceView {
public:
    explicit TipDialogView(const ViewContext& context, std::string_view layoutFile = "ui/smallwindowsmaster.ui")
        : ChoiceView(context, layoutFile) {}

    void active();

    /// An empty title hides its plate, which would otherwise read as a title that failed to load.
    void setTitle(const std::string& text) {
        setMemberText("title", text);
        setMemberVisible("title", !text.empty());
    }
    void setContent2(const std::string& text);
    void setCountdownTime(int seconds, const std::optional<std::string>& suffix = {}, bool cancelAtZero = false,
                          bool inContent = false);
    /// Stops the countdown alone.
    void clearTimer() { stopCountdown(); }
    void setBtnCloseVisible(bool visible) { setMemberVisible("btnClose", visible); }
    /// Until the next opening.
    void setKeepsOnMapChange(bool keeps) { _keepsOnMapChange = keeps; }

protected:
    /// Once, before the buttons are bound.
    virtual void initData() {}
    /// At each opening.
    virtual void initUI();
    virtual void addEvent();
    virtual void onMapChange() {
        if (!_keepsOnMapChange) close();
    }

    void addAllGlobalEventHandler() override;

private:
    void bindAllEvents() final;
    void closeForAnswer() final;
    void onBtnClose() { close(); }

    bool _keepsOnMapChange = false;
};
