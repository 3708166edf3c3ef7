/*
 * Turns messages into fillers, functions that dress a line's widget once RisingLines hands them
 * one. Messages with an item or a count fall back to simpler forms when those are missing. Queued
 * lines carry the caller's text as their key, by which withdrawWord finds them, while addWord
 * starts its line directly and gives no key.
 */
#include "zelgame/tip/view/TipView.h"

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/view/RisingLines.h"
#include "zelgame/tip/view/TipTexts.h"

namespace {

using NoticeLine = layout::HudTextNotice::TextNotice;

constexpr std::string_view LOADING_VIEW = "LoadingView";

// The filler holds its own copy of the text, so it does not depend on the caller's string still
// being there when it runs.
RisingLines::Filler plainLine(const std::string& text) {
    return [text](Ptr<zel::Widget> widget) { NoticeLine{widget}.normalNotice->setText(TipTexts::centred(text)); };
}

// Swaps the plain label for the rich one; the item's icon is left to the caller.
NoticeLine makeItemLine(Ptr<zel::Widget> widget, const std::string& text) {
    const NoticeLine line{widget};
    line.normalNotice->setVisible(false);
    line.RichLabel_getItem->setVisible(true);
    line.RichLabel_getItem->setText(TipTexts::centred(text));
    return line;
}

}  // namespace

void TipView::addAllGlobalEventHandler() {
    // This overlay lies over the loading screen; what waits or rises when that screen comes would rise over it.
    addGlobalEventHandler<Event::UIOpen>([this](const Event::UIOpen& event) {
        if (event.view && event.view->getName() == LOADING_VIEW) _lines.clear();
    });
}

std::string TipView::colouredItemName(const std::string& name, int quality) {
    return fmt::format("{}{}</font>", PropsDefine::RichFontColor(quality), name);
}

void TipView::addWordTip(const std::string& text) {
    _lines.enqueue(plainLine(text), text);
}

void TipView::addWordAndPropTip(const std::string& text, std::optional<int> itemTid) {
    if (!itemTid) return addWordTip(text);
    _lines.enqueue(
        [text, tid = *itemTid](Ptr<zel::Widget> widget) {
            const NoticeLine line = makeItemLine(widget, text);
            line.itemIcon->setVisible(true);
            PropItem::createItem(line.itemIcon, PropsController::get().createPropsVo({.itemTid = tid}),
                                 {.notTips = true});
        },
        text);
}

void TipView::addWordAndCount(const std::string& text, std::optional<int> itemTid, std::optional<std::int64_t> count) {
    // With either value missing the count is dropped; addWordAndPropTip then drops the icon too if
    // there is no item.
    if (!itemTid || !count) return addWordAndPropTip(text, itemTid);
    const auto item = confById(table::item_data, *itemTid);
    const std::string markup = fmt::format("{}{}*{}", text, colouredItemName(item->name, item->defaultcolor), *count);
    // Keyed by the bare text, not by the markup, so withdrawWord needs neither the item's name nor
    // the count.
    _lines.enqueue([markup](Ptr<zel::Widget> widget) { makeItemLine(widget, markup); }, text);
}

void TipView::addWord(const std::string& text) {
    _lines.start(plainLine(text));
}
