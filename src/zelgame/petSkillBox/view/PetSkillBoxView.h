// The xinfa box window: the ladder, the openings single and all at once, the advance, super open, the flights and
// the depot list, and the guided first openings.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetSkillBoxView.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/view/SkillBoxFlights.h"
#include "zelgame/petSkillBox/view/SkillBoxLadderCells.h"
#include "zelgame/petSkillBox/view/SkillBoxOpenRun.h"

namespace Event {
struct SkillBoxOpened;
struct UIClose;
}  // namespace Event
namespace zel {
struct ItemEvent;
}

class PetSkillBoxView : public View<layout::PetSkillBoxView> {
public:
    using View::View;

    void active(SkillBoxOpening params = {});
    void deactive() override;

    // What the buttons do; the guide presses them too.
    void openOne();
    void advance();
    void toggleOpenAll();
    void superOpen();
    void useSkills();

    bool isRunningAll() const { return _run.isRunningAll(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onHide() override;

    void refreshStoneCount();
    void refreshKeyCount();
    void refreshChips();
    void refreshRedDots();
    void refreshOpenButtons();
    void refreshSuperOpenButton();
    void redrawBoxes();

    /// The stone and depot checks of an opening; false when one failed and told the player why.
    bool checkStones();
    bool checkDepot();
    void onOpened(const Event::SkillBoxOpened& result);
    void showResult(const Event::SkillBoxOpened& result, bool redrawAfterLowSkill);
    SkillBoxOpenRun::Next nextAfter(const Event::SkillBoxOpened& result) const;
    void flySkill(int box, int itemTid, bool redrawAtEnd);
    void flyChips(int box, std::int64_t chips);
    void onRunStopped(bool redraw);
    void onSuperOpened();
    void askForStones();

    void refreshDepot();
    void onDepotItemAdd(const zel::ItemEvent& event);
    void chooseDepotCell(int index);
    void onViewClosed(const Event::UIClose& closed);

    static bool isGainWindowUp();
    static bool isGainWindow(const BaseView& view);
    void placeGuideArrow();
    void onGuideNextStep();
    void blinkOrange();

    SkillBoxLadderCells _ladder{_ui};
    SkillBoxOpenRun _run{{.checksPass = [this] { return checkStones() && checkDepot(); },
                          .send =
                              [this] {
                                  // An opening still in flight, as a single one: the run waits for no answer of its
                                  // own.
                                  if (!PetSkillBoxController::get().requestOpenSkillBox(0)) _run.stop(true);
                              },
                          .stopped = [this](bool redraw) { onRunStopped(redraw); }}};
    SkillBoxFlights _flights{getRootWidget()};
    SkillBoxOpening _params;
    std::int64_t _myStoneCnt = 0;
    bool _isOnDraw = false;
    int _selectedDepotIndex = -1;
    Weak<BaseView> _openTip;
    /// The widget that the window's guide arrow points at.
    Weak<zel::Widget> _lastGuideArrow;
};
