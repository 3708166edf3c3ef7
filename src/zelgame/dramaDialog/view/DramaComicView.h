// The comic page: each line slides a new page in, pops its speech bubbles one after the other and types them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/StoryComic01.h"

class DramaDialogVo;

class DramaComicView : public View<layout::StoryComic01> {
public:
    using View::View;

    void active();
    void deactive() override;

    // Class template deduction makes this `std::array<int, 4>`, so valid indices are 0 to 3 and a
    // further layout needs an entry of its own; the four entries add up to 9.
    static constexpr std::array UITextCount{3, 2, 3, 1};
    static constexpr double PicMoveTime = 0.6;
    static constexpr double StartIntervalTime = 0.1;
    static constexpr double ScaleAnimationTime1 = 0.3;
    static constexpr double ScaleAnimationTime2 = 0.06;
    static constexpr double TextTickTime = 0.035;
    static constexpr double IntervalTime = 0.2;
    static constexpr double LastWaitTime = 1;

private:
    void showFront();
    void playPage(int layout, int firstText, const std::string& picture);
    void stopPage();
    void resetBubbles(int layout);
    // Takes the picture by value although `playPage` has it by reference: a coroutine keeps its
    // parameters across suspensions, and a reference could outlive the caller's string.
    Coroutine animatePage(int layout, int firstText, std::string picture);
    std::vector<Ptr<zel::Widget>> bubblesOf(int layout) const;

    std::vector<std::string> _loadedPictures;
    int _shownSerial = 0;
    bool _hasShown = false;
    int _layout = 0;
    AsyncTask _page;
};
