#include "zelgame/mail/view/MailView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "core/utils/Utility.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/mail.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/MailEvents.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr std::int64_t SECONDS_A_DAY = 86'400;
constexpr std::int64_t SECONDS_AN_HOUR = 3'600;
constexpr std::int64_t SECONDS_A_MINUTE = 60;
const char* const SEND_TIME_PATTERN = "%Y年%m月%d日 %H:%M";
const char* const ELLIPSIS = "…";
/// How far an opened mail's title may shrink to stay on one line of its banner.
constexpr float MOST_TITLE_SHRINK = 0.85f;
constexpr int ATTACHMENTS_A_ROW = 5;
/// The attachments' cells and the gap between them, as the layout has them.
constexpr float ATTACHMENT_CELL = 84;
constexpr float ATTACHMENT_GAP = 8;

MailModel& mails() {
    return MailController::getModel();
}

/// A title wider than its row keeps as many of its first characters as fit before an ellipsis; the mail shows it whole.
/// The cut is found by halving, so that a title of any length (the server bounds none) is laid out a few times only.
void showTitle(Ptr<zel::Label> label, const std::string& title) {
    label->setText(title);
    const float room = label->getBox().maxWidth;
    const int characters = utility::GetStringWordNum(title).characters;
    if (label->getTextSize().width <= room || characters <= 1) return;
    const auto fits = [&](int shown) {
        label->setText(utility::GetMaxLenString(title, static_cast<std::size_t>(shown)) + ELLIPSIS);
        return label->getTextSize().width <= room;
    };
    // One character before the ellipsis at the least, as before.
    int fitting = 1, tooMany = characters;
    while (tooMany - fitting > 1) {
        const int middle = fitting + (tooMany - fitting) / 2;
        (fits(middle) ? fitting : tooMany) = middle;
    }
    fits(fitting);
}

/// The banner spans the page: a title a little too long for it shrinks; a longer one, at that smaller size, breaks into
/// lines of even length that the banner grows to hold, so that a title of two lines' length does not leave a third of
/// a few characters. `fontSize` is the banner's own size, which each mail starts from.
void showHeading(Ptr<zel::Label> label, const std::string& title, float fontSize) {
    label->setWrapEnabled(false);
    label->setBalanced(false);
    label->setFontSize(fontSize);
    label->setText(title);
    label->updateLayout();
    const float room = label->getContentArea().width;
    if (label->getTextSize().width * MOST_TITLE_SHRINK <= room) return;
    label->setFontSize(fontSize * MOST_TITLE_SHRINK);
    label->setWrapEnabled(true);
    label->setBalanced(true);
}

/// Days and hours while a day is left, else hours and minutes; never below 0.
std::string timeLeft(const MailVo& mail) {
    const std::int64_t left = std::max<std::int64_t>(0, mail.expiryTime() - GameData::get().getServerTime());
    if (left >= SECONDS_A_DAY)
        return lang(text::MailDaysLeft, left / SECONDS_A_DAY, left % SECONDS_A_DAY / SECONDS_AN_HOUR);
    return lang(text::MailHoursLeft, left / SECONDS_AN_HOUR, left % SECONDS_AN_HOUR / SECONDS_A_MINUTE);
}

}  // namespace

void MailView::bindAllEvents() {
    bindEvent(_ui.btnReceiveAll, &MailView::receiveAll);
    bindEvent(_ui.btnDeleteAll, &MailView::deleteAll);
    bindEvent(_ui.mailPanel.btnReceive, [this] { MailController::get().reqReceiveMail(_chosenId); });
    bindEvent(_ui.mailPanel.btnDelete, [this] { MailController::get().reqDelMail({_chosenId}); });
}

void MailView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MailListRefresh>(&MailView::refreshList);
    addGlobalEventHandler<Event::ReadMail>([this](const Event::ReadMail& event) { refreshRow(event.mailId); });
    addGlobalEventHandler<Event::ReceiveMail>([this](const Event::ReceiveMail& event) {
        refreshRow(event.mailId);
        if (_ui.mailPanel->isVisible() && event.mailId == _chosenId) showMail();
    });
    addGlobalEventHandler<Event::AutoNextMail>(&MailView::chooseFirst);
}

void MailView::active(int /*tabId*/) {
    _chosenId.clear();
    mails().mailListSort();
    showHint();
}

void MailView::refreshList() {
    const auto& list = mails().getMailList();
    const auto& view = _ui.lvMail;
    while (view->getItemCount() > std::ssize(list)) view->removeItem(view->getItemCount() - 1);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto widget = static_cast<int>(index) < view->getItemCount()
                                ? view->getItem(static_cast<int>(index))
                                : Ptr<zel::Widget>(view->addItem<layout::Mail::MailRow>());
        const layout::Mail::MailRow row{widget};
        fillRow(row, list[index]);
        bindEvent(row, [this, id = list[index].mailId] { choose(id); });
    }
    if (!mails().getMailVoById(_chosenId)) showHint();
}

void MailView::fillRow(const layout::Mail::MailRow& row, const MailVo& mail) {
    row->setName("mail" + mail.mailId);
    showTitle(row.title, mail.mailTitle);
    row.left->setText(timeLeft(mail));
    row.envelope->setState(mail.hasUnRead() ? 0 : 1);
    row.gift->setVisible(mail.hasAward());
    row.gift->setState(mail.hasGetedAward() ? 1 : 0);
    row.choice->setVisible(mail.mailId == _chosenId);
}

void MailView::refreshRow(const std::string& mailId) {
    const auto mail = mails().getMailVoById(mailId);
    if (!mail) return;
    for (const auto& item : _ui.lvMail->getItems()) {
        if (item->getName() == "mail" + mailId) fillRow(layout::Mail::MailRow{item}, *mail);
    }
}

void MailView::choose(const std::string& mailId) {
    const auto mail = mails().getMailVoById(mailId);
    if (!mail) return;
    _chosenId = mailId;
    for (const auto& item : _ui.lvMail->getItems())
        layout::Mail::MailRow{item}.choice->setVisible(item->getName() == "mail" + mailId);
    if (mail->hasUnRead()) MailController::get().reqReadMail(mailId);
    showMail();
}

void MailView::showMail() {
    const auto mail = mails().getMailVoById(_chosenId);
    if (!mail) return showHint();
    const auto& panel = _ui.mailPanel;
    _ui.hint->setVisible(false);
    panel->setVisible(true);
    if (_headingFontSize <= 0) _headingFontSize = panel.mailTitle->getFontSize();
    showHeading(panel.mailTitle, mail->mailTitle, _headingFontSize);
    panel.sendTime->setText(Time::formatDate(SEND_TIME_PATTERN, mail->sendTime));
    panel.bodyScroll.mailContent->setText("<text>" + mail->mailContent + "<br/><br/></text>");
    panel.attachCaption->setVisible(mail->hasAward());
    const auto& cells = panel.attachments;
    cells->setVisible(mail->hasAward());
    cells->setItemCount(countOf(mail->itemList));
    // A row of fewer cells stays centred under the caption.
    const int columns = std::clamp(countOf(mail->itemList), 1, ATTACHMENTS_A_ROW);
    cells->setColumns(columns);
    cells->editBox().width =
        static_cast<float>(columns) * ATTACHMENT_CELL + static_cast<float>(columns - 1) * ATTACHMENT_GAP;
    for (int at = 0; at < countOf(mail->itemList); ++at) {
        PropItem::createItem(cells->getItem(at), mail->itemList.at(static_cast<std::size_t>(at)))
            .setAwardGetState(mail->hasGetedAward());
    }
    panel.btnDelete->setVisible(!mail->hasUnclaimedAward());
    panel.btnReceive->setVisible(mail->hasUnclaimedAward());
}

void MailView::showHint() {
    _ui.mailPanel->setVisible(false);
    _ui.hint->setVisible(true);
    _ui.hint->setText(lang(mails().getMailList().empty() ? text::MailboxEmpty : text::ChooseAMail));
}

void MailView::receiveAll() {
    if (mails().getUnReceiveNum() <= 0) return TipController::get().showMsgOnNode(lang(text::NothingToReceive));
    MailController::get().reqReceiveMail("0");
}

void MailView::deleteAll() {
    const auto ids = mails().getDeletableIds();
    if (ids.empty()) return TipController::get().showMsgOnNode(lang(text::NothingToDelete));
    MailController::get().reqDelMail(ids);
}

void MailView::chooseFirst() {
    const auto& list = mails().getMailList();
    if (list.empty()) return showHint();
    choose(list.front().mailId);
}
