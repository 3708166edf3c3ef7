/*
 * Turns a server record into the mail the mailbox keeps and works out when that mail expires.
 * Attachments are checked against the item table on the way in, so the rest of the mailbox can
 * rely on each kept item having had a row.
 */
#include "zelgame/mail/model/vo/MailVo.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "protocol/MailProtocol.h"
#include "schema/item_data.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

constexpr std::int64_t SECONDS_A_DAY = 86'400;

// A number other than READED's or GETED's counts as unread.
MailDefine::MailState stateOf(int state) {
    if (state == static_cast<int>(MailDefine::MailState::READED)) return MailDefine::MailState::READED;
    if (state == static_cast<int>(MailDefine::MailState::GETED)) return MailDefine::MailState::GETED;
    return MailDefine::MailState::NOREAD;
}

}  // namespace

MailVo MailVo::parseServerData(const MailRecord& record) {
    MailVo mail{.mailId = record.id,
                .mailTitle = record.title,
                .mailContent = record.content,
                .sendTime = record.send_time,
                .state = stateOf(record.state)};
    for (const auto& attachment : record.attach_list) {
        // Checked before the item is created; one missing row costs only that attachment, not the
        // mail.
        if (!conf(table::item_data).find(attachment.tid)) {
            log_warn("mail {} holds item {}, which has no row", record.id, attachment.tid);
            continue;
        }
        mail.itemList.push_back(PropsController::createPropsVo({.itemTid = attachment.tid,
                                                                .cnt = attachment.num,
                                                                .isBind = attachment.bind,
                                                                .expTime = attachment.deadline},
                                                               attachment.attr_list));
    }
    return mail;
}

std::int64_t MailVo::expiryTime() const {
    // Adds 30 * 86,400 = 2,592,000 seconds with attachments, else 604,800. Taking the attachments
    // leaves itemList filled, so it does not shorten the time.
    return sendTime +
           (hasAward() ? MailDefine::DAYS_KEPT_WITH_ATTACHMENTS : MailDefine::DAYS_KEPT_WITHOUT) * SECONDS_A_DAY;
}
