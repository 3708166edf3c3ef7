#include "zelgame/tip/view/TipView.h"

#include "platform/base/NotYetBuilt.h"
#include "zelgame/tip/view/TipTexts.h"

namespace {

using NoticeLine = layout::HudTextNotice::TextNotice;

RisingLines::Filler plainLine(const std::string& text) {
    return [text](Ptr<zel::Widget> widget) { NoticeLine{widget}.normalNotice->setText(TipTexts::centred(text)); };
}

}  // namespace

void TipView::addWordTip(const std::string& text) {
    _lines.enqueue(plainLine(text));
}

void TipView::addWordAndPropTip(const std::string& text, std::optional<int>) {
    notYetBuilt();
    addWordTip(text);
}

void TipView::addWordAndCount(const std::string& text, std::optional<int> itemTid, std::optional<std::int64_t>) {
    addWordAndPropTip(text, itemTid);
}

void TipView::addWord(const std::string& text) {
    _lines.start(plainLine(text));
}
