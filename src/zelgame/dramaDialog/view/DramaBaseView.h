// The base of the dialogue and story windows: it shows the queue's front line, types it out and completes it on a
// click or by itself. Lines are told apart by their serial numbers.
#pragma once

#include "core/mvc/BaseView.h"
#include "platform/base/Ptr.h"

class DramaDialogVo;

class DramaBaseView : public BaseView {
public:
    DramaBaseView(const ViewContext& context, std::string_view layoutFile);

    void active();
    void deactive() override;
    Ptr<const DramaDialogVo> getCurrentDialog() const;

protected:
    /// A new line begins; empty when there is none.
    virtual void onSetDialogStart(Ptr<const DramaDialogVo> line) = 0;
    /// So many characters show.
    virtual void onSetDialogAnimate(int visibleCharacters) = 0;
    /// How many characters the shown line has, once `onSetDialogStart` has set it.
    virtual int getCharacterCount() const = 0;
    virtual double getCompleteTimeOut() const { return 10; }
    virtual double getTextTickTime() const { return 0.05; }
    /// A click that the window refuses, as during a change of background.
    virtual bool isClickBlocked() const { return false; }

    void onClick();

private:
    void showFront();
    void onTick();
    void restartTimeOut();

    int _shownSerial = 0;
    /// Whole ticks before the line completes by itself, so that a sum of fractions never leaves one over.
    int _ticksLeft = 0;
    int _typed = 0;
    int _total = 0;
    bool _isTyping = false;
    TimerId _ticker = 0;
};
