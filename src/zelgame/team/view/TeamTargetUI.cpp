/*
 * Lets a target be chosen on a list of tabs and its level range on two pickers, then sends all
 * three values on confirm. Choosing a tab renews the values of both pickers and, after a short
 * delay, places them at their starting positions. The pickers report their values through
 * callbacks into _maxLv and _mimLv, and confirm reads those fields, not the lists.
 */
#include "zelgame/team/view/TeamTargetUI.h"

#include <algorithm>

#include "core/GameMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

using TargetTab = layout::TeamChooseTarget::TargetTab;

constexpr int TAB_NORMAL = 0;
constexpr int TAB_CHOSEN = 1;
constexpr int LEVEL_STEP = 10;
constexpr double SELECT_DELAY = 0.01;
// Position of the first ring value in steps of ten: 50 / 10 = 5, so 50 comes to position 0 and 200
// to 15.
constexpr int RING_OFFSET = 5;

}  // namespace

// The level fields are declared after the pickers, so a value reported during a picker's
// construction would be overwritten with 0.
TeamTargetUI::TeamTargetUI(const ViewContext& context)
    : View(context),
      _upper(_ui.lvTopLine, _ui.labTopLevel, [this](int value) { _maxLv = value; }),
      _lower(_ui.lvBottomLine, _ui.labBottomLevel, [this](int value) { _mimLv = value; }) {}

void TeamTargetUI::bindAllEvents() {
    bindEvent(_ui.closeBtn, [this] { close(); });
    bindEvent(_ui.btn_close, [this] { close(); });
    // Sends the last reported values; the window is not closed here.
    bindEvent(_ui.confirmBtn, [this] { TeamController::get().reqTeamTevieMission(_target, _mimLv, _maxLv); });
    bindEvent(_ui.lvTargets, zel::ItemAdd, &TeamTargetUI::onTabAdd);
    for (LevelPicker* picker : {&_upper, &_lower}) {
        const auto list = picker == &_upper ? _ui.lvTopLine : _ui.lvBottomLine;
        // The pointer is captured by value and leads to a member, so it outlives the loop.
        bindEvent(list, zel::ItemAdd, [picker](const zel::ItemEvent& event) { picker->onItemAdd(event); });
        bindEvent(list, zel::Scrolling, [picker] { picker->onScrolling(); });
        bindEvent(list, zel::TouchEnded, [picker] { picker->settle(); });
        bindEvent(list, zel::TouchLeaved, [picker] { picker->settle(); });
        bindEvent(list, zel::AutoScrollEnded, [picker] { picker->onAutoScrollEnded(); });
    }
}

std::vector<int> TeamTargetUI::levelsOf(int target) {
    std::vector<int> levels;
    if (target == TeamDefine::Free) levels.push_back(TeamDefine::TeamMinLv);
    // The free team's leading 1 is off the grid of ten, so its steps start at 10: 1 is at position
    // 0, 10 at 1, 200 at 20.
    const int first = target == TeamDefine::Free ? LEVEL_STEP : TeamDefine::TeamMissionMinLV;
    for (int level = first; level <= TeamDefine::TeamMaxLv; level += LEVEL_STEP) levels.push_back(level);
    return levels;
}

TeamTargetUI::Positions TeamTargetUI::initialPositions(int shownTarget, int teamTarget, int minLv, int maxLv,
                                                       int valueCount) {
    // A target other than the team's own starts at its full range: with 16 values, positions 0 and
    // 15.
    if (shownTarget != teamTarget) return {.lower = 0, .upper = valueCount - 1};
    // The pickers step by ten; a bound between two steps is at no position.
    const auto stepOf = [](int level, int offset) {
        // For the free team 30 gives position 3, while 35 gives none.
        return level % LEVEL_STEP == 0 ? std::optional(level / LEVEL_STEP - offset) : std::nullopt;
    };
    if (shownTarget == TeamDefine::Free)
        return {.lower = minLv == TeamDefine::TeamMinLv ? 0 : stepOf(minLv, 0), .upper = stepOf(maxLv, 0)};
    if (shownTarget == TeamDefine::ManyRing)
        return {.lower = stepOf(minLv, RING_OFFSET), .upper = stepOf(maxLv, RING_OFFSET)};
    return {.lower = 0, .upper = 1};
}

void TeamTargetUI::active() {
    _ui.lvTargets->reset(static_cast<int>(TeamDefine::MissionDes().size()));
    // A stored target below Free is shown as Free; selectInitial applies the same floor, so the
    // two compare equal.
    showTarget(std::max<int>(TeamDefine::Free, TeamController::getModel().getTeamTarget()));
}

void TeamTargetUI::deactive() {
    _target = 1;
}

void TeamTargetUI::onTabAdd(const zel::ItemEvent& event) {
    // Targets count from 1, list items from 0.
    const int target = event.index + 1;
    const TargetTab tab{event.item};
    const std::string name = TeamDefine::missionDesOf(target).name;
    tab.tabNormal->setText(name);
    tab.tabChosen->setText(name);
    tab->setState(target == _target ? TAB_CHOSEN : TAB_NORMAL);
    bindEvent(tab, [this, target] { showTarget(target); });
}

// _target is set before the reset because onTabAdd, where the chosen state is set, compares
// against it.
void TeamTargetUI::showTarget(int target) {
    _target = target;
    _ui.lvTargets->reset();
    _levels = levelsOf(target);
    _upper.setEntries(LevelPicker::entriesOf(_levels));
    _lower.setEntries(LevelPicker::entriesOf(_levels));
    _ui.opentimeLab->setText(TeamDefine::missionDesOf(target).time);
    // Both the target and its values are read when the callback runs, so after two quick tab
    // changes each callback places the pickers for the later target.
    game().timer().delayCallback(SELECT_DELAY, {whileOpen(), [this] { selectInitial(); }});
}

void TeamTargetUI::selectInitial() {
    const TeamModel& model = TeamController::getModel();
    const int count = static_cast<int>(_levels.size());
    const Positions start = initialPositions(_target, std::max<int>(TeamDefine::Free, model.getTeamTarget()),
                                             model.getMinLv(), model.getMaxLv(), count);
    // A bound that is none of the values leaves its picker as it stands.
    if (start.lower && _lower.valueAt(*start.lower)) _lower.jumpTo(*start.lower);
    if (start.upper && _upper.valueAt(*start.upper)) _upper.jumpTo(*start.upper);
}
