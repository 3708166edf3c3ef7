#include "devserver/topics/mail/Mail.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Gm.h"

namespace dev {
namespace {

enum State { UNREAD = 0, READ = 1, TAKEN = 2 };

constexpr std::int64_t SECONDS_A_DAY = 86'400;
constexpr int DAYS_WITH_ATTACHMENTS = 30;
constexpr int DAYS_WITHOUT = 7;
constexpr int BAG_FULL_TEXT = 8;
constexpr char EVERY_MAIL[] = "0";

bool hasUnclaimed(const MailRecord& mail) {
    return !mail.attach_list.empty() && mail.state != TAKEN;
}

std::int64_t expiryOf(const MailRecord& mail) {
    return mail.send_time + (mail.attach_list.empty() ? DAYS_WITHOUT : DAYS_WITH_ATTACHMENTS) * SECONDS_A_DAY;
}

std::vector<MailAttachment> welcomeGifts() {
    return {
        {.tid = 10012, .num = 50'000}, {.tid = 5050001, .num = 5, .bind = 1}, {.tid = 2010001, .num = 2, .bind = 1}};
}

// Whether the bag has a free slot for each of the mail's attachments that needs one: its money and experience need
// none, nor what the stacks held take whole. What then finds no room goes by a mail of its own.
bool fitsInBag(Character& character, const MailRecord& mail) {
    int needed = 0;
    for (const MailAttachment& attachment : mail.attach_list) {
        const RewardRecord reward{
            .tid = attachment.tid, .num = attachment.num, .bind = attachment.bind, .deadline = attachment.deadline};
        const bool isPlain = attachment.attr_list.empty() || Bag::isCurrency(attachment.tid);
        needed += isPlain && Bag::slotsNeededFor(character, {reward}) == 0 ? 0 : 1;
    }
    return needed <= Bag::CAPACITY - static_cast<int>(Bag::items(character).size());
}

}  // namespace

Mail::Mail(Server& server) : Topic(server) {
    server.on(this, &Mail::onList);
    server.on(this, &Mail::onRead);
    server.on(this, &Mail::onReceive);
    server.on(this, &Mail::onDelete);
    addGmCommands();
}

void Mail::onCreate(Character& character) {
    add(character, "欢迎来到Velmira", "亲爱的侠士，欢迎踏上旅途！这是一份见面礼，请查收附件。", welcomeGifts());
    add(character, "新手指引", "遇到困难时，可以点击左侧的任务追踪，跟随指引前进。", {});
}

void Mail::add(Character& character, const std::string& title, const std::string& text,
               std::vector<MailAttachment> attachments) {
    mailsOf(character).push_back({.id = std::to_string(++character.number("lastMail")),
                                  .title = title,
                                  .content = text,
                                  .send_time = _server.wholeNow(),
                                  .attach_list = std::move(attachments)});
}

std::vector<MailAttachment> Mail::attachmentsOf(const std::vector<RewardRecord>& awards) {
    std::vector<MailAttachment> attachments;
    for (const RewardRecord& award : awards)
        attachments.push_back({.tid = award.tid, .num = award.num, .bind = award.bind, .deadline = award.deadline});
    return attachments;
}

void Mail::send(Character& character, const std::string& title, const std::string& text,
                std::vector<MailAttachment> attachments) {
    add(character, title, text, std::move(attachments));
    if (const auto session = _server.playerOf(character.id())) sendList(*session);
}

void Mail::join(Character& character, const std::string& title, const std::string& text,
                const std::vector<MailAttachment>& attachments) {
    auto& mails = mailsOf(character);
    const auto open =
        std::ranges::find_if(mails, [&](const MailRecord& mail) { return mail.title == title && hasUnclaimed(mail); });
    if (open == mails.end()) return send(character, title, text, attachments);
    for (const MailAttachment& attachment : attachments) {
        const auto same = std::ranges::find_if(open->attach_list, [&](const MailAttachment& held) {
            return held.tid == attachment.tid && held.bind == attachment.bind && held.deadline == attachment.deadline &&
                   held.attr_list.empty() && attachment.attr_list.empty();
        });
        if (same == open->attach_list.end())
            open->attach_list.push_back(attachment);
        else
            same->num += attachment.num;
    }
    open->state = UNREAD;
    open->send_time = _server.wholeNow();
    if (const auto session = _server.playerOf(character.id())) sendList(*session);
}

bool Mail::dropLapsed(Character& character) {
    const std::int64_t now = _server.wholeNow();
    return std::erase_if(mailsOf(character), [now](const MailRecord& mail) { return expiryOf(mail) <= now; }) > 0;
}

void Mail::dropLapsed(Session& session) {
    // A mail past its days is gone, with what it held, whether or not the client has seen the list since.
    if (dropLapsed(*session.character)) sendList(session);
}

void Mail::onEntry(Session& session) {
    sendList(session);
}

void Mail::sendList(Session& session) {
    dropLapsed(*session.character);
    session.send(session.character->kept<SC_MAIL_LIST>());
    sendCounts(session);
}

void Mail::sendCounts(Session& session) {
    const auto& mails = mailsOf(*session.character);
    session.send(SC_MAIL_NUM{.unread = static_cast<int>(std::ranges::count(mails, UNREAD, &MailRecord::state)),
                             .unreceived = static_cast<int>(std::ranges::count_if(mails, hasUnclaimed))});
}

void Mail::onList(Session& session, const CS_MAIL_LIST&) {
    sendList(session);
}

void Mail::onRead(Session& session, const CS_READ_MAIL& request) {
    dropLapsed(session);
    auto& mails = mailsOf(*session.character);
    const auto mail = std::ranges::find(mails, request.mail_id, &MailRecord::id);
    if (mail == mails.end() || mail->state != UNREAD) return;
    mail->state = READ;
    session.send(SC_READ_MAIL{.mail_id = mail->id});
    sendCounts(session);
}

// A mail is marked taken before its attachments are given: what the bag has no room for goes by a new mail, which
// must neither join this one nor move the box under the loop. Taking every mail takes each that fits and tells
// once that the bag held no room for the rest.
void Mail::onReceive(Session& session, const CS_RECEIVE_MAIL& request) {
    dropLapsed(session);
    SC_RECEIVE_MAIL_SHOW shown;
    bool isAnyLeft = false;
    const std::size_t held = mailsOf(*session.character).size();
    for (std::size_t at = 0; at < held; ++at) {
        MailRecord& mail = mailsOf(*session.character).at(at);
        if ((request.mail_id != EVERY_MAIL && mail.id != request.mail_id) || !hasUnclaimed(mail)) continue;
        if (!fitsInBag(*session.character, mail)) {
            isAnyLeft = true;
            continue;
        }
        mail.state = TAKEN;
        const std::string id = mail.id;
        const std::vector<MailAttachment> attachments = mail.attach_list;
        giveAttachments(session, attachments, shown);
        session.send(SC_RECEIVE_MAIL{.mail_id = id});
    }
    if (!shown.items.empty()) session.send(shown);
    if (isAnyLeft) session.refuse(CS_RECEIVE_MAIL::ID, BAG_FULL_TEXT);
    sendCounts(session);
}

void Mail::giveAttachments(Session& session, const std::vector<MailAttachment>& attachments,
                           SC_RECEIVE_MAIL_SHOW& shown) {
    Bag& bag = _server.topic<Bag>();
    std::vector<RewardRecord> rewards;
    for (const auto& attachment : attachments) {
        const RewardRecord reward{
            .tid = attachment.tid, .num = attachment.num, .bind = attachment.bind, .deadline = attachment.deadline};
        // A piece made before keeps the attributes it was made with.
        if (attachment.attr_list.empty()) {
            rewards.push_back(reward);
        } else {
            bag.giveMade(session, reward, attachment.attr_list, BagDefine::SourceType::GM);
        }
        // What several mails give of one kind is shown once, with its sum.
        const auto same = std::ranges::find_if(shown.items, [&](const RewardRecord& seen) {
            return attachment.attr_list.empty() && seen.tid == reward.tid && seen.bind == reward.bind &&
                   seen.deadline == reward.deadline;
        });
        if (same == shown.items.end()) {
            shown.items.push_back(reward);
        } else {
            same->num += reward.num;
        }
    }
    bag.give(session, rewards, BagDefine::SourceType::GM);
}

void Mail::onDelete(Session& session, const CS_DEL_MAIL& request) {
    SC_DEL_MAIL deleted;
    std::erase_if(mailsOf(*session.character), [&](const MailRecord& mail) {
        const bool isAsked = std::ranges::find(request.mail_ids, mail.id) != request.mail_ids.end();
        const bool isDeletable = mail.state != UNREAD && !hasUnclaimed(mail);
        if (isAsked && isDeletable) deleted.mail_ids.push_back(mail.id);
        return isAsked && isDeletable;
    });
    if (!deleted.mail_ids.empty()) session.send(deleted);
    sendCounts(session);
}

void Mail::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("邮件", "发送邮件（数量、有无附件）", "mail 1 1", [this](Session& session, const Gm::Arguments& arguments) {
        const int count = std::clamp(arguments.get(0, 1), 1, 100);
        const bool withItems = arguments.get(1, 1) != 0;
        for (int number = 1; number <= count; ++number) {
            add(*session.character, fmt::format("测试邮件{}", number), "这是一封测试邮件。",
                withItems ? std::vector<MailAttachment>{{.tid = 10012, .num = 1000 * number}}
                          : std::vector<MailAttachment>{});
        }
        sendList(session);
    });
}

}  // namespace dev
