#include "zelgame/tip/topics/TipMessages.h"

#include "zelgame/tip/view/TipOpening.h"
#include "zelgame/tip/view/TipView.h"

void TipMessages::showMsgOnNode(const std::string& text) {
    showMsgAndPropTip(text, std::nullopt);
}

void TipMessages::showMsgAndPropTip(const std::string& text, std::optional<int> itemTid) {
    if (!game().ui().isOpened("LoadingView")) openUnlessOpen<TipView>()->addWordAndPropTip(text, itemTid);
}

void TipMessages::showGetMsgByCount(const std::string& text, std::optional<int> itemTid,
                                    std::optional<std::int64_t> count) {
    openUnlessOpen<TipView>()->addWordAndCount(text, itemTid, count);
}

void TipMessages::showRickLabel(const std::string& text) {
    openUnlessOpen<TipView>()->addWord(text);
}
