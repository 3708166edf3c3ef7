// The two tabs of a draw log window (the player's own draws and the whole server's) on the shared log layout: the
// first page is chosen when its tab is made, a page is chosen once until another is, and leaving a page empties the
// list until the new page's log comes; a log that comes empty shows a notice in the list's place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layout/DestinyGiftBoxRecord.h"
#include "platform/base/Ptr.h"

class DrawLogTabs {
public:
    static constexpr int OWN_PAGE = 1;
    static constexpr int SERVER_PAGE = 2;

    /// `onChoose` asks for the page's log.
    DrawLogTabs(const layout::DestinyGiftBoxRecord& ui, std::function<void(int page)> onChoose)
        : _ui(ui), _onChoose(std::move(onChoose)) {}

    /// Makes the tabs anew, by page, and chooses `firstPage`; `bind` makes a click on a tab choose its page.
    void reset(std::vector<std::string> names, const std::function<void(Ptr<zel::Widget>, int page)>& bind,
               int firstPage = OWN_PAGE);
    void choose(int page);
    /// The chosen page's log has come with `count` lines; an empty one says so.
    void showLog(int count);
    /// 0 before a page is chosen.
    int selectedPage() const { return _selected; }
    /// The server's log type of a page.
    static int logTypeOf(int page) { return page - 1; }

private:
    const layout::DestinyGiftBoxRecord& _ui;
    std::function<void(int)> _onChoose;
    std::vector<std::string> _names;
    std::vector<Weak<zel::Widget>> _tabs;
    int _selected = 0;
};
