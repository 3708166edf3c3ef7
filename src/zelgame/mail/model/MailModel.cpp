/*
 * Holds the mails in display order beside two counts that come from the server and are only
 * lowered between its reports. Changes are made first and announced by an event afterwards, so a
 * listener that asks the model finds the new state.
 */
#include "zelgame/mail/model/MailModel.h"

#include <algorithm>
#include <tuple>

#include "protocol/MailProtocol.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/mail/MailEvents.h"

namespace {

/// Smaller comes first.
auto displayOrder(const MailVo& mail) {
    // An unread mail belongs to group 0 even with attachments. Times 100 and 200 become -100 and
    // -200, so the later one sorts first.
    const int group = mail.hasUnRead() ? 0 : mail.hasUnclaimedAward() ? 1 : 2;
    return std::tuple(group, -mail.sendTime);
}

}  // namespace

// Points into the vector, so don't keep it past a new list, a sort or a deletion; null for an
// unknown id.
Ptr<MailVo> MailModel::getMailVoById(const std::string& mailId) {
    const auto found = std::ranges::find(_mailList, mailId, &MailVo::mailId);
    return found == _mailList.end() ? nullptr : &*found;
}

void MailModel::setMailList(const std::vector<MailRecord>& records) {
    _mailList.clear();
    // Of 70 records, walking from the back takes 60 and leaves out the first 10.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (std::ssize(_mailList) >= MailDefine::MAX_MAIL_ITEM) break;
        _mailList.push_back(MailVo::parseServerData(*record));
    }
    mailListSort();
}

void MailModel::mailListSort() {
    std::ranges::stable_sort(_mailList, {}, displayOrder);
    fireGlobalEvent(Event::MailListRefresh{});
}

void MailModel::readMail(const std::string& mailId) {
    const auto mail = getMailVoById(mailId);
    if (!mail || !mail->hasUnRead()) return;
    mail->state = MailDefine::MailState::READED;
    _unReadNum = std::max(0, _unReadNum - 1);
    fireGlobalEvent(Event::ReadMail{mailId});
}

void MailModel::receiveMail(const std::string& mailId) {
    const auto mail = getMailVoById(mailId);
    if (!mail || mail->hasGetedAward()) return;
    // Asked before the state becomes GETED, after which it would be false and the count would not
    // fall.
    const bool hadUnclaimed = mail->hasUnclaimedAward();
    mail->state = MailDefine::MailState::GETED;
    if (hadUnclaimed) _unReceiveNum = std::max(0, _unReceiveNum - 1);
    fireGlobalEvent(Event::ReceiveMail{mailId});
}

void MailModel::deleteMails(const std::vector<std::string>& mailIds) {
    std::erase_if(_mailList,
                  [&](const MailVo& mail) { return std::ranges::find(mailIds, mail.mailId) != mailIds.end(); });
    mailListSort();
}

void MailModel::setCounts(int unread, int unreceived) {
    _unReadNum = std::max(0, unread);
    _unReceiveNum = std::max(0, unreceived);
    fireGlobalEvent(Event::FriendFlagValueChange{});
}

std::vector<std::string> MailModel::getDeletableIds() const {
    std::vector<std::string> ids;
    for (const MailVo& mail : _mailList) {
        if (mail.isDeletable()) ids.push_back(mail.mailId);
    }
    return ids;
}

void MailModel::reset() {
    _mailList.clear();
    _unReadNum = 0;
    _unReceiveNum = 0;
}
