// The mailbox page of the friends window: the mails with their marks and time left, and the chosen mail with its
// text and attachments.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Mail.h"

struct MailVo;

class MailView : public View<layout::Mail> {
public:
    using View::View;

    void active(int tabId = 0);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshList();
    void fillRow(const layout::Mail::MailRow& row, const MailVo& mail);
    void choose(const std::string& mailId);
    void showMail();
    void showHint();
    void refreshRow(const std::string& mailId);
    void receiveAll();
    void deleteAll();
    void chooseFirst();

    std::string _chosenId;
    /// The opened mail's banner as the layout sets it; a long title is shown smaller.
    float _headingFontSize = 0;
};
