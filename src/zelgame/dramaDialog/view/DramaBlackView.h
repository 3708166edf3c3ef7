// The black page: a line's text lines fade in one after the other.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/StoryAllTalk.h"

namespace zel {
class RichLabel;
}

class DramaBlackView : public View<layout::StoryAllTalk> {
public:
    using View::View;

    void active();
    void deactive() override;

    static constexpr double FadeInTime = 1;
    static constexpr double FadeInInterval = 0.6;

private:
    void bindAllEvents() override;
    void showFront();
    void onClick();
    void onTick();
    void hideLines();
    Ptr<zel::RichLabel> lineAt(int index);

    std::vector<Weak<zel::RichLabel>> _lines;
    int _shownSerial = 0;
    int _lineCount = 0;
    /// Whole ticks before the line completes by itself.
    int _ticksLeft = 0;
    bool _isFading = false;
    TimerId _ticker = 0;
};
