// The tutorial: the one running guide, its arrows and masks, the gain showcases and the weapon animation. Windows of
// other features point at their widgets through it, usually through the helpers of GuideSteps.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Ptr.h"
#include "zelgame/guide/view/GuideArrowView.h"

class BaseView;
class GuideModel;
struct GuideStepRecord;
class GuideMask;
class GuideQueue;
struct HeldGuide;
class GuideShowcases;
class GuideWeaponAnimation;

namespace Event {
struct GetNewSkill;
struct GetNewConsume;
struct UIClose;
}  // namespace Event

/// What `getGuideConfigArg` decides, and the rest of the list it read.
struct GuideConfigArg {
    bool isYes = false;
    std::vector<int> rest;

    explicit operator bool() const { return isYes; }
};

class GuideController : public Controller<GuideController, GuideModel> {
public:
    GuideController();
    ~GuideController() override;

    void init() override;
    void disconnect() override;
    void backLogin() override;

    /// Shows step `step` of the guide on the node, or runs its action at once when the node is missing or hidden.
    /// Guide 0 ends the guide; no guide changes nothing and gives nothing. The node is given back for the caller to
    /// pass to `removeGuideArrow` before its next step.
    Ptr<zel::Widget> doGuide(Ptr<zel::Widget> node, std::optional<int> guideId, int step = 1, bool isShowAni = false,
                             Ptr<zel::Widget> bgNode = {}, Ptr<BaseView> parentUI = {},
                             std::optional<std::string> text = {});
    /// Starts a guide that the game offers (a function that opens, a task handed in) once the player is free: while
    /// another guide runs it waits for that one's end, so that the player follows one guide at a time. One that points
    /// at a button of the HUD also waits for the windows over the HUD to go: its mask would take the taps that close
    /// them, and its arrow would point through them. One that waits starts only while `isStillDue` (if given) holds.
    void startGuide(Ptr<zel::Widget> node, int guideId, int step = 1, bool (*isStillDue)() = nullptr);
    /// Whether a start of that guide, at that widget of the HUD or at none, would wait.
    bool isHeldBack(int guideId, Ptr<zel::Widget> node = {}) const;
    /// Whether what the game brings on of itself over the field (a function's show, whose icon flies to the HUD) waits:
    /// a guide leads the player or is about to, or a window stands over the HUD.
    bool holdsBackShows() const;
    /// A function that opens with a guide holds the player (the guide state) until what its opening brings has run:
    /// its show, the icon's flight and the HUD's start of the guide at the new button.
    void announceGuide(int guideId);
    /// What the opening brings has run. A guide that did not start (its show was skipped, its button is missing, it
    /// has nothing to point at yet) lets the player go, unless another guide or opening holds him.
    void settleAnnouncedGuide(int guideId);
    /// True exactly while a guide runs and (guideId, step) is the step recorded last.
    bool checkGuideById(int guideId, int step) const;
    Ptr<const GuideStepRecord> getGuideStepCfg(int guideId, int step) const;
    void setCurGuideStep(int guideId, int step);
    void setDoingGuideStep(int guideId, int step);
    void setGuideState(bool state);
    bool getGuideState() const;
    /// A guide runs whose steps are still to come, or whose arrow stands over a mask.
    bool isAnyGuideUnderWay() const;

    Ptr<GuideArrowView> createGuideArrow(GuideArrowOptions options);
    Ptr<GuideArrowView> createGuideArrow(Ptr<zel::Widget> parentNode, std::string content, int Dir);
    Ptr<GuideArrowView> createGuideArrowWithSize(Ptr<zel::Widget> parentNode, std::string content, int Dir,
                                                 std::function<void()> callback, float height, float width,
                                                 bool isShowHead, bool SwallowTouche = false, bool isGray = true);
    /// A counting arrow: at 0 it fires GuideAutoDo and clears itself.
    void createGuideArrowByAuto(Ptr<zel::Widget> parentNode, std::string content, int Dir, bool isAuto, int cdTime,
                                bool SwallowTouche = false, bool isGray = true);
    /// Clears the arrow made last, wherever it points.
    void removeGuideArrow();
    /// Clears the arrows that point at that widget, and only those.
    void removeGuideArrowOf(Ptr<zel::Widget> target);
    Ptr<GuideArrowView> getCurrentArrow() const { return _currentArrow; }
    /// Whether an arrow that is still up points at a widget inside that panel.
    bool pointsInside(const zel::Widget& panel) const;
    /// Presses the button as a tap on the step's arrow over it does, for a window whose count-down presses it: the
    /// guide goes on to its next step, where the window's closing under the arrow would end it. False where no arrow
    /// stands on the button.
    bool pressThroughArrow(const zel::Widget& button);
    /// The mask of a step: in the parent window of the latest `doGuide`, else over the whole screen.
    Ptr<zel::Widget> createMaskLayer(bool swallow, bool dim = true);

    /// The normal end of a guide.
    void onGuideOneStepEnd();
    /// The abort.
    void stopGuide();
    /// The player has left the guide, with its window or at a step whose question he declined: it stops, and he goes
    /// on as after its end.
    void leaveGuide();
    /// The player stands, auto-battle stops and the guide state goes on.
    void stopRunTask();
    /// The rule of the task guide table's mode lists.
    static GuideConfigArg getGuideConfigArg(const std::vector<int>& list, bool flagA, bool flagB = false);

    void onGetNewSkill(const Event::GetNewSkill& event);
    /// Called by the new-skill window as it closes.
    void onNewSkillShown();
    void onGetNewConsume(const Event::GetNewConsume& event);
    void onGetNewDress();
    void onGetNewPet();
    void onGetArmGuide();
    /// Whether the skill window flies a new skill's icon into its slot; in review mode the HUD fills the slot itself.
    bool presentsNewSkills() const;

private:
    void addAllGlobalEventHandler() override;
    void runStepAction(int guideId, int step);
    /// A window that closes under the arrow of the step shown last, before the player took it (his death or a story
    /// closes every window), takes with it the only way on: the guide ends, and the next one that waits may start.
    void onWindowClosed(const Event::UIClose& event);
    /// A guide that waits for the windows over the HUD may start once the last one goes, and a step that waits for the
    /// window over its widget shows.
    void onWindowHidden();
    void showCoveredStep();
    /// A window that comes over the HUD widget of a masked step would lie under the step's mask, which takes its taps:
    /// the step stands aside until the window goes, as a step that starts under a window waits for it.
    void standAsideForWindowsLater();
    void standAsideForWindows();
    void purgeClearedArrows();
    /// Every arrow still up with a mask, the current one and those that earlier steps left; the hints of the panels
    /// stay.
    void clearMaskedArrows();
    /// A counting arrow that held the player and went before its count ended lets him go.
    void releaseCountHolder();
    /// The next guide that waits starts in the next frame, once the one that ended has finished its step.
    void startNextLater();
    void startNext();
    void setArrowsAside(bool aside);
    /// The announced guide has started, or waits in turn behind the one that runs: its turn, none when it was not
    /// announced.
    std::optional<int> forgetAnnouncement(int guideId);
    void forgetAnnouncements();
    /// Whether an opening announced before that turn has not started its guide yet, nor given it up.
    bool isBehindAnOpening(const HeldGuide& start) const;

    std::unique_ptr<GuideMask> _mask;
    std::unique_ptr<GuideShowcases> _showcases;
    std::unique_ptr<GuideWeaponAnimation> _weapon;
    std::unique_ptr<GuideQueue> _waiting;
    /// The guide whose step was shown last, until it ends.
    int _runningGuide = 0;
    /// The widget at which that step points; none for a step that ran at once.
    Weak<zel::Widget> _stepTarget;
    /// A step at a widget that a window covers, such as a button of the HUD under an open window.
    struct CoveredStep {
        Weak<zel::Widget> node;
        int guideId = 0;
        int step = 1;
        std::optional<std::string> text;
    };
    std::optional<CoveredStep> _coveredStep;
    bool _isNextDue = false;
    /// A story plays over the whole screen, and the arrows stand aside for it.
    bool _isStoryPlaying = false;
    /// The guides that openings announced and that have not started yet, with their turns, in order.
    struct Announcement {
        int guideId = 0;
        int turn = 0;
    };
    std::vector<Announcement> _announced;
    /// The turn given last, to an announcement or to a guide that the game offers.
    int _lastTurn = 0;
    /// The announcements, or a guide that waits for the windows over the HUD, put the guide state on, and nothing has
    /// taken it over since.
    bool _isHeldForAnnounced = false;
    std::vector<std::unique_ptr<GuideArrowView>> _arrows;
    /// The counting arrow made while the player stood for it, until its count ends or a guide takes him over.
    Ptr<GuideArrowView> _countHolder;
    Ptr<GuideArrowView> _currentArrow;
    Weak<BaseView> _parentUI;
};
