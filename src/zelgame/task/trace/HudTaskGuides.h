// The trace's guide arrows: the counting arrow that sends the player to a branch, bounty or main task while the main
// task waits for a level, the fly-shoes hint on a far task's boot button, and the companion tutorial's step.
#pragma once

#include "core/Timer.h"
#include "layout/Hudmiddleleft.h"
#include "platform/base/Owner.h"

class HudTaskView;
struct TaskRecord;

class HudTaskGuides : public Owner {
public:
    enum class Kind { Branch, Main, Bounty };
    using Ui = layout::Hudmiddleleft;
    using TaskRowUi = Ui::Panel::TaskPage::TaskInfo;

    HudTaskGuides(HudTaskView& view, const Ui& ui) : _view(view), _ui(ui) {}
    ~HudTaskGuides();

    /// A guide asked for by the task model; a flag makes it wait a look of its timer.
    void request(Kind kind, bool flag);
    /// Shows a guide that was asked for while the trace was closed.
    void checkShowTaskGuide();
    /// The counting arrow ran out.
    void onGuideAutoDo();
    /// A tutorial step begins: the task guides give way.
    void onGuideStart();
    void onStopTaskGuide();
    /// The player sets off his own way: a guide that counts down to a task, or waits to, is dropped.
    void onPlayerSteered();
    void onBackLogin();
    void onMapChange(int mapId);

    void removeBranchTaskArrow();
    void doMainTaskAndStopTaskGuide();
    void stopDoBranchTaskRef();
    void stopDoMainTaskRef();

    void checkUseFlyGuide(const TaskRowUi& row, const TaskRecord& record);
    void stopRefTaskDistance();
    /// The companion tutorial's step on the collection block.
    void checkGuide();
    void onGuideDisconnect();

private:
    void waitToShow(Kind kind, bool flag);
    void onSharedTick();
    void onMainTick();
    void show(Kind kind);
    /// The bounty guide points past the companion block, at the task rows under it.
    void placeGuideNode(Kind kind);
    bool isRefused(Kind kind) const;
    /// The distance check sees a bounty's NPCs; its later rechecks look at the first target's point only.
    bool isFar(const TaskRecord& record, bool seesBountyPlaces) const;
    Ptr<zel::Widget> holdFlyArrowOver(zel::Widget& boot);
    void countDownFlyShoes();

    HudTaskView& _view;
    const Ui& _ui;
    bool _showLvUpArrow = false;
    bool _showMainGuide = false;
    bool _showBranchGuide = false;
    bool _showBountyGuide = false;
    Weak<zel::Widget> _lvUpNotice;
    TimerId _showDoBranchTaskTimer = 0;
    Kind _sharedKind = Kind::Branch;
    TimerId _showDoMainTaskTimer = 0;
    int _refTime = 0;
    Weak<zel::Widget> _flyShoesGuideBtn;
    TimerId _refTaskDistance = 0;
    TimerId _showShoesGuideRef = 0;
    int _beginCheckFlyShoesCount = 0;
    int _checkTaskId = 0;
    int _flyShoesTaskId = 0;
    Weak<zel::Widget> _lastGuideBtn;
};
