#include "zelgame/sociality/view/MessageRows.h"

#include <algorithm>
#include <vector>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "fmt/format.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/chat_bubble.h"
#include "texts/common.h"
#include "texts/sociality.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int OWN_DEFAULT_BUBBLE = 1000;
constexpr int OTHER_DEFAULT_BUBBLE = 1001;

// What both pages add around a text and a voice bar, and for a bubble that is not the default.
constexpr float TEXT_HEIGHT_PADDING = 20;
constexpr float TEXT_WIDTH_PADDING = 40;
constexpr float VOICE_HEIGHT = 45;
constexpr float VOICE_HIDDEN_WIDTH_PADDING = 10;
constexpr float FANCY_BUBBLE_HEIGHT = 45;
constexpr float FANCY_BUBBLE_WIDTH = 15;
/// Wider than any bubble: a text is at most 280 wide.
constexpr float MEASURING_WIDTH = 400;
constexpr float SYSTEM_ROW_PADDING = 10;
constexpr double WAVE_BLINK_PERIOD = 1;

const char* const TIME_ROW_PATTERN = "%Y.%m.%d. %H:%M";
const char* const VOICE_ID = "voiceId";
const char* const VOICE_TIME = "voiceTime";

bool isMessageKind(RowKind kind) {
    return kind == RowKind::Other || kind == RowKind::Own || kind == RowKind::Mixed;
}

/// The picture state of a channel's mark.
int markOf(ChannelType channel) {
    return std::clamp(static_cast<int>(channel) - 1, 0, static_cast<int>(ChannelType::SYSTEM) - 1);
}

}  // namespace

MessageRows::MessageRows(layout::ChatRow pattern, BubbleSizes sizes, Hooks hooks)
    : _pattern(pattern), _sizes(sizes), _hooks(std::move(hooks)) {
    _pattern->setVisible(false);
}

layout::ChatRow MessageRows::takeRow(Ptr<zel::ListView> list, RowKind kind) {
    Ptr<zel::Widget> widget;
    if (list->getItemCount() >= MOST_ROWS) {
        widget = list->getItem(0);
        list->insertItem(widget, list->getItemCount() - 1);
        // A time or system line set the row's height; a player's line wraps its bubble instead.
        widget->useNaturalSize();
        widget->editBox().width = _pattern->getBox().width;
        // Nothing of the line it showed goes on: a voice that was playing there is shown still.
        showStopVoice(layout::ChatRow{widget}.templateChat.voiceModule.wtVoiceBar);
    } else {
        widget = list->addItem(_pattern->clone());
        const layout::ChatRow fresh{widget};
        // One head click for the life of the row, whatever line it shows later.
        fresh.templateChat.head.headBox.headIcon->subscribeEvent(zel::Clicked, {this, [this, widget] {
                                                                                    const auto record =
                                                                                        recordOf(widget);
                                                                                    if (record && _hooks.onHead)
                                                                                        _hooks.onHead(*record);
                                                                                }});
    }
    widget->setVisible(true);
    const layout::ChatRow row{widget};
    row->setState(static_cast<int>(kind));
    _kinds[widget.get()] = kind;
    return row;
}

void MessageRows::forget(Ptr<zel::ListView> list) {
    for (const auto& item : list->getItems()) {
        _records.erase(item.get());
        _kinds.erase(item.get());
    }
    list->clearItems();
}

MessageRows::KeptLines MessageRows::keptLinesOf(std::span<const std::int64_t> receiveTimes, std::int64_t lastTime) {
    const std::int64_t start = lastTime;
    // The last time row's time before each line, and whether the line opens with a time row of its own.
    std::vector<std::int64_t> timeBefore;
    std::vector<bool> isTimed;
    for (const std::int64_t time : receiveTimes) {
        timeBefore.push_back(lastTime);
        isTimed.push_back(time - lastTime >= TIME_ROW_GAP);
        if (isTimed.back()) lastTime = time;
    }
    int rows = 0;
    for (std::size_t line = receiveTimes.size(); line-- > 0;) {
        // When the line's row is the oldest that the list keeps, its time row is not kept: a last time row at the
        // line's own time leaves it out.
        if (++rows == MOST_ROWS) return {line, isTimed[line] ? receiveTimes[line] : timeBefore[line]};
        if (isTimed[line] && ++rows == MOST_ROWS) return {line, timeBefore[line]};
    }
    return {0, start};
}

void MessageRows::addTimeRowIfDue(Ptr<zel::ListView> list, std::int64_t receiveTime, std::int64_t& lastTime) {
    if (receiveTime - lastTime < TIME_ROW_GAP) return;
    lastTime = receiveTime;
    const auto row = takeRow(list, RowKind::Time);
    _records.erase(row.get());
    row.time->setText(Time::formatDate(TIME_ROW_PATTERN, receiveTime));
    row->setHeight(row.time->getTextSize().height + _sizes.timeRowPadding);
}

void MessageRows::addSystemRow(Ptr<zel::ListView> list, const ChatVo& record) {
    const auto row = takeRow(list, RowKind::System);
    _records[row.get()] = record;
    const auto& system = row.templateSystem;
    system.content->setText(record.content);
    bindLinks(system.content, row);
    system.chatMark->setState(markOf(record.channel == ChannelType::All ? record.oldChannel : record.channel));
    const float height = system.content->getTextSize().height + SYSTEM_ROW_PADDING;
    system->setHeight(height);
    row->setHeight(height);
    list->jumpToBottom();
}

void MessageRows::addMessageRow(Ptr<zel::ListView> list, const ChatVo& record, RowKind kind) {
    if (record.isSystem) return addSystemRow(list, record);
    const auto row = takeRow(list, kind);
    _records[row.get()] = record;
    fillHead(row, record, kind);
    row.templateChat.wordsModule.content->setText(record.content);
    row.templateChat.voiceModule.content->setText(record.content);
    setBubbleStyle(row, record, kind);
    layoutBubble(row, record, kind);
    list->jumpToBottom();
}

void MessageRows::fillHead(const layout::ChatRow& row, const ChatVo& record, RowKind kind) {
    const auto& chat = row.templateChat;
    const auto& head = chat.head;
    chat->setAlignment(kind == RowKind::Own ? zel::Anchor::Right : zel::Anchor::Left);
    // The head line spans the bubble's width: the player's own keeps to its right end, above the bubble's.
    head->editBox().justify = kind == RowKind::Own ? zel::Justify::End : zel::Justify::Start;
    head.headBox->setVisible(kind != RowKind::Mixed);
    // The player's own head stands at the right end, and its line reads from the name towards the left.
    head->moveChild(head.headBox, kind == RowKind::Own ? static_cast<int>(head->getWidgets().size()) - 1 : 0);
    head.chatMark->setVisible(kind == RowKind::Mixed);
    head.chatMark->setState(markOf(record.oldChannel));
    head.headBox.level->setText(record.senderLvl);
    UIUtil::setAvatar(head.headBox.headIcon, record.senderavatar);
    head.guildStatus->setText(kind != RowKind::Mixed && record.channel == ChannelType::GUILD
                                  ? GuildModel::getGuildJobStr(record.senderGuildJob)
                                  : std::string{});
    head.name->setText(record.senderName);
    const std::string badge = record.senderVip > 0 ? VipDefine::VipIcons(record.senderVip) : std::string{};
    head.vip->setVisible(!badge.empty());
    if (!badge.empty()) head.vip->setPictureName(badge);
    const std::string title = record.senderFameId > 0 ? UIUtil::getFameTitleIcon(record.senderFameId) : std::string{};
    head.imgFame->setVisible(!title.empty());
    if (!title.empty()) head.imgFame->setPictureName(title);
    chat.voiceModule.wtVoiceBar.voiceRedPot->setVisible(_sizes.isVoiceDotUnread ? record.hasNoRead
                                                                                : !record.isSelfSend());
}

int MessageRows::bubbleRowOf(const ChatVo& record, RowKind kind) {
    const int fallback = kind == RowKind::Own ? OWN_DEFAULT_BUBBLE : OTHER_DEFAULT_BUBBLE;
    if (record.bubbleId == 0 || !conf(table::chat_bubble).find(record.bubbleId)) return fallback;
    return record.bubbleId;
}

void MessageRows::setBubbleStyle(const layout::ChatRow& row, const ChatVo& record, RowKind kind) {
    const auto bubble = conf(table::chat_bubble).find(bubbleRowOf(record, kind));
    if (!bubble) return;
    // A chosen bubble faces its sender: as drawn on the player's own lines, mirrored on every other.
    const bool isMirrored = bubbleRowOf(record, kind) == record.bubbleId && kind != RowKind::Own;
    const std::string picture = fmt::format("chatbubble_{}.png", bubble->resources);
    const auto color = Color::parseStr(bubble->color);
    for (const auto& [background, text] :
         {std::pair{row.templateChat.wordsModule.chatBg, row.templateChat.wordsModule.content},
          std::pair{row.templateChat.voiceModule.chatBg, row.templateChat.voiceModule.content}}) {
        background->setPictureName(picture);
        background->setFlippedX(isMirrored);
        text->setTextColor(color);
    }
}

void MessageRows::layoutBubble(const layout::ChatRow& row, const ChatVo& record, RowKind kind) {
    const auto& words = row.templateChat.wordsModule;
    const auto& voice = row.templateChat.voiceModule;
    const bool isVoice = record.isVoice();
    const bool isOther = kind != RowKind::Own;
    words->setVisible(!isVoice);
    voice->setVisible(isVoice);
    // The texts are measured in bubbles wider than they may grow, so that they wrap at their own widest only.
    for (const auto& module : {Ptr<zel::Widget>(words), Ptr<zel::Widget>(voice)}) {
        module->setSize({MEASURING_WIDTH, module->getSize().height});
    }
    const float barWidth = voice.wtVoiceBar->getSize().width;

    float width = 0;
    float height = 0;
    if (!isVoice) {
        const auto text = words.content->getTextSize();
        width = text.width + TEXT_WIDTH_PADDING;
        height = text.height + TEXT_HEIGHT_PADDING;
        bindLinks(words.content, row);
    } else {
        const bool isTranslated = SettingController::getModel().getAutoTranslate();
        if (!isTranslated) voice.content->setText("");
        // An empty line would still take a line's height under the bar.
        voice.content->setVisible(isTranslated);
        const auto text = voice.content->getTextSize();
        const float wider = std::max(text.width, barWidth);
        if (isTranslated) {
            width =
                wider + _sizes.voiceShownWidth + (isOther ? _sizes.voiceShownOtherWidth : _sizes.voiceShownOwnWidth);
            height = text.height + VOICE_HEIGHT + (isOther ? _sizes.voiceShownOtherHeight : 0);
        } else {
            width = wider + VOICE_HIDDEN_WIDTH_PADDING + (isOther ? _sizes.voiceHiddenOtherWidth : 0);
            height = VOICE_HEIGHT;
        }
        voice.wtVoiceBar.chatvoicetime->setText(lang(text::SecondsN, record.voiceTime));
        voice.wtVoiceBar->setParam(VOICE_ID, record.voiceId);
        voice.wtVoiceBar->setIntParam(VOICE_TIME, record.voiceTime);
        voice.wtVoiceBar->clearEvents();
        voice.wtVoiceBar->subscribeEvent(zel::Clicked,
                                         {this, [this, bar = voice.wtVoiceBar, widget = Ptr<zel::Widget>(row)] {
                                              const auto recorded = recordOf(widget);
                                              if (recorded && _hooks.onVoice) _hooks.onVoice(bar, *recorded);
                                          }});
        bindLinks(voice.content, row);
    }
    // A chosen bubble's border takes room; an id without a row is drawn as the default bubble.
    if (bubbleRowOf(record, kind) == record.bubbleId) {
        height += FANCY_BUBBLE_HEIGHT;
        width += FANCY_BUBBLE_WIDTH;
    }
    // The panel and the row wrap the head and the bubble.
    for (const auto& module : {Ptr<zel::Widget>(words), Ptr<zel::Widget>(voice)}) module->setSize({width, height});
}

void MessageRows::bindLinks(Ptr<zel::Widget> text, Ptr<zel::Widget> row) {
    text->clearEvents();
    text->subscribeEvent(zel::ElementClicked, {this, [this, row](const zel::ElementEvent& link) {
                                                   ChatUtil::linkClickHandler(link, false, [this, row] {
                                                       if (const auto record = recordOf(row)) relayout(row, *record);
                                                   });
                                               }});
}

void MessageRows::relayout(Ptr<zel::Widget> row, const ChatVo& record) {
    const auto kind = findIn(_kinds, row.get());
    // A system row has no bubble to lay out again.
    if (!kind || !isMessageKind(*kind)) return;
    layoutBubble(layout::ChatRow{row}, record, *kind);
}

void MessageRows::showPlayVoice(Ptr<zel::Widget> bar) {
    const layout::ChatRow::TemplateChat::VoiceModule::WtVoiceBar voiceBar{bar};
    voiceBar.voiceRedPot->setVisible(false);
    voiceBar.chatvoicetime->setText(lang(text::VoicePlaying));
    voiceBar.chatvoicewave->stopAllActions();
    voiceBar.chatvoicewave->runAction(engine::action::repeatForever(UIUtil::getBlinkAction(WAVE_BLINK_PERIOD)));
}

void MessageRows::showStopVoice(Ptr<zel::Widget> bar) {
    const layout::ChatRow::TemplateChat::VoiceModule::WtVoiceBar voiceBar{bar};
    voiceBar.chatvoicewave->stopAllActions();
    voiceBar.chatvoicewave->setVisible(true);
    voiceBar.chatvoicewave->setAlpha(1);
    voiceBar.chatvoicetime->setText(lang(text::SecondsN, parseInteger(voiceBar->getParam(VOICE_TIME)).value_or(0)));
}

Ptr<zel::Widget> MessageRows::findVoiceBar(Ptr<zel::ListView> list, const std::string& voiceId, RowKind kind) const {
    for (const auto& item : list->getItems()) {
        const auto itemKind = findIn(_kinds, item.get());
        if (!itemKind || *itemKind != kind) continue;
        const layout::ChatRow row{item};
        if (row.templateChat.voiceModule.wtVoiceBar->getParam(VOICE_ID) == voiceId)
            return row.templateChat.voiceModule.wtVoiceBar;
    }
    return nullptr;
}

Ptr<const ChatVo> MessageRows::recordOf(Ptr<const zel::Widget> row) const {
    return findIn(_records, row.get());
}
