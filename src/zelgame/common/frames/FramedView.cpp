#include "zelgame/common/frames/FramedView.h"

#include "platform/ui/Handle.h"
#include "platform/ui/Label.h"

FramedView::FramedView(const ViewContext& context, std::string_view layoutFile) : BaseView(context, layoutFile) {
    bindEvent(getCloseButton(), &FramedView::onCloseClicked);
}

Ptr<zel::Widget> FramedView::getFrameWidget(std::string_view name) const {
    return zel::needMember(getRootWidget(), name);
}

void FramedView::setTitle(const std::string& title) {
    const auto plate = getFrameWidget("dialogTitle").as<zel::Label>();
    plate->setText(title);
    // An empty plate would read as a title that failed to load; a blank title asks for none.
    plate->setVisible(title.find_first_not_of(' ') != std::string::npos);
}

void FramedView::hideOrShowCloseBtn(bool show) {
    getCloseButton()->setVisible(show);
}

void FramedView::onCloseClicked() {
    // A copy, since the action may replace itself.
    if (const auto action = _closeAction) return action();
    close();
}
