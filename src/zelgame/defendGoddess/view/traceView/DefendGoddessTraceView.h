// The goddess defence's panel in the HUD's trace slot: before the fight the master's start and convene, during it
// the goddess, the wave, the fight's time, the god power and the three skills that the members pay for with it; the
// rules, the way out with its guide arrow, and the collapse that slides the panel aside.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/GuardGodnessPanel.h"
#include "platform/base/Ptr.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/common/TraceSlide.h"
#include "zelgame/dup/view/traceView/TraceArrow.h"

struct GoddessSkillRow;
namespace Event {
struct DefendGoddessPowerAdd;
}

class TipDialogView;
class DefendGoddessTraceView : public View<layout::GuardGodnessPanel> {
public:
    /// The level-up has no row past this level.
    static constexpr int TopLevel = 10;
    static constexpr int ConveneSeconds = 5;
    static constexpr double MarkerFade = 0.5;
    static constexpr double WalkRadius = 100;

    explicit DefendGoddessTraceView(const ViewContext& context);

    void active();
    void deactive() override;
    void refresh();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void startInformation();
    void showInformation();
    void showGoddess();
    void showHealth();
    void showFightTime();
    void showSkillCosts();
    void showCostMarks();
    void showCooldowns();
    void showCooldown(int slot);
    void showPowerChange(const Event::DefendGoddessPowerAdd& change);

    void useSkill(int slot);
    void askStart();
    void convene();
    void askExit();
    void walkToGoddess();
    void collapse();
    void expand();
    void showExitArrow();

    /// The row whose cost a slot shows: the level-1 row of the two timed skills, the level-up's row at the goddess's
    /// level; empty when there is none.
    Ptr<const GoddessSkillRow> costRow(int slot);

    void closeStaleQuestion(bool fighting);

    TimerId _information = 0;
    /// The start and leave questions, which the fight's beginning or end answers for the player.
    Weak<TipDialogView> _startQuestion;
    Weak<TipDialogView> _leaveQuestion;
    ButtonCooldown _convene;
    TraceSlide _slide;
    TraceArrow _arrow;
};
