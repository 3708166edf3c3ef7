// The controller of the mailbox.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"

class MailModel;
struct SC_DEL_MAIL;
struct SC_MAIL_LIST;
struct SC_MAIL_NUM;
struct SC_READ_MAIL;
struct SC_RECEIVE_MAIL;
struct SC_RECEIVE_MAIL_SHOW;

class MailController : public Controller<MailController, MailModel> {
public:
    // The list is asked for at game start; opening the mailbox page only sorts what the model
    // holds.
    void gameStartCallback() override { reqMailList(); }
    void backLogin() override;

    void reqMailList();
    void reqReadMail(const std::string& mailId);
    /// "0" takes the attachments of every mail.
    void reqReceiveMail(const std::string& mailId);
    // The mails stay listed until onSCDelMail brings their ids back.
    void reqDelMail(const std::vector<std::string>& mailIds);

    void onSCMailList(const SC_MAIL_LIST& packet);
    void onSCReadMail(const SC_READ_MAIL& packet);
    void onSCReceiveMail(const SC_RECEIVE_MAIL& packet);
    // Shows the items gained and leaves the model alone.
    void onSCReceiveMailShow(const SC_RECEIVE_MAIL_SHOW& packet);
    void onSCDelMail(const SC_DEL_MAIL& packet);
    // Replaces both counts, whatever the list holds.
    void onSCMailNum(const SC_MAIL_NUM& packet);
};
