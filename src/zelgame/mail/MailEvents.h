// What the mailbox reports.
#pragma once

#include <string>

namespace Event {

/// The mails were listed or sorted anew.
struct MailListRefresh {};
struct ReadMail {
    std::string mailId{};
};
struct ReceiveMail {
    std::string mailId{};
};
/// A moment after a deletion: the mailbox shows its first mail.
struct AutoNextMail {};

}  // namespace Event
