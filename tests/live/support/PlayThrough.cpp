#include "live/support/PlayThrough.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIDefine.h"
#include "platform/base/Process.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/ListView.h"
#include "support/WidgetSearch.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/vo/GuildApplyVo.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

/// The levelling tutorial's step that uses an experience book.
constexpr int BOOK_STEP = 3;
/// How long, in frames, the front window stays the same before a running tutorial lets the task be tapped.
constexpr int FRAMES_A_SECOND = 20;
constexpr int GUIDE_PATIENCE = 3 * FRAMES_A_SECOND;
constexpr int STORY_PATIENCE = 900 * FRAMES_A_SECOND;
/// The longest that a territory war's camp takes to fell the enemy's towers and flag, in seconds of play.
constexpr int FLAG_FIGHT_SECONDS = 300;
/// The territory war's flags can be hurt at this destroy coefficient, which the war's time reaches within five minutes.
constexpr int FLAGS_COEFFICIENT = 90;
constexpr int WAR_MINUTES_TO_THE_FLAGS = 5;
/// The buttons that take a window away, in the order in which a player looks for them.
constexpr std::string_view CLOSERS[] = {"btn_close", "btnClose", "close", "btnReturn",  "btnBack",
                                        "btnExit",   "btnQuit",  "btnOk", "Panel/close"};
/// The windows in which a story speaks, over the HUD, and where a tap on them reads it on.
constexpr std::string_view STORY_WINDOWS[] = {"DramaDialogView", "DramaStoryView", "DramaBlackView", "DramaComicView"};
constexpr engine::Vec2 STORY_TAP{640, 600};

bool awaitsRaise() {
    const GuideStep current = GuideController::getModel().getCurGuideStep();
    return current.guideId == GuideDefine::GUIDE_ID::PET_LVUP_GUIDE && current.guideIndex == BOOK_STEP;
}

/// The window in front that the player can close: not one of the HUD's, nor a panel that stands on the HUD (an
/// activity's trace), nor a bar that comes with others.
Ptr<BaseView> frontWindow() {
    const auto opened = game().ui().getOpenedUIs();
    for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
        const ViewListEntry& entry = game().ui().getEntry((*window)->getName());
        const bool isOnHud = entry.order <= UIDefine::UI_ORDER_HUD;
        // A window standing aside, as the quick-use card does behind the unfolded menu, is not in front of anything.
        const bool isShown = (*window)->getRootWidget()->isVisible();
        if (!entry.allwayAlive && !entry.preservedForCachelimit && !isOnHud && isShown) return *window;
    }
    return nullptr;
}

/// A step's mask stands over the screen or over the window of its step.
bool showsGuideMask(zel::Widget& widget) {
    return std::ranges::any_of(widget.getWidgets(), [](const Ptr<zel::Widget>& child) {
        return child->isVisible() && (child->getName() == "GuideLayer" || showsGuideMask(*child));
    });
}

constexpr std::string_view RED_DOT_PICTURE = "img_reddot.png";

void collectRedDots(zel::Widget& widget, std::set<std::string>& found) {
    for (const auto child : widget.getWidgets()) {
        if (!child->isVisible()) continue;
        const auto picture = child.as<zel::Picturebox>();
        if (picture && picture->getPictureName() == RED_DOT_PICTURE) found.insert(child->getPath());
        collectRedDots(*child, found);
    }
}

/// A long list of tabs is scrolled until the tab shows, as the player drags it.
void revealInList(Ptr<zel::Widget> item, int index) {
    for (Ptr<engine::Node> node = item; node; node = node->getParent()) {
        const auto list = node.as<zel::ListView>();
        if (!list) continue;
        if (!list->getDerivedRect().contains(item->getDerivedRect().center())) list->jumpToChildByIndex(index);
        return list->adjustLayout();
    }
}

bool liesIn(Ptr<zel::Widget> widget, const BaseView& window) {
    for (Ptr<engine::Node> node = widget; node; node = node->getParent()) {
        if (node.get() == window.getRootWidget().get()) return true;
    }
    return false;
}

/// The window that the player sees as one: a page shown inside a frame (a tab's page) is closed with the frame.
Ptr<BaseView> outermostHolder(Ptr<BaseView> window) {
    for (const auto& other : game().ui().getOpenedUIs()) {
        if (other != window && liesIn(window->getRootWidget(), *other)) return outermostHolder(other);
    }
    return window;
}

/// The window that lies over the tutorial's arrow, such as a result that a server's answer opened in front of the
/// window that the arrow stands in.
Ptr<BaseView> windowOver(zel::Widget& arrowCopy) {
    for (const auto& hit : game().director().input().nodesAt(arrowCopy.getScreenCenter())) {
        if (hit.get() == &arrowCopy || hit->isDescendantOf(arrowCopy)) return nullptr;
        if (!hit->isSwallowTouches()) continue;
        for (const auto& window : game().ui().getOpenedUIs()) {
            const auto root = window->getRootWidget();
            if (hit.get() == root.get() || hit->isDescendantOf(*root)) return outermostHolder(window);
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace

PlayThrough::PlayThrough()
    : AgainstServer(Link::Sockets, {.bots = BOTS, .story = true}),
      _curl(ZV::makeCurlHttp()),
      _web(std::make_unique<dev::WebPort>(dev::WebApi{.key = config.WEB_KEY,
                                                      .gamePort = config.SvrList.at(0).port,
                                                      .payDesk = server.payDesk(),
                                                      .accountRoll = server.accountRoll()},
                                          dev::WebFolders{.updates = _webFiles.path() + "updates",
                                                          .assets = defaultAssetFolder(),
                                                          .voices = _webFiles.path() + "voices"})) {
    // The client finds the server, its web and its pay sheet as the shipped desktop build does.
    ensure(!config.overlay(_web->api().clientSettings()), "the web's settings do not apply");
    config.DesktopPay = true;
    realHttp = _curl;
}

std::string PlayThrough::webSettings() const {
    return _web->api().clientSettings();
}

void PlayThrough::SetUp() {
    AgainstServer::SetUp();
    gm("clockto 8 0");
    advance(1s);
}

bool PlayThrough::clickIfReachable(Ptr<zel::Widget> target) {
    if (!target || !target->isVisible() || WidgetSearch::findObstacle(*target, target->getScreenCenter())) return false;
    click(target);
    return true;
}

// ---- The story.

/// In a dungeon, the arrow of a passed run points at the way out.
bool PlayThrough::followDungeonArrow() {
    const auto arrow = GuideController::get().getCurrentArrow();
    return arrow && MapTypeUtil::isInDup() && clickIfReachable(arrow->getTarget());
}

/// For a beginner's equipment the quick-use card leads to the character window, where it is put on.
bool PlayThrough::wearOfferedPiece() {
    if (!game().ui().isOpened("CharacterView")) return _hasWorn = false;
    if (_hasWorn) return clickIfReachable("btn_close");
    return _hasWorn = clickIfReachable("btnWare") || !isVisible("btnWare");
}

void PlayThrough::act() {
    // A tutorial's arrow is followed; the guild window that joining opens is closed again, and so is the pet window.
    if (clickIfReachable("guideBtn") || followDungeonArrow() || tapAwayWhatCoversTheGuide()) return;
    // A showcase of something new is taken, which sends it flying to its button.
    if (clickIfReachable("btnReceive")) return;
    // A new companion is kept.
    if (game().ui().isOpened("PetObtainedSmallView") && clickIfReachable("btnGet")) return;
    if (game().ui().isOpened("GuildView")) return game().ui().close("GuildView");
    // The pet window that a book's quick use opens is left again, but not while the levelling tutorial waits for the
    // answer to its book: the server's raise shows the tutorial's next step in it.
    if (game().ui().isOpened("PetViewMaster") && !awaitsRaise()) return game().ui().close("PetViewMaster");
    // Under load a fight can empty the potion pool; its offer to buy more is declined, as the story needs none.
    if (game().ui().isOpened("BagDrugUseView") && clickIfReachable("btn_cancel")) return;
    if (clickIfReachable("btn_relivepoint") || clickIfReachable("btn_sure") || clickIfReachable("btn_ok")) return;
    const bool leavesTheCard = !usesTheQuickUseCard && game().ui().isOpened("PropUse");
    if (wearOfferedPiece() || (!leavesTheCard && clickIfReachable("btnUse"))) return;
    // A card that stands aside behind the menu, which a show's flight turned out, is fetched as the red dot on the
    // menu's switch asks: its side is turned back to the skills.
    if (usesTheQuickUseCard && isCardBehindTheMenu() && clickIfReachable("btnSwitch")) return;
    // Windows that a guide, the task or an unlock opens on the way, and that the player leaves again.
    for (const char* window : {"GuildNotJoinView", "MiniMapView", "ChargeGiftView"}) {
        if (game().ui().isOpened(window) && clickIfReachable("btn_close")) return;
    }
    // The notice of an activity that has begun is put aside, and a passed story dungeon's result leads on.
    for (const char* window : {"ActivityNoticeView", "DupTyroSuccessView"}) {
        if (game().ui().isOpened(window) && clickIfReachable("btnClose")) return;
    }
    // A companion stage's result, of the stage that its guide fights, is confirmed.
    if (game().ui().isOpened("PetDungeonGetAwardView") && clickIfReachable("btnConfirm")) return;
    // An appearance that an item gives shows its result.
    if (game().ui().isOpened("ChangeAppearanceLvUpView") && clickIfReachable("Panel/close")) return;
    // A card that waits for a tap anywhere is tapped away. While a guide runs without an arrow, its window waits for
    // the player to close it, or points at its close button once he has left it alone a while: a tap would put that
    // off.
    const bool waitsForGuide = GuideController::get().getGuideState() && !isVisible("guideBtn");
    if ((game().ui().getHasUIOpening() && !waitsForGuide) || isVisible("wtBg")) return tap({640, 20});
    if (tapsTheTask && MainPlayerStateUtil::getPlayerIsIdle() && isGuideSettled())
        clickIfReachable("taskPanel_1/title");
}

bool PlayThrough::isCardBehindTheMenu() const {
    const auto card = game().ui().findView<PropUse>();
    return card && !card->getRootWidget()->isVisible() && isVisible("btnChar") &&
           !GuideController::get().getGuideState();
}

/// A window in front of the tutorial's arrow is tapped away first, as a player would, not the window behind it.
bool PlayThrough::tapAwayWhatCoversTheGuide() {
    const auto copy = findWidget("guideBtn");
    const auto over = copy ? windowOver(*copy) : nullptr;
    if (!over) return false;
    return std::ranges::any_of(CLOSERS, [&](std::string_view path) {
        const auto button = findWidget(path);
        return button && liesIn(button, *over) && clickIfReachable(button);
    });
}

/// Tapping the task ends a tutorial that waits for what the server sends next (the second companion, say), so while
/// one runs the task is tapped only once the front window has stayed the same a while: under load the server's packet
/// can come a second of play late.
bool PlayThrough::isGuideSettled() const {
    return !GuideController::get().getGuideState() || _frame - _frontSince >= GUIDE_PATIENCE;
}

void PlayThrough::watchFront() {
    const auto& opened = game().ui().getOpenedUIs();
    const std::string front = opened.empty() ? std::string{} : std::string{opened.back()->getName()};
    if (front != _front) {
        _front = front;
        _frontSince = _frame;
    }
}

void PlayThrough::playUntil(const std::function<bool()>& isDone) {
    for (int frame = 1; !isDone(); ++frame) {
        ensure(frame < STORY_PATIENCE,
               fmt::format("stuck after task {}, with {} in front, at step {} of guide {}",
                           TaskController::get().getLastTaskID(), game().ui().getOpenedUIs().back()->getName(),
                           GuideController::getModel().getCurGuideStep().guideIndex,
                           GuideController::getModel().getCurGuideStep().guideId));
        if (frame % FRAMES_A_SECOND == 0) act();
        step(1.0 / FRAMES_A_SECOND);
        ++_frame;
        watchFront();
        maps.insert(MainPlayData::get().mapId);
        const GuideModel& guide = GuideController::getModel();
        guideSteps.emplace(guide.getCurGuideStep().guideId, guide.getCurGuideStep().guideIndex);
        shownSteps.emplace(guide.getDoingGuideStep().guideId, guide.getDoingGuideStep().guideIndex);
    }
}

// ---- The HUD.

void PlayThrough::putNoticesAside() {
    if (game().ui().isOpened("ActivityNoticeView")) click("btnClose");
}

void PlayThrough::tapHud(std::string_view button) {
    putNoticesAside();
    // The menu's buttons stand where the skills do, and the activity buttons may be folded away.
    for (const char* turner : {"btnSwitch", "btnHide"}) {
        if (isVisible(button)) break;
        if (!clickIfReachable(turner)) continue;
        advance(0.5s);
    }
    click(button);
    advance(0.5s);
}

void PlayThrough::goFromHall(int activityId) {
    tapHud("btnPlayHall");
    waitFor("DailyTabView");
    advance(0.5s);
    putNoticesAside();
    const auto rows = PlayHallController::getModel().getDailyNeededDatas();
    const auto row = std::ranges::find(rows, activityId, &DailyActivityItem::id);
    ensure(row != rows.end(), fmt::format("the hall lists no activity {}", activityId));
    click(fmt::format("pgvList/{}/btnGoto", row - rows.begin()));
    advance(0.5s);
}

void PlayThrough::goToBattlefield(int activityId) {
    tapHud("btnPlayHall");
    waitFor("PlayHallView");
    putNoticesAside();
    tapTab("BattleFieldTabView");
    const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    const auto card = std::ranges::find(cards, activityId, &BattleFieldCard::id);
    ensure(card != cards.end(), fmt::format("the battlefields hold no card {}", activityId));
    click(fmt::format("pgvList/{}/{}", card - cards.begin(), card->isOngoing ? "btnGo" : "btnLook"));
    advance(0.5s);
}

void PlayThrough::backToHud() {
    constexpr int MOST_WINDOWS = 20;
    for (int window = 0; window < MOST_WINDOWS; ++window) {
        readStoryOn();
        if (!closeFrontWindow()) return;
    }
    std::string all;
    for (const auto& w : game().ui().getOpenedUIs()) all += " " + w->getName();
    fail(fmt::format("{} does not close;{}", frontWindow()->getName(), all));
}

void PlayThrough::joinTheTeamAndFollow() {
    click("btn_sure");
    awaitThat("the team", [] { return TeamController::getModel().getTeamMemberNum() == 2; });
    backToHud();
    click("scTeam");  // the trace's team page
    advance(0.5s);
    click("notFollow");
    awaitThat("the follow", [] { return TeamController::get().isSelfFollowState(); });
}

bool PlayThrough::closeFrontWindow() {
    const auto front = frontWindow();
    if (!front) return false;
    const std::string name{front->getName()};
    const auto holder = outermostHolder(front);
    const auto closer = std::ranges::find_if(CLOSERS, [&](std::string_view path) {
        const auto button = findWidget(path);
        return button && liesIn(button, *holder) && clickIfReachable(button);
    });
    if (closer == std::end(CLOSERS)) {
        // Under a step of the tutorial the player can only tap what its arrow points at, or wait for what the step
        // waits for: a window that its mask keeps is never taken away from under it.
        if (isHeldByGuide()) {
            clickIfReachable("guideBtn");
            advance(0.5s);
            return true;
        }
        // A window without a close button is left by a tap beside it.
        tap({640, 20});
    }
    advance(0.5s);
    if (game().ui().isOpened(name) && frontWindow() == front && !isHeldByGuide()) front->close();
    step();
    return true;
}

bool PlayThrough::isHeldByGuide() const {
    return showsGuideMask(*zel::WidgetManager::get().getRootWidget());
}

bool PlayThrough::readStoryOn() {
    const auto showsLines = [] {
        return std::ranges::any_of(STORY_WINDOWS, [](std::string_view window) { return game().ui().isOpened(window); });
    };
    if (!showsLines() && !DramaController::get().isInDrama()) return false;
    constexpr int MOST_SECONDS = 300;
    for (int look = 0; showsLines() || DramaController::get().isInDrama(); ++look) {
        if (look == 2 * MOST_SECONDS) fail("the story does not end");
        // A tap types the line out, the next one takes it away; a window that the story opens waits for the player,
        // and between the two the story moves by itself.
        if (showsLines()) {
            tap(STORY_TAP);
        } else if (closeFrontWindow()) {
            continue;
        }
        advance(0.5s);
    }
    return true;
}

void PlayThrough::playWhatComes() {
    constexpr int LOOKS_A_SECOND = 2;
    constexpr int MOST_LOOKS = 300 * LOOKS_A_SECOND;
    // So long nothing may happen before the HUD counts as free: a task's window comes a moment after its walk.
    constexpr int CALM_LOOKS = 2 * LOOKS_A_SECOND;
    int calm = 0;
    for (int look = 0; calm < CALM_LOOKS; ++look) {
        if (look == MOST_LOOKS) {
            const auto front = frontWindow();
            fail(fmt::format("what came does not end, with {} in front", front ? front->getName() : "the HUD"));
        }
        calm = playNextOfWhatComes() ? 0 : calm + 1;
        advance(0.5s);
    }
}

bool PlayThrough::playNextOfWhatComes() {
    // The shows of a new skill or function fly to their buttons by themselves.
    if (game().ui().isOpened("NewSkillView") || game().ui().isOpened("FuncOpenView")) return true;
    if (readStoryOn() || clickIfReachable("guideBtn") || clickIfReachable("btnReceive")) return true;
    if (closeFrontWindow()) return true;
    return GuideController::get().getGuideState() || !MainPlayerStateUtil::getPlayerIsIdle();
}

std::set<std::string> PlayThrough::shownRedDots() {
    std::set<std::string> found;
    for (const auto& window : game().ui().getOpenedUIs()) {
        if (const auto root = window->getRootWidget(); root && root->isVisible()) collectRedDots(*root, found);
    }
    return found;
}

void PlayThrough::tapTab(std::string_view page) {
    const auto tab = frontTabOf(page);
    if (!tab) fail(fmt::format("no tabbed window shows, for {}", page));
    ensure(tab->position > 0, fmt::format("{} has no tab for {}", tab->window, page));
    revealInList(tab->item, tab->position - 1);
    click(tab->item);
    waitFor(page);
}

void PlayThrough::tapPetTab(int tab) {
    const auto opens = [](const PetConst::RightTabRow& row) {
        return FuncOpenController::get().isFuncOpen(row.isOpen);
    };
    const auto before = std::count_if(PetConst::RightTab.begin(), PetConst::RightTab.begin() + tab - 1, opens);
    click(fmt::format("lvTabs/{}", before));
    advance(0.5s);
}

void PlayThrough::fitPet(int position) {
    tapPetTab(PetConst::ViewTab::Combine);
    click(fmt::format("pgvPetList/{}", position - 1));
    advance(0.5s);
    const std::string fitted = PetModel::get().getPetInfoByIndex(position)->getId();
    click("btnstate");
    waitFor("PetFitMovieView");
    click("btnSkip");
    awaitThat("the show's end", [] { return !game().ui().isOpened("PetFitMovieView"); });
    awaitThat("the fit", [&] { return PetModel::get().getPetInfo(fitted)->isFitted(); });
}

void PlayThrough::putGainsAway() {
    advance(0.5s);
    if (game().ui().isOpened("GetItemView")) tap({640, 20});
    awaitThat("the gains put away", [] { return !game().ui().isOpened("GetItemView"); });
}

void PlayThrough::tapPlayerMenu(const std::string& label) {
    waitFor("FriendOperationView");
    constexpr int MOST_BUTTONS = 16;
    for (int button = 1; button <= MOST_BUTTONS; ++button) {
        const std::string path = fmt::format("item{}", button);
        if (!isVisible(path)) break;
        if (textOf(path) != label) continue;
        click(path);
        return advance(0.5s);
    }
    fail(fmt::format("the player menu offers no {}", label));
}

void PlayThrough::tapActivity(int btnId) {
    const auto row = FuncOpenDefine::FuncBtnInfo(btnId);
    const int folderId = FuncOpenDefine::isInMergeBtn(btnId) ? FuncBtn::Classify_Merge : row->parentId.value_or(0);
    if (folderId == 0) return tapHud(row->btnName);
    tapHud(FuncOpenDefine::FuncBtnInfo(folderId)->btnName);
    // A folder with one open button shows that button, and a tap opens it at once.
    if (!isVisible("wtSonBtns")) return;
    const auto& sons = FuncOpenDefine::getSonIds(folderId);
    const auto before = std::count_if(sons.begin(), std::ranges::find(sons, btnId), FuncOpenDefine::isOpenNormalBtn);
    click(fmt::format("imgAllBtns/btn{}", before + 1));
    advance(0.5s);
}

void PlayThrough::startTheFestival() {
    gm("level 40");
    gm("openday 9");
    gm("festival 1 0");
    awaitThat("the festival", [] {
        return OperateActivityController::get().getCurOpenedThemeType() == OperateActivityDefine::THEMME_TYPE_NEWYEAR;
    });
}

void PlayThrough::openTheFestival() {
    playWhatComes();
    tapActivity(FuncBtn::NewYearActivity);
    waitFor("FestivalActivityView");
}

void PlayThrough::awaitThat(std::string_view what, const std::function<bool()>& isDone) {
    try {
        advanceUntil(isDone);
    } catch (const std::exception&) {
        const auto front = frontWindow();
        fail(fmt::format("{} does not happen, with {} in front", what, front ? front->getName() : "the HUD"));
    }
}

void PlayThrough::awaitFight(std::string_view what, const std::function<bool()>& isDone, int seconds) {
    for (int second = 0; second < seconds && !isDone(); ++second) advance(1s);
    if (!isDone()) fail(fmt::format("{} does not come within {} seconds", what, seconds));
}

void PlayThrough::strike(int times) {
    // The skills stand where the menu did, if the menu's side was turned to last.
    for (int strike = 0; strike < times; ++strike) {
        tapHud("attack_btn");
        advance(0.5s);
    }
}

void PlayThrough::moveTheWarOnToItsFlags() {
    gm(fmt::format("clock {}", WAR_MINUTES_TO_THE_FLAGS));
    awaitThat("the flags' coefficient",
              [] { return AreaWarController::getModel().getDestroyK() == FLAGS_COEFFICIENT; });
}

void PlayThrough::fellTheEnemyFlag() {
    for (int second = 0; second < FLAG_FIGHT_SECONDS && !game().ui().isOpened("AreaWarSuccessView"); ++second) {
        if (!OnHookController::get().getIsAutoBattle() && !MainPlayerStateUtil::getPlayerIsMove())
            clickIfReachable("btnLeftFlag");
        advance(1s);
    }
    if (!game().ui().isOpened("AreaWarSuccessView"))
        fail(fmt::format("the enemy flag does not fall within {} seconds", FLAG_FIGHT_SECONDS));
}

void PlayThrough::leaveDungeon(std::string_view button) {
    click(button);
    advance(0.5s);
    // Leaving before the end is asked about.
    clickIfReachable("btn_sure");
    awaitThat("the way out",
              [this] { return !MapTypeUtil::isInDup() && !SceneModel::get().getIsChangeMapLoading() && isInGame(); });
    advance(1s);
    backToHud();
}

void PlayThrough::waitFor(std::string_view window) {
    awaitThat(window, [window] { return game().ui().isOpened(window); });
}

void PlayThrough::takeIntoGuild(const std::string& playerId) {
    const auto& applies = GuildController::getModel().applyMyGuildList;
    const auto applicant = [&] { return std::ranges::find(applies, playerId, &GuildApplyVo::playerId); };
    awaitThat("the application", [&] { return applicant() != applies.end(); });
    backToHud();
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    click("btn_applylist");
    advance(0.5s);
    click(fmt::format("lvApply/{}/btn_agree", applicant() - applies.begin()));
    awaitThat("the new member",
              [&] { return static_cast<bool>(GuildController::getModel().getMemberInfoById(playerId)); });
}

bool PlayThrough::standsIn(bool (*where)()) {
    return where() && !SceneModel::get().getIsChangeMapLoading();
}

void PlayThrough::payFor(const std::string& goods) {
    awaitThat("the goods", [] { return !ChargeController::getModel().getGoodsShowList().empty(); });
    click(chargeCellOf(goods));
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the credit", [&goods] { return ChargeController::getModel().isPaidBefore(goods); });
}

void PlayThrough::waitForMap(int mapId) {
    awaitThat(fmt::format("the arrival on map {}", mapId), [this, mapId] {
        return MainPlayData::get().mapId == mapId && !SceneModel::get().getIsChangeMapLoading() && isInGame();
    });
    advance(0.5s);
}

void PlayThrough::walkTo(engine::Vec2 point) {
    tap(SceneView::instance()->rootNode->convertToWorldSpace(point));
    advance(0.5s);
    awaitThat(fmt::format("the walk to ({}, {})", point.x, point.y),
              [] { return MainPlayerStateUtil::getPlayerIsIdle() && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
}

void PlayThrough::tapGuide() {
    awaitThat("the tutorial's arrow",
              [this] { return isVisible("guideBtn") && !game().ui().isOpened("LoadingView") && isInGame(); });
    click("guideBtn");
    advance(0.5s);
}

int PlayThrough::shopPlaceOf(int viewTab, int tid) {
    ShopModel& shop = ShopController::getModel();
    for (int position = 1; position <= shop.getGoodsCountByType(viewTab); ++position) {
        if (shop.getGoodInfoByTypeAndIndex(viewTab, position)->getId() == tid) return position - 1;
    }
    fail(fmt::format("the shop's tab {} sells no {}", viewTab, tid));
}

void PlayThrough::enterExpDungeon() {
    tapHud("btnDup");
    waitFor("DupExpView");
    click("btnChallenge");
    awaitThat("the exp dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupExpTraceView");
}

void PlayThrough::passLimitStage() {
    tapHud("btnDupLimit");
    waitFor("DupLimitView");
    advance(0.6s);
    click("btnFight");
    waitFor("DupLimitTraceView");
    awaitFight("the stage's pass", [] {
        const auto run = DupMainController::getModel().getDupVo(DupDefine::LimitType);
        return run && run->getIsPass();
    });
    waitFor("DupLimitSuccessView");
    click("wtBar1/btnExit");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    backToHud();
}

void PlayThrough::inlayFromTheGemTab(int hole) {
    tapHud("btnChar");
    waitFor("CharacterView");
    tapTab("EquipGemView");
    click(fmt::format("wt{}", hole));
    advance(1s);
    click("ware");
}

void PlayThrough::tapBagItem(int tid) {
    tapHud("btnBag");
    waitFor("BagView");
    const auto shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
    const auto item = std::ranges::find(shown, tid, [](const Item& one) { return one->itemTid; });
    ensure(item != shown.end(), fmt::format("the bag holds no {}", tid));
    click(fmt::format("gd_bag/{}", item - shown.begin()));
}
