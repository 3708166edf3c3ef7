// The mailbox, kept with each character: a welcome at the first entry, mails that a game master sends, reading,
// taking the attachments into the bag, deleting, and dropping what has lapsed.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/MailProtocol.h"

namespace dev {

class Mail : public Topic {
public:
    explicit Mail(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;

    /// The attachments that carry these awards.
    static std::vector<MailAttachment> attachmentsOf(const std::vector<RewardRecord>& awards);
    /// Puts a mail into the box, and tells the player when he is here.
    void send(Character& character, const std::string& title, const std::string& text,
              std::vector<MailAttachment> attachments = {});
    /// As `send`, but into the unclaimed mail of the same title when there is one, one attachment a kind, so that
    /// what keeps coming (pickups into a full bag) fills one mail rather than the box.
    void join(Character& character, const std::string& title, const std::string& text,
              const std::vector<MailAttachment>& attachments);

private:
    void onList(Session& session, const CS_MAIL_LIST&);
    void onRead(Session& session, const CS_READ_MAIL& request);
    void onReceive(Session& session, const CS_RECEIVE_MAIL& request);
    void onDelete(Session& session, const CS_DEL_MAIL& request);
    void giveAttachments(Session& session, const std::vector<MailAttachment>& attachments, SC_RECEIVE_MAIL_SHOW& shown);
    void addGmCommands();
    /// Puts a mail into the box without telling anyone.
    void add(Character& character, const std::string& title, const std::string& text,
             std::vector<MailAttachment> attachments);

    std::vector<MailRecord>& mailsOf(Character& character) { return character.kept<SC_MAIL_LIST>().mails; }
    /// True when a mail went.
    bool dropLapsed(Character& character);
    void dropLapsed(Session& session);
    void sendList(Session& session);
    void sendCounts(Session& session);
};

}  // namespace dev
