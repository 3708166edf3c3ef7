/*
 * Runs the pop-up that founds a guild, and holds the name check that renaming shares. The fill
 * method draws bonuses and costs from the config, while open resets the name and the choice before
 * showing the panel. Typing is kept within the limit by putting back the last accepted text. On
 * create, the name is checked and sent with the chosen kind; the red shortfalls are display only
 * and play no part in that step.
 */
#include "zelgame/guild/view/GuildCreatePopup.h"

#include "core/managers/SystemParam.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "params/guild.h"
#include "platform/base/Utf8.h"
#include "schema/guild.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/tip/TipController.h"

namespace {

// Keys into the map that parseBuffAttr returns.
constexpr int ATTACK = 201;
constexpr int DEFENCE = 202;
constexpr int LIFE = 205;
/// Digits and Latin letters together, at most.
constexpr int MOST_LETTERS = 3;
constexpr float UNCHOSEN_SCALE = 0.9F;
constexpr float UNCHOSEN_OPACITY = 0.6F;

template <class Panel>
void drawBonus(const Panel& panel, int level) {
    // The kind doubles as the guild level here: kind 2 reads the row of level 2. Without a row the
    // panel keeps its texts.
    const auto row = GuildModel::getGuildMaxMemberInfo(level);
    if (!row) return;
    const auto bonus = GuildModel::parseBuffAttr(row->buff_attr);
    const auto plus = [&bonus](int type) {
        const auto found = bonus.find(type);
        // A bonus the row lacks gives an empty label instead of "+0".
        return found == bonus.end() ? std::string() : "+" + std::to_string(found->second);
    };
    panel.Label_attack->setText(plus(ATTACK));
    panel.Label_defense->setText(plus(DEFENCE));
    panel.Label_life->setText(plus(LIFE));
    panel.limit->setText(GuildModel::getGuildMaxMemberNum(level));
}

void drawNeed(const Ptr<zel::Label>& label, const zel::ColourValue& normal, std::int64_t held, std::int64_t need) {
    // Holding exactly the needed amount counts as enough.
    label->setTextColor(held < need ? zel::ColourValue(Color::RED) : normal);
}

}  // namespace

std::optional<std::string> refuseGuildName(const std::string& name) {
    // Blanks alone show as no name at all.
    if (Utf8::isBlankText(name)) return lang(text::NameIsEmpty);
    const auto counts = utility::GetStringWordNum(name);
    // Digits and letters share one limit: "ab12" counts 2 + 2 = 4 and is refused, while "ab1"
    // counts 3 and passes this check.
    if (counts.digits + counts.letters > MOST_LETTERS) return lang(text::GuildNameTooManyLetters);
    if (UIUtil::checkWords(name).count > 0) return lang(text::GuildNameForbidden);
    return std::nullopt;
}

void GuildCreatePopup::bindAllEvents() {
    const auto on = [this](const auto& widget, auto event, auto handler) {
        _connections.push_back(widget->subscribeEvent(event, {*this, handler}));
    };
    on(_ui.level1, zel::Clicked, [this] { choose(BOUND_GOLD_KIND); });
    on(_ui.level2, zel::Clicked, [this] { choose(GOLD_KIND); });
    on(_ui.Editbox_inputbox, zel::TextChanged, [this] { onNameChanged(); });
    on(_ui.btn_create, zel::Clicked, [this] { onCreate(); });
    on(_ui.btn_close, zel::Clicked, [this] { hide(); });
}

void GuildCreatePopup::fill() {
    const MainPlayData& self = MainPlayData::get();
    // The usual colour is read from a label that drawNeed does not touch. Taken from a cost label,
    // it could already be the red of an earlier fill.
    const zel::ColourValue normal = _ui.level1.Label_defense->getTextColor();
    drawBonus(_ui.level1, BOUND_GOLD_KIND);
    drawBonus(_ui.level2, GOLD_KIND);
    const int level = ConfigManager::getSystemParam(param::GuildFoundLevel);
    const int boundGold = ConfigManager::getSystemParam(param::GuildFoundBoundGold);
    const int gold = ConfigManager::getSystemParam(param::GuildFoundGold);
    _ui.level1.level->setText(lang(text::LvN, level));
    _ui.level1.bindGoldNumber->setText(boundGold);
    _ui.level2.goldNumber->setText(gold);
    drawNeed(_ui.level1.level, normal, self.getLevel(), level);
    drawNeed(_ui.level1.bindGoldNumber, normal, self.getBindGold(), boundGold);
    drawNeed(_ui.level2.goldNumber, normal, self.getGold(), gold);
}

void GuildCreatePopup::open() {
    // The remembered name goes too, so that an overlong first input cannot bring back text from an
    // earlier opening.
    _acceptedName.clear();
    _ui.Editbox_inputbox->setText("");
    choose(GOLD_KIND);
    _view.showPropPanel(_ui, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
}

void GuildCreatePopup::hide() {
    // The check lets hide be called when the pop-up is not showing.
    if (_ui->isVisible()) _view.hidePropPanel(_ui);
}

void GuildCreatePopup::choose(int kind) {
    _kind = kind;
    const auto look = [](const auto& panel, bool chosen) {
        panel->setScale(chosen ? 1.0F : UNCHOSEN_SCALE);
        panel->setAlpha(chosen ? 1.0F : UNCHOSEN_OPACITY);
        panel.imgSelectFrame->setVisible(chosen);
    };
    look(_ui.level1, kind == BOUND_GOLD_KIND);
    look(_ui.level2, kind == GOLD_KIND);
}

void GuildCreatePopup::onNameChanged() {
    const std::string typed = _ui.Editbox_inputbox->getText();
    if (utility::GetStringWordNum(typed).characters > NAME_MAX_CHARACTERS) {
        // The whole change is dropped, not cut to length: if 7 accepted characters grow to 12 by a
        // paste, the 7 come back. The restored text is within the limit, so a further change event
        // from it would end in the accepting branch.
        _ui.Editbox_inputbox->setText(_acceptedName);
        return;
    }
    _acceptedName = typed;
}

void GuildCreatePopup::onCreate() {
    const std::string name = _ui.Editbox_inputbox->getText();
    if (const auto refusal = refuseGuildName(name)) {
        TipController::get().showMsgOnNode(*refusal);
        return;
    }
    // The pop-up stays open after sending; nothing here hides it.
    GuildController::get().sendCreateGuild(name, _kind);
}
