// One mail: its texts, when it was sent, whether it was read, and its attachments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/mail/model/constData/MailDefine.h"

class PropsVo;
struct MailRecord;

struct MailVo {
    std::string mailId{};
    std::string mailTitle{};
    std::string mailContent{};
    std::int64_t sendTime = 0;
    MailDefine::MailState state = MailDefine::MailState::NOREAD;
    /// Attachments without an item row are left out.
    std::vector<Shared<PropsVo>> itemList{};

    static MailVo parseServerData(const MailRecord& record);

    bool hasUnRead() const { return state == MailDefine::MailState::NOREAD; }
    bool hasAward() const { return !itemList.empty(); }
    bool hasGetedAward() const { return state == MailDefine::MailState::GETED; }
    bool hasUnclaimedAward() const { return hasAward() && !hasGetedAward(); }
    /// Read, with nothing left to take.
    bool isDeletable() const { return !hasUnRead() && !hasUnclaimedAward(); }
    /// The server time at which the mail is dropped.
    std::int64_t expiryTime() const;
};
