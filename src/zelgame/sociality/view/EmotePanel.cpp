/*
 * Fills one grid with emotes and another with chat bubbles, switches between them by tabs, and
 * passes on what is picked: an emote's code to the owner's callback, a bubble to
 * SocialityController. The cells are made at the first active() and kept, so later openings only
 * mark them anew. active() has to run at every opening, since it takes back the slide and the flag
 * that shrinkBody() leaves. The cells carry config row ids, while the model knows the default
 * bubble as 0; bubbleOfCell() turns the one into the other.
 */
#include "zelgame/sociality/view/EmotePanel.h"

#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/chat_bubble.h"
#include "texts/common.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr double PANEL_SLIDE_SECONDS = 0.2;
/// The default bubble's cell stands for this row, and for bubble 0.
constexpr int DEFAULT_BUBBLE_ROW = 1000;
const char* const BUBBLE_ID = "bubbleId";

SocialityModel& chatStore() {
    return SocialityController::getModel();
}

int bubbleOfCell(Ptr<zel::Widget> cell) {
    const int id = static_cast<int>(parseInteger(cell->getParam(BUBBLE_ID)).value_or(0));
    return id == DEFAULT_BUBBLE_ROW ? 0 : id;
}

}  // namespace

EmotePanel::EmotePanel(BaseView& view, layout::EmotePanel ui, Settings settings)
    : _view(view), _ui(ui), _settings(std::move(settings)) {
    _ui.wt1.rb1->setVisible(_settings.hasBlankTab);
    _ui.wt1.btnShrink->subscribeEvent(zel::Clicked, {this, [this] { shrinkBody(); }});
    const std::pair<Ptr<zel::Widget>, Tab> tabs[] = {
        {_ui.wt1.rb1, BLANK}, {_ui.wt1.rb3, BUBBLES}, {_ui.wt1.rb4, EMOTES}};
    for (const auto& [tab, kind] : tabs)
        tab->subscribeEvent(zel::SelectedChanged, {this, [this, tab, kind] { onTabSelected(tab, kind); }});
}

void EmotePanel::buildCells() {
    for (int number = 1; number <= SocialityDefine::MAX_FACE_NUM; ++number) {
        const auto cell = _ui.gb_faceView->addItem<layout::EmotePanel::WtEmoji>();
        // Padded with zeros to three digits: number 7 becomes "007", both in the picture's name
        // and in the code that a click hands on.
        const std::string name = fmt::format("{:03}", number);
        cell->setName(name);
        cell.faceItem->setPictureName(fmt::format("faces/{}{}.png", SocialityDefine::FaceSrcCharacter, name));
        cell->subscribeEvent(zel::Clicked, {this, [this, name] {
                                                if (_settings.inputFace)
                                                    _settings.inputFace(SocialityDefine::FaceCharacter + name);
                                            }});
    }
    const auto& bubbles = conf(table::chat_bubble);
    const auto addBubble = [&](int id, const std::string& name, bool showsVip) {
        const auto row = bubbles.find(id);
        if (!row) return;
        const auto cell = _ui.gb_bubbleview->addItem<layout::EmotePanel::WtboubbleItem>();
        cell->setName(name);
        cell->setIntParam(BUBBLE_ID, id);
        cell.bubbleItem->setPictureName(fmt::format("chatbubble_{}.png", row->show_id));
        cell.imgTagVip->setVisible(showsVip);
        cell.imgTagVip.blabVip->setText(fmt::format("VIP{}", row->is_vip));
        // The row id goes along beside the cell because the two differ for the default bubble: its
        // row is 1000, while its cell reads back as 0.
        cell->subscribeEvent(zel::Clicked,
                             {this, [this, cell = Ptr<zel::Widget>(cell), id] { onBubbleTouched(cell, id); }});
    };
    // The walk ends at the first gap: with rows 1, 2, 3 and 5 it stops at 4, and row 5 gets no
    // cell.
    for (int id = 1; bubbles.find(id); ++id) addBubble(id, fmt::format("bubble{:02}", id), true);
    addBubble(DEFAULT_BUBBLE_ROW, "bubbleDefault", false);
    _hasCells = true;
}

void EmotePanel::active() {
    // A slide still under way ends in a call that closes the view, so it is stopped before the
    // panel shows again.
    _ui->stopAllActions();
    // Back where the layout puts it, after the slide of the last taking back.
    _ui->resetAlignment();
    IsTakeBack = false;
    nowBubbleNode = nullptr;
    if (!_hasCells) buildCells();
    markBubbles();
    // Selecting a tab reaches onTabSelected() through SelectedChanged; a tab that is selected
    // already does not change, so the handler is called directly.
    if (_ui.wt1.rb4->isSelected()) {
        onTabSelected(_ui.wt1.rb4, EMOTES);
    } else {
        _ui.wt1.rb4->setSelected(true);
    }
}

void EmotePanel::markBubbles() {
    const int inUse = chatStore().getBubbleId();
    const int free = chatStore().getFreeBubbleId();
    for (const auto& item : _ui.gb_bubbleview->getItems()) {
        const layout::EmotePanel::WtboubbleItem cell{item};
        const int bubble = bubbleOfCell(item);
        cell.bubbleselect->setVisible(false);
        // Without the test for 0, a free id of 0 would put the tag on the default bubble.
        cell.imgTagLimit->setVisible(bubble != 0 && bubble == free);
        if (bubble == inUse) mark(item);
    }
}

void EmotePanel::mark(Ptr<zel::Widget> cell) {
    // The old mark goes before the new one is set, so touching the marked cell again leaves it
    // marked.
    if (const Ptr<zel::Widget> marked = nowBubbleNode)
        layout::EmotePanel::WtboubbleItem{marked}.bubbleselect->setVisible(false);
    layout::EmotePanel::WtboubbleItem{cell}.bubbleselect->setVisible(true);
    nowBubbleNode = cell;
}

void EmotePanel::onTabSelected(Ptr<zel::Widget> /*tab*/, Tab kind) {
    for (const auto& [tab, captions] :
         {std::pair{Ptr<zel::Checkbox>(_ui.wt1.rb1), layout::EmotePanel::Wt1::Rb1{_ui.wt1.rb1}},
          std::pair{Ptr<zel::Checkbox>(_ui.wt1.rb3), layout::EmotePanel::Wt1::Rb1{_ui.wt1.rb3}},
          std::pair{Ptr<zel::Checkbox>(_ui.wt1.rb4), layout::EmotePanel::Wt1::Rb1{_ui.wt1.rb4}}}) {
        captions.txtSelect->setVisible(tab->isSelected());
        captions.txtNormal->setVisible(!tab->isSelected());
    }
    _ui.gb_faceView->setVisible(kind == EMOTES && _ui.wt1.rb4->isSelected());
    _ui.gb_bubbleview->setVisible(kind == BUBBLES && _ui.wt1.rb3->isSelected());
    if (_ui.wt1.rb1->isSelected()) {
        _ui.gb_faceView->setVisible(false);
        _ui.gb_bubbleview->setVisible(false);
    }
}

void EmotePanel::onBubbleTouched(Ptr<zel::Widget> cell, int rowId) {
    const int bubble = bubbleOfCell(cell);
    const auto row = conf(table::chat_bubble).find(rowId);
    // The default and the free bubble pass at any VIP level. For the others, a VIP 2 player
    // touching a bubble with is_vip 3 gets only the message: the mark stays where it was and
    // nothing is sent.
    const bool isFree = bubble == 0 || bubble == chatStore().getFreeBubbleId();
    if (!isFree && row && VipController::getModel().getVipLv() < row->is_vip)
        return TipController::get().showMsgOnNode(lang(text::BubbleNeedsVip, row->is_vip));
    mark(cell);
    if (bubble != chatStore().getBubbleId()) SocialityController::get().sendChatSetBubble(bubble);
}

void EmotePanel::shrinkBody() {
    if (IsTakeBack) return;
    // Set before the callback: the chat window's hideFaceView() calls shrinkBody() in turn, and
    // that inner call has to return at the top.
    IsTakeBack = true;
    if (_settings.hideFaceView) _settings.hideFaceView();
    using namespace engine::action;
    const float drop = _ui.wt1.btnShrink->getDerivedPosition().y;
    _ui->stopAllActions();
    _ui->runAction(sequence({moveTo(PANEL_SLIDE_SECONDS, _ui->getPosition() - engine::Vec2{0, drop}),
                             call({this, [this] { _view.close(); }})}));
}
