/*
 * Runs the activity buttons from the table that FuncBtnInfo() returns, where a row's callbacks say
 * what a click does, when the dot is red and which events matter. The constructor gives each row
 * that has a refreshOn a listener, which hands whatever it hears to refresh() together with the
 * row's id. refresh() then updates a dot, a folder, a line or the whole layout, and a dot ends up
 * either on the button itself or on the folder that holds it. Positions and folders are left to
 * ActivityButtons.
 */
#include "zelgame/hud/view/topRight/ActivityCatalogue.h"

#include "core/ui/UIUtil.h"
#include "zelgame/funcOpen/model/constData/FuncBtnActs.h"
#include "zelgame/hud/view/topRight/ActivityButtons.h"

using FuncOpenDefine::BtnRefresh;
using FuncOpenDefine::FuncBtnInfo;

/// Hears the events of one row for the catalogue.
class ActivityCatalogue::RowEvents final : public FuncOpenDefine::BtnEvents {
public:
    RowEvents(ActivityCatalogue& catalogue, int btnId) : _catalogue(catalogue), _btnId(btnId) {}

private:
    Owner& owner() override { return _catalogue; }
    void refresh(BtnRefresh what, std::optional<bool> isRed) override { _catalogue.refresh(_btnId, what, isRed); }

    // The catalogue owns this object through _rowEvents, so a plain reference is enough.
    ActivityCatalogue& _catalogue;
    int _btnId;
};

ActivityCatalogue::ActivityCatalogue(ActivityButtons& buttons, const layout::Hudtopright& ui)
    : HudPart(ui.btns),
      _buttons(buttons),
      _recharge(buttons, ui),
      _petDungeonState(buttons, ui),
      _dailyMarks(buttons, ui),
      _loopPictures(buttons, ui),
      _itemWatch(buttons, *this, ui),
      _rankRequests(ui) {
    for (const auto& row : FuncBtnInfo()) {
        if (!row.acts.refreshOn) continue;
        // Each listener has its own allocation, so the reference given to refreshOn stays valid
        // when the vector grows.
        auto& events = _rowEvents.emplace_back(std::make_unique<RowEvents>(*this, row.btnId));
        row.acts.refreshOn(*events);
    }
}

// Defined here because the unique_ptrs can only delete RowEvents where that class is complete.
ActivityCatalogue::~ActivityCatalogue() = default;

void ActivityCatalogue::activate() {
    refreshRedDot(FuncBtn::OpenActivityPromtRank);
    _recharge.activate();
}

void ActivityCatalogue::open(int btnId) {
    const auto row = FuncBtnInfo(btnId);
    if (!row || !row->acts.click) return;
    row->acts.click();
    // The marks are dropped after the row's own click has run; a row without a click returns above
    // and keeps them.
    _recharge.onClicked(btnId);
    _dailyMarks.onClicked(btnId);
}

bool ActivityCatalogue::isSonRed(int btnId) const {
    const auto row = FuncBtnInfo(btnId);
    return row && row->acts.isRed && FuncOpenDefine::isOpenNormalBtn(btnId) && row->acts.isRed();
}

void ActivityCatalogue::refresh(int btnId, BtnRefresh what, std::optional<bool> isRed) {
    const auto row = FuncBtnInfo(btnId);
    // A row can refuse its events for now through isHeard; a row without that callback hears
    // everything.
    if (row && row->acts.isHeard && !row->acts.isHeard()) return;
    switch (what) {
        case BtnRefresh::RedDot: return refreshRedDot(btnId, isRed);
        case BtnRefresh::Folder: _buttons.refreshClassifyBtn(btnId); return _buttons.refreshClassifyBtnRed(btnId);
        // The line, and below it the layout, is settled before the dot, because refreshRedDot()
        // reads the button's visibility.
        case BtnRefresh::Line: refreshLine(btnId); return refreshRedDot(btnId, isRed);
        case BtnRefresh::Layout: _buttons.refreshBtnsVisibleAndPos(); return refreshRedDot(btnId, isRed);
    }
}

// A dot goes to the first match: the parent folder of a son, the button itself if it is a folder
// or merged, the merge folder while the button is in it, else the button's own dot.
void ActivityCatalogue::refreshRedDot(int btnId, std::optional<bool> isRed) {
    const auto row = FuncBtnInfo(btnId);
    if (!row) return;
    if (row->parentId) return _buttons.refreshClassifyBtnRed(*row->parentId);
    if (!row->sonIds.empty() || row->isMergedBtn) return _buttons.refreshClassifyBtnRed(btnId);
    if (row->acts.isMergeable && FuncOpenDefine::isInMergeBtn(btnId))
        return _buttons.refreshClassifyBtnRed(FuncBtn::Classify_Merge);
    const auto button = _buttons.findButton(btnId);
    if (!button || !row->acts.isRed) return;
    // An answer brought by the event replaces both the row's test and the daily mark: with isRed
    // false, a marked button shows no dot. A hidden button shows none either way.
    const bool shows = button->isVisible() && isRed.value_or(row->acts.isRed() || _dailyMarks.isMarkedRed(btnId));
    UIUtil::setRedDocVisible(button, shows);
    _buttons.refreshBtnHideRed();
}

void ActivityCatalogue::refreshLine(int btnId) {
    const auto button = _buttons.findButton(btnId);
    const int line = _buttons.lineOf(btnId);
    if (!button || line == 0) return;
    // The line is laid out again only when visibility and the open test disagree, so most events
    // cost no layout.
    if (button->isVisible() != FuncOpenDefine::isOpenNormalBtn(btnId)) _buttons.refreshALineBtns(line);
}

void ActivityCatalogue::refreshBtnsState() {
    using namespace FuncOpenDefine::FuncBtn;
    refreshRedDot(Welfare);
    refresh(Classify_TZFL, BtnRefresh::Folder);
    refreshRedDot(Dup);
    refreshRedDot(PlayHall);
    refreshRedDot(BossFamily);
    refreshRedDot(ExtraterritorialWar);
    _recharge.refreshBtnCZDLEffect();
    _buttons.refreshClassifyBtnRed(Classify_CZDL);
    refreshRedDot(SevenDaysCelebrate);
    refreshRedDot(OperateActivity);
    refreshRedDot(NewYearActivity);
    for (const int folderId : {Classify_XB, Classify_TZFL, Classify_MRDH, Classify_CZDL})
        _buttons.refreshClassifyBtnRed(folderId);
    refreshRedDot(OpenServerRank);
    _loopPictures.refresh();
    _dailyMarks.refreshSpendingFeedback();
    refreshRedDot(NewYearActivity);
    refreshRedDot(MergeActivity);
    refreshRedDot(MergeRushRank);
    // The folder branches of refreshRedDot() return before this call, so it is made once more at
    // the end.
    _buttons.refreshBtnHideRed();
}
