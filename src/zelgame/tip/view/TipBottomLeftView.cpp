#include "zelgame/tip/view/TipBottomLeftView.h"

#include "zelgame/tip/model/constData/TipDefine.h"

void TipBottomLeftView::addSpecialTip(std::int64_t value, TipDefine::BottomRightType kind) {
    _lines.enqueue([value, isExp = kind == TipDefine::BottomRightType::Exp](Ptr<zel::Widget> widget) {
        const auto label = widget.as<zel::BitmapLabel>();
        label->setFont(isExp ? "fonts/danmakugreen.fnt" : "fonts/danmakuyellow.fnt");
        // The fonts draw these two letters as the names of the gains.
        label->setText((isExp ? "e" : "m") + std::to_string(value));
    });
}
