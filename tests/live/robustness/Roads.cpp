// What every road shares: taps that land only where a player's would, waits for what is awaited, the other players
// on line, and the reason a road stops.
#include "live/robustness/Roads.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "platform/net/codec/Codec.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/SysProtocol.h"
#include "support/WidgetSearch.h"

using namespace std::chrono_literals;

namespace {

/// What the player has just gained, shown over the windows until a tap.
constexpr std::string_view GAINS_CARD = "GetItemView";
/// The clear mask behind a panel that pops up over a window, such as the chooser of a voice channel.
constexpr std::string_view POP_PANEL_MASK = "/PropPanel";

Ptr<zel::Widget> findButtonReading(zel::Widget& widget, std::string_view text) {
    if (!widget.isVisible()) return nullptr;
    const auto withText = Ptr(&widget).as<zel::TextWidget>();
    if (withText && widget.isTouchEnabled() && withText->getText() == text) return &widget;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = findButtonReading(*child, text)) return found;
    }
    return nullptr;
}

/// The rows of the HUD's buttons that lead to the game's features: the top right's and the menu's.
constexpr std::array<std::string_view, 2> HUD_BUTTON_ROWS{"/hudtopright.ui/btns/", "/hudbottomright.ui/btns/"};
/// The buttons of the folder that a button of the top right has opened.
constexpr std::string_view FOLDER_BUTTONS = "/wtSonBtns/imgAllBtns/";
/// The tab column of a tabbed window, which every frame names alike.
constexpr std::string_view TAB_LIST = "/lvTabs/";

/// Whether the point lies on a link of a shown line.
bool isOnALink(zel::Widget& widget, engine::Vec2 point) {
    if (!widget.isVisible()) return false;
    const auto line = Ptr(&widget).as<zel::RichLabel>();
    if (line && line->linkAt(point)) return true;
    return std::ranges::any_of(widget.getWidgets(), [point](const auto child) { return isOnALink(*child, point); });
}

}  // namespace

void RoadTaker::SetUp() {
    serverWrote.connect({_hearing, [this](std::string_view bytes) { overhearRefusals(bytes); }});
    AgainstServer::SetUp();
}

void RoadTaker::overhearRefusals(std::string_view bytes) {
    _serverFrames.append(bytes);
    while (const auto frame = _serverFrames.next()) {
        SC_SYS_ERROR refusal;
        if (frame->id != SC_SYS_ERROR::ID || !ZV::decode(frame->body, refusal)) continue;
        _lastRefusal = fmt::format("request {}: \"{}\"", refusal.packet_id, langTab(refusal.text_id, refusal.args));
    }
    // A cut may leave half a frame behind: the next connection's frames are read afresh.
    if (_serverFrames.isBroken()) _serverFrames = {};
}

void RoadTaker::dragUp(std::string_view list) {
    dragAlong(list, 1);
}

void RoadTaker::dragDown(std::string_view list) {
    dragAlong(list, -1);
}

void RoadTaker::dragAlong(std::string_view list, float upwards) {
    constexpr float REACH = 0.4F;
    const auto widget = findWidget(list);
    if (!widget) return;
    const engine::Vec2 centre = widget->getScreenCenter();
    const float reach = widget->getHeight() * REACH * upwards;
    drag({centre.x, centre.y - reach}, {centre.x, centre.y + reach});
    advance(TAP_SETTLING);
}

bool RoadTaker::isReachable(zel::Widget& widget) {
    return !WidgetSearch::findObstacle(widget, widget.getScreenCenter());
}

Ptr<zel::Widget> RoadTaker::reachableClose() {
    std::vector<Ptr<zel::Widget>> touchable;
    collectTouchable(*zel::WidgetManager::get().getRootWidget(), touchable);
    // Most windows name it one way, the notices of the hall's activities another.
    const auto close = std::ranges::find_if(touchable, [](const auto widget) {
        return (widget->getName() == "btn_close" || widget->getName() == "btnClose") && isReachable(*widget);
    });
    return close == touchable.end() ? nullptr : *close;
}

void RoadTaker::collectTouchable(zel::Widget& widget, std::vector<Ptr<zel::Widget>>& found) {
    if (!widget.isVisible()) return;
    if (widget.isTouchEnabled() && !Ptr(&widget).as<zel::UI>()) found.emplace_back(&widget);
    for (const auto child : widget.getWidgets()) collectTouchable(*child, found);
}

std::vector<Ptr<zel::Widget>> RoadTaker::reachableButtons(std::string_view row) {
    std::vector<Ptr<zel::Widget>> touchable;
    collectTouchable(*zel::WidgetManager::get().getRootWidget(), touchable);
    std::erase_if(touchable, [row](const auto widget) {
        return widget->getPath().find(row) == std::string::npos || !isReachable(*widget);
    });
    return touchable;
}

bool RoadTaker::tapAHudButton(std::uint64_t draw) {
    beginRoad();
    // Every other time the menu's side, turned to first when the skills show; so too where the top right shows no
    // button, as in a dungeon.
    auto buttons = reachableButtons(HUD_BUTTON_ROWS.front());
    if (draw % 2 == 1 || buttons.empty()) {
        if (!isVisible("btnChar") && !tapIfReachable("btnSwitch")) return ended(false);
        buttons = reachableButtons(HUD_BUTTON_ROWS.back());
    }
    if (buttons.empty()) return ended(giveUp("no button of the HUD to tap"));
    click(buttons.at(draw / 2 % buttons.size()));
    advance(TAP_SETTLING);
    const std::uint64_t rest = draw / 2 / buttons.size();
    const auto folder = reachableButtons(FOLDER_BUTTONS);
    if (!folder.empty()) {
        click(folder.at(rest % folder.size()));
        advance(TAP_SETTLING);
    }
    // A tabbed window's pages lie a tap further in, where random taps seldom go.
    const auto tabs = reachableButtons(TAB_LIST);
    if (!tabs.empty()) {
        click(tabs.at(rest / std::max<std::size_t>(folder.size(), 1) % tabs.size()));
        advance(TAP_SETTLING);
    }
    return ended(true);
}

bool RoadTaker::closeWhatCameUp() {
    constexpr int MOST_TRIES = 5;
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        if (!game().ui().getHasUIOpening()) return true;
        // One on its way out has no close button left to tap.
        if (const auto close = reachableClose()) click(close);
        advance(TAP_SETTLING);
    }
    const auto shown = game().ui().getOpenedUIs();
    return !game().ui().getHasUIOpening() || giveUp(fmt::format("a window that came up stays, {} in front",
                                                                shown.empty() ? "" : shown.back()->getName()));
}

RawPlayer& RoadTaker::companion() {
    if (!_companion) _companion.emplace(server, "云游");
    return *_companion;
}

RawPlayer& RoadTaker::wayfarer() {
    if (!_wayfarer) _wayfarer.emplace(server, "游子");
    return *_wayfarer;
}

RawPlayer& RoadTaker::trader(std::size_t which) {
    auto& trader = _traders.at(which);
    if (!trader) {
        trader.emplace(server, TRADER_NAMES.at(which));
        trader->gm("level 60");  // the market opens at its level
    }
    return *trader;
}

bool RoadTaker::openTheChat() {
    // A tap on a line's link follows the link; anywhere else on the strip opens the chat: he taps beside the links.
    constexpr std::array ACROSS{0.9F, 0.7F, 0.5F, 0.3F, 0.1F};
    constexpr std::array DOWN{0.5F, 0.2F, 0.8F};
    const auto strip = findWidget(CHAT_STRIP);
    if (!strip) return giveUp("no chat strip to tap");
    const engine::Vec2 centre = strip->getScreenCenter();
    for (const float down : DOWN) {
        for (const float across : ACROSS) {
            const engine::Vec2 point{centre.x + (across - 0.5F) * strip->getWidth(),
                                     centre.y + (down - 0.5F) * strip->getHeight()};
            if (WidgetSearch::findObstacle(*strip, point) || isOnALink(*strip, point)) continue;
            tap(point);
            return opensSoon(CHAT_WINDOW);
        }
    }
    return giveUp("no place of the chat strip to tap");
}

bool RoadTaker::openTheChatOn(std::string_view page) {
    constexpr auto SLIDING_IN = 1s;
    // A chat window on its way out closes first.
    const auto isClosed = [] { return !game().ui().isOpened(CHAT_WINDOW); };
    if (!isClosed() && !isVisible(page)) comesSoon(isClosed);
    if (isClosed() && !openTheChat()) return false;
    advance(SLIDING_IN);
    return tapIfReachable(page);
}

bool RoadTaker::tapIfReachable(std::string_view path) {
    // A card of what he has gained closes at a tap anywhere, and he taps it away first.
    if (game().ui().isOpened(GAINS_CARD)) {
        const engine::Size screen = game().getWinSize();
        tap({screen.width / 2, screen.height / 2});
        comesSoon([] { return !game().ui().isOpened(GAINS_CARD); });
    }
    auto target = findWidget(path);
    if (!target) return giveUp(fmt::format("no {} to tap", path));
    auto over = WidgetSearch::findObstacle(*target, target->getScreenCenter());
    // A small panel that pops up over a window takes the first tap outside it, and closes; the next one reaches
    // what lies under its mask.
    if (over && over->ends_with(POP_PANEL_MASK)) {
        tap(target->getScreenCenter());
        advance(TAP_SETTLING);
        target = findWidget(path);
        if (!target) return giveUp(fmt::format("no {} to tap", path));
        over = WidgetSearch::findObstacle(*target, target->getScreenCenter());
    }
    if (over) return giveUp(fmt::format("{} under {}", path, *over));
    click(target);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::typeIfReachable(std::string_view path, std::string_view text) {
    const auto box = findWidget(path);
    if (!box) return giveUp(fmt::format("no {} to type in", path));
    if (const auto over = WidgetSearch::findObstacle(*box, box->getScreenCenter()))
        return giveUp(fmt::format("{} under {}", path, *over));
    type(path, text);
    return true;
}

bool RoadTaker::putTheChatAway() {
    return !game().ui().isOpened(CHAT_WINDOW) ||
           (tapIfReachable("btnShrink") && comesSoon([] { return !game().ui().isOpened(CHAT_WINDOW); }));
}

bool RoadTaker::tapHudButton(std::string_view button) {
    // The chat window slides away first; the menu's side turns; the trace panel, slid away, comes back at its arrow.
    if (button != CHAT_STRIP && !putTheChatAway()) return false;
    for (const char* turner : {"btnSwitch", "btnHide", "arrowbtn2"}) {
        if (isVisible(button)) break;
        tapIfReachable(turner);
    }
    return tapIfReachable(button);
}

bool RoadTaker::tapTabOf(std::string_view page) {
    const auto tab = frontTabOf(page);
    if (!tab || !tab->item || WidgetSearch::findObstacle(*tab->item, tab->item->getScreenCenter()))
        return giveUp(fmt::format("no tab of {} to tap", page));
    click(tab->item);
    return opensSoon(page);
}

bool RoadTaker::tapButtonReading(std::string_view text) {
    const auto button = findButtonReading(*zel::WidgetManager::get().getRootWidget(), text);
    if (!button || WidgetSearch::findObstacle(*button, button->getScreenCenter()))
        return giveUp(fmt::format("no button {} to tap", text));
    click(button);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::confirm() {
    return opensSoon("TipDialogView") && tapIfReachable("btn_sure");
}

bool RoadTaker::confirmIfAsked() {
    return !game().ui().isOpened("TipDialogView") || tapIfReachable("btn_sure");
}

bool RoadTaker::decline() {
    return opensSoon("TipDialogView") && tapIfReachable("btn_cancel");
}

bool RoadTaker::comesSoon(const std::function<bool()>& isDone, double seconds) {
    for (double waited = 0; waited < seconds; waited += FRAME) {
        if (isDone()) return true;
        step();
    }
    return isDone() || giveUp("what was awaited did not come");
}

bool RoadTaker::opensSoon(std::string_view window) {
    return comesSoon([window] { return game().ui().isOpened(window); }) ||
           giveUp(fmt::format("{} did not open", window));
}

void RoadTaker::beginRoad() {
    ++roadsTaken;
    if (_companion) _companion->forget();
    if (_wayfarer) _wayfarer->forget();
    for (auto& trader : _traders) {
        if (trader) trader->forget();
    }
    stoppedAt.clear();
    _lastRefusal.clear();
}

void RoadTaker::command(const std::string& line) {
    // Its windows (new skills, a companion given, a start notice) the taps then meet as they come.
    sendNetMsg(CS_GM_COMMAND{line});
    step();
}

bool RoadTaker::giveUp(std::string why) {
    stoppedAt = _lastRefusal.empty() ? std::move(why) : fmt::format("{}; the server refused {}", why, _lastRefusal);
    return false;
}

bool RoadTaker::ended(bool isEnded) {
    if (isEnded) ++roadsEnded;
    return isEnded;
}
