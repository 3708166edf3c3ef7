// The constants of the mailbox.
#pragma once

namespace MailDefine {

enum class MailState { NOREAD = 0, READED = 1, GETED = 2 };

/// The most mails the mailbox keeps; the newest stay.
constexpr int MAX_MAIL_ITEM = 60;
/// How long a mail is kept, with and without attachments.
constexpr int DAYS_KEPT_WITH_ATTACHMENTS = 30;
constexpr int DAYS_KEPT_WITHOUT = 7;

}  // namespace MailDefine
