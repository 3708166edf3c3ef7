#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/Screenshots.h"
#include "core/GameHooks.h"
#include "core/mvc/ModuleManager.h"
#include "core/net/Network.h"
#include "platform/base/Process.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/ScrollView.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "support/WidgetSearch.h"
#include "zelgame/ModuleDefine.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/view/WindowModel.h"
#include "zelgame/tip/view/TipView.h"

namespace {

bool isInside(const BaseView& view, const BaseView& frame) {
    for (auto parent = view.getParent(); parent; parent = parent->getParent()) {
        if (parent.get() == &frame) return true;
    }
    return false;
}

const BaseView& outermostOf(const BaseView& view) {
    const BaseView* outermost = &view;
    while (const auto parent = outermost->getParent()) outermost = parent.get();
    return *outermost;
}

/// Whether the other window, none of the frame's own and none that holds it, is drawn over the frame.
bool isDrawnOver(const BaseView& frame, const BaseView& other) {
    const BaseView& own = outermostOf(frame);
    const BaseView& theirs = outermostOf(other);
    return &own != &theirs && theirs.getOrder() > own.getOrder();
}

/// The fight power roll passes over whatever is open at a rise, for a second; the fixtures' levels and gear give rises.
constexpr std::array PASSING_POPUPS{"FightShowView", "PetFightShowView"};

/// Hides the passing popups other than the pictured window, and gives back what it hid.
std::vector<Ptr<zel::Widget>> hidePassingPopups(std::string_view pictured) {
    std::vector<Ptr<zel::Widget>> hidden;
    for (const char* name : PASSING_POPUPS) {
        const auto popup = game().ui().getOpenedUI(name);
        if (name == pictured || !popup || !popup->getRootWidget()->isVisible()) continue;
        popup->getRootWidget()->setVisible(false);
        hidden.push_back(popup->getRootWidget());
    }
    return hidden;
}

/// Fails on a list's shown scroll bar that runs over one of its rows, or beside the list over a text or a button.
void checkScrollBarsClear(const BaseView& frame, std::string_view name);

}  // namespace

GameTest::GameTest() : modules(getModuleData()), files(defaultAssetFolder(), writable.path()) {
    config.Debug = false;
    config.ShowLogo = false;
}

GameTest::~GameTest() {
    shutDown();
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "unexpected error: " << error;
}

void GameTest::launch() {
    shutDown();
    _host = std::make_unique<Host>(Host{.config = config,
                                        .clock = clock,
                                        .files = files,
                                        .preferences = storedPreferences ? *storedPreferences : preferences,
                                        .transport = realTransport ? *realTransport : transport,
                                        .http = realHttp ? *realHttp : http,
                                        .modules = modules,
                                        .randomSeed = randomSeed,
                                        .loaderThreads = loaderThreads,
                                        .sdkBridge = sdkBridge});
    _game = std::make_unique<GameMode>(*_host);
    // The test's server is silent unless it is told to speak.
    game().network().connection().setHeartTimeout(0);
    if (!preloads && game().modules().hasModule("Loading")) {
        game().initController("Loading");
        game().hooks().addPerloadFuncsForGameInit = game().hooks().addPerloadFuncsForGameStart = {};
    }
    game().launch();
}

void GameTest::boot() {
    launch();
    advanceUntil([] { return game().isInitCompleted(); });
    // The loading screen goes a frame after its last step.
    step();
}

void GameTest::shutDown() {
    _game.reset();
    transport.close();
    Logger::setVerbose(false);
}

std::vector<std::string> GameTest::takeErrors() {
    auto errors = _log.takeErrors();
    // Opening a window that shows is how features hand it new arguments.
    std::erase_if(errors, [](const std::string& error) { return error.starts_with("ui is opened : "); });
    return errors;
}

void GameTest::step(double seconds) {
    clock.advance(seconds);
    game().director().step(seconds);
    runScripts();
}

void GameTest::advance(std::chrono::duration<double> time) {
    for (auto frames = std::llround(std::ceil(time.count() / FRAME)); frames > 0; --frames) step();
}

void GameTest::letMessagesPass() {
    advanceUntil([] {
        const auto messages = game().ui().findView<TipView>();
        return !messages || messages->isQuiet();
    });
}

namespace {

/// A figure enters by actions on it, or on its holder and the holder's frame: a fade, a slide, a growth.
bool isEntering(const engine::Node& node, int ancestors = 2) {
    if (node.getNumberOfRunningActions() > 0) return true;
    const auto parent = node.getParent();
    return ancestors > 0 && parent && isEntering(*parent, ancestors - 1);
}

bool anyFigureEntering(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const WindowModel*>(&node) && isEntering(node)) return true;
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return anyFigureEntering(*child); });
}

}  // namespace

void GameTest::letFiguresSettle() {
    advanceUntil([] { return !anyFigureEntering(game().director().getRunningScene()); });
}

void GameTest::advanceUntil(const std::function<bool()>& isDone, std::source_location where) {
    constexpr double LONGEST_WAIT = 60;
    for (double waited = 0; !isDone(); waited += FRAME) {
        ensure(waited < LONGEST_WAIT,
               fmt::format("what the test waits for at {}:{} does not happen",
                           std::filesystem::path(where.file_name()).filename().string(), where.line()));
        step();
    }
}

BaseView& GameTest::shownView(std::string_view name) const {
    const auto shown = game().ui().getOpenedUI(name);
    if (!shown) fail(fmt::format("{} does not show", name));
    return *shown;
}

void GameTest::inspect(std::string_view name, const std::string& state) {
    // What the window asked to load comes at the start of the next frame, as its figures do: it is judged and pictured
    // as that frame shows it.
    game().director().loader().deliver();
    const BaseView& frame = shownView(name);
    for (const std::string& fault : zel::inspectWidgets(*frame.getRootWidget())) {
        ADD_FAILURE() << name << ": " << fault;
    }
    checkReadability(frame, name);
    checkClearOfTheStick(frame, name);
    checkScrollBarsClear(frame, name);
    const auto pictureOf = [&state](std::string_view view) {
        return screenshotPath(std::string(view) + (state.empty() ? "" : "-" + state));
    };
    const auto path = pictureOf(name);
    if (!path) return;
    const auto hidden = hidePassingPopups(name);
    EXPECT_TRUE(game().director().saveFrame(*path));
    for (const auto& popup : hidden) popup->setVisible(true);
    // A page that shows inside the window has its picture too, under its own name.
    for (const auto view : game().ui().getOpenedUIs()) {
        if (view.get() == &frame || !isInside(*view, frame) || !game().ui().getOpenedUI(view->getName())) continue;
        std::filesystem::copy_file(*path, *pictureOf(view->getName()),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void GameTest::inspectThroughList(std::string_view name, std::string_view list, const std::string& state) {
    auto& rows = *Ptr(&visibleWidget(list)).as<zel::ScrollView>();
    EXPECT_GT(rows.getScrollLimit(), 0) << name << ": " << list << " holds no more than fits";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(rows)) << name << ": " << list << " shows a row cut across at its start";
    inspect(name, state);
    rows.jumpToBottom();
    step();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(rows))
        << name << ": " << list << " shows a row cut across scrolled to its end";
    inspect(name, state + "-end");
}

void GameTest::checkReadability(const BaseView& frame, std::string_view name) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The software rasteriser's read-back leaks under the leak checker; the unsanitised window tests measure.
    return;
#endif
#endif
    // Under another window's mask every text is dimmed with what lies behind it.
    for (const auto view : game().ui().getOpenedUIs()) {
        if (view.get() != &frame && game().ui().isTopModal(*view) && !frame.isWithin(*view)) return;
    }
    auto hidden = hidePassingPopups(name);
    // A window drawn over this one covers texts that its own ground would show; each is judged on its own.
    for (const auto view : game().ui().getOpenedUIs()) {
        if (isDrawnOver(frame, *view) && view->getRootWidget()->isVisible()) {
            view->getRootWidget()->setVisible(false);
            hidden.push_back(view->getRootWidget());
        }
    }
    const engine::Image screen = game().director().captureFrame();
    for (const auto& popup : hidden) popup->setVisible(true);
    for (const std::string& fault : TextLook::poorlyReadLabels(*frame.getRootWidget(), screen, LEGIBLE_CONTRAST)) {
        ADD_FAILURE() << name << ": " << fault;
    }
}

namespace {

/// Whether a widget puts anything on the screen of its own: a face, a picture or a text.
bool drawsItself(const zel::Widget& widget) {
    if (!widget.getBackground().empty()) return true;
    if (const auto* picture = dynamic_cast<const zel::Picturebox*>(&widget)) return !picture->getPictureName().empty();
    if (const auto* label = dynamic_cast<const zel::Label*>(&widget)) return !label->getText().empty();
    return false;
}

/// The still, shown widgets under the root that draw over the area. What moves (a rising gain, a sliding panel) passes,
/// and so does what a scrolling list or other clipping widget keeps out of sight.
void collectOver(zel::Widget& widget, engine::Rect area, std::vector<std::string>& found) {
    if (!widget.isVisible() || widget.getNumberOfRunningActions() > 0) return;
    const engine::Rect rect = widget.getDerivedRect();
    if (drawsItself(widget) && rect.intersects(area)) {
        found.push_back(widget.getPath());
        return;
    }
    if (widget.isClippingEnabled()) {
        area = area.intersection(rect);
        if (area.isEmpty()) return;
    }
    for (const auto& child : std::vector(widget.getWidgets())) collectOver(*child, area, found);
}

}  // namespace

void GameTest::checkClearOfTheStick(const BaseView& frame, std::string_view name) {
    const auto joystick = game().ui().getOpenedUI("HudJoystickView");
    if (!joystick || !game().modules().hasModule("Hud") || !HudController::get().isInTraceSlot(name)) return;
    const auto base = joystick->getRootWidget()->getChild("bg");
    if (!base || !base->isVisible()) return;
    std::vector<std::string> over;
    collectOver(*frame.getRootWidget(), base->getDerivedRect(), over);
    for (const std::string& path : over) ADD_FAILURE() << name << ": " << path << " lies over the joystick";
}

namespace {

/// Whether a picture is the ground of the row that holds it, as large as the row: a bar may run over its edge.
bool isGroundOf(const engine::Rect& picture, const engine::Rect& row) {
    constexpr float SLACK = 2;
    return picture.width >= row.width - SLACK && picture.height >= row.height - SLACK;
}

/// Where a row's member draws what the player reads or presses: a label its text, a button or a picture all of itself.
std::optional<engine::Rect> markOf(zel::Widget& widget, const engine::Rect& row) {
    if (auto* label = dynamic_cast<zel::Label*>(&widget); label && !dynamic_cast<zel::Button*>(&widget)) {
        if (label->getText().empty()) return std::nullopt;
        return TextLook::drawnTextFrame(*label);
    }
    if (dynamic_cast<zel::Button*>(&widget)) return widget.getDerivedRect();
    const auto* picture = dynamic_cast<const zel::Picturebox*>(&widget);
    if (!picture || picture->getPictureName().empty()) return std::nullopt;
    const engine::Rect frame = widget.getDerivedRect();
    return isGroundOf(frame, row) ? std::nullopt : std::optional(frame);
}

/// The shown members of a row whose marks the area cuts, within what clipping lets be seen.
void collectMarksUnder(zel::Widget& widget, const engine::Rect& row, engine::Rect area,
                       std::vector<std::string>& found) {
    if (!widget.isVisible() || widget.getNumberOfRunningActions() > 0) return;
    if (const auto mark = markOf(widget, row); mark && mark->intersects(area)) {
        found.push_back(widget.getPath());
        return;
    }
    if (widget.isClippingEnabled()) {
        area = area.intersection(widget.getDerivedRect());
        if (area.isEmpty()) return;
    }
    for (const auto& child : std::vector(widget.getWidgets())) collectMarksUnder(*child, row, area, found);
}

void collectBarFaults(zel::Widget& widget, zel::Widget& window, std::vector<std::string>& found) {
    if (!widget.isVisible()) return;
    auto* list = dynamic_cast<zel::ScrollView*>(&widget);
    if (list && list->showsScrollBar()) {
        const engine::Rect view = list->getDerivedRect();
        const engine::Rect bar = list->getScrollBarFrame();
        const engine::Rect drawn(view.x + bar.x, view.y + bar.y, bar.width, bar.height);
        std::vector<std::string> under;
        // In the view it runs beside the rows, over no part of any.
        for (const auto& row : std::vector(list->getInnerContainer()->getWidgets())) {
            if (row->isVisible() && row->getDerivedRect().intersects(drawn.intersection(view))) {
                under.push_back(row->getPath());
            } else {
                collectMarksUnder(*row, row->getDerivedRect(), drawn.intersection(view), under);
            }
        }
        // Beside it, it runs over no text or button of the window.
        constexpr float ROUNDING = 0.5F;
        const bool isBeside = drawn.x < view.x - ROUNDING || drawn.right() > view.right() + ROUNDING ||
                              drawn.y < view.y - ROUNDING || drawn.top() > view.top() + ROUNDING;
        if (isBeside) collectMarksUnder(window, {}, drawn, under);
        for (const auto& path : under)
            found.push_back(fmt::format("the scroll bar of {} runs over {}", list->getPath(), path));
    }
    if (const auto sign = list ? list->getMoreBelowSignFrame() : std::nullopt) {
        // The sign at the foot that more lies below hides nothing there.
        const engine::Rect view = list->getDerivedRect();
        const engine::Rect drawn(view.x + sign->x, view.y + sign->y, sign->width, sign->height);
        // What is half as wide as the list or more is a row's panel or frame, which the sign may stand on.
        const engine::Rect panel(view.x, view.y, view.width / 2, 0);
        std::vector<std::string> under;
        for (const auto& row : std::vector(list->getInnerContainer()->getWidgets()))
            collectMarksUnder(*row, panel, drawn, under);
        for (const auto& path : under)
            found.push_back(fmt::format("the sign of more below {} hides {}", list->getPath(), path));
    }
    for (const auto& child : std::vector(widget.getWidgets())) collectBarFaults(*child, window, found);
}

/// Fails on a list's shown scroll bar that runs over one of its rows, or beside the list over a text or a button.
void checkScrollBarsClear(const BaseView& frame, std::string_view name) {
    std::vector<std::string> faults;
    collectBarFaults(*frame.getRootWidget(), *frame.getRootWidget(), faults);
    for (const std::string& fault : faults) ADD_FAILURE() << name << ": " << fault;
}

}  // namespace

Ptr<zel::Widget> GameTest::findWidget(std::string_view path) const {
    return WidgetSearch::findVisible(path);
}

zel::Widget& GameTest::visibleWidget(std::string_view path) const {
    const auto found = findWidget(path);
    if (!found) fail(fmt::format("no widget \"{}\" is visible", path));
    return *found;
}

std::string GameTest::textOf(std::string_view path) const {
    return WidgetSearch::textOf(visibleWidget(path));
}

engine::Rect GameTest::textFrameOf(std::string_view path) const {
    return TextLook::drawnTextFrame(*Ptr(&visibleWidget(path)).as<zel::Label>());
}

double GameTest::contrastOf(std::string_view path) {
    return TextLook::contrastOf(*Ptr(&visibleWidget(path)).as<zel::Label>(), game().director().captureFrame());
}

double GameTest::leastContrastOf(std::string_view path) {
    return TextLook::leastContrastOf(*Ptr(&visibleWidget(path)).as<zel::Label>(),
                                     [] { return game().director().captureFrame(); });
}

bool GameTest::showsText(std::string_view part) const {
    return WidgetSearch::showsText(part);
}

void GameTest::click(Ptr<zel::Widget> target) {
    const engine::Vec2 center = target->getScreenCenter();
    if (const auto obstacle = WidgetSearch::findObstacle(*target, center)) {
        fail(fmt::format("cannot click {}: {}", target->getPath(), *obstacle));
    }
    tap(center);
}

void GameTest::type(std::string_view path, std::string_view text) {
    click(path);
    engine::Input& input = game().director().input();
    if (!input.isTextInputActive()) fail(fmt::format("\"{}\" takes no text", path));
    input.keyChanged({.key = engine::Key{'a'}, .pressed = true, .control = true});
    input.keyChanged({.key = engine::Key{'a'}, .pressed = false, .control = true});
    if (text.empty()) return press(engine::Key::Backspace);
    input.textTyped(text);
    step();
}

void GameTest::tap(engine::Vec2 location) {
    game().director().input().touchBegan(engine::Touch::MOUSE_ID, location);
    game().director().input().touchEnded(engine::Touch::MOUSE_ID, location);
    step();
}

void GameTest::turnWheel(engine::Vec2 location, float notches) {
    game().director().input().wheelTurned({location, {0, -notches}});
    step();
}

void GameTest::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int MOVES = 8;
    engine::Input& input = game().director().input();
    input.touchBegan(engine::Touch::MOUSE_ID, from);
    for (int move = 1; move <= MOVES; ++move) {
        step();
        input.touchMoved(engine::Touch::MOUSE_ID, from + (to - from) * move / MOVES);
    }
    input.touchEnded(engine::Touch::MOUSE_ID, to);
    step();
}

void GameTest::press(engine::Key key) {
    game().director().input().keyChanged({.key = key, .pressed = true});
    game().director().input().keyChanged({.key = key, .pressed = false});
    step();
}

void GameTest::receive(int id, std::string_view body) {
    guarded([&] { game().network().dispatch(id, body); });
}

void GameTest::clearSent() {
    runScripts();
    transport.sent.clear();
    _scriptedCount = 0;
}

void GameTest::runScripts() {
    // What the client sends in answer to a script waits for the next frame.
    for (const std::size_t end = transport.sent.size(); _scriptedCount < std::min(end, transport.sent.size());) {
        const ZV::Frame request = transport.sent[_scriptedCount++];
        if (const auto script = findIn(_scripts, request.id)) (*script)(request.body);
    }
}
