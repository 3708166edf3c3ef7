// The mailbox as the server reports it, in display order, with the counts behind its red dots.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/mail/model/vo/MailVo.h"

struct MailRecord;

class MailModel : public BaseModel {
public:
    const std::vector<MailVo>& getMailList() const { return _mailList; }
    Ptr<MailVo> getMailVoById(const std::string& mailId);
    int getUnReadNum() const { return _unReadNum; }
    int getUnReceiveNum() const { return _unReceiveNum; }

    /// Keeps the last mails of the list, at most as many as the box holds.
    void setMailList(const std::vector<MailRecord>& records);
    /// Unread first, then those with attachments to take, then the rest; the newest first in each.
    void mailListSort();
    /// A count falls only when the mail's state changes, and never below 0.
    void readMail(const std::string& mailId);
    void receiveMail(const std::string& mailId);
    void deleteMails(const std::vector<std::string>& mailIds);
    void setCounts(int unread, int unreceived);
    /// What "delete all" takes: the read mails with nothing left to take.
    std::vector<std::string> getDeletableIds() const;

    void reset();

private:
    std::vector<MailVo> _mailList;
    int _unReadNum = 0;
    int _unReceiveNum = 0;
};
