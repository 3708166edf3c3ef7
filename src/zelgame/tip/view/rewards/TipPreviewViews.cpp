/*
 * One window lists the rewards of a gift in a grid, or shows a text and perhaps a button when
 * there are none; the other describes a guild boss with its awards. The gift preview keeps its
 * items and options as members, because the grid and the buttons ask for them after active has
 * returned.
 */
#include "zelgame/tip/view/rewards/TipPreviewViews.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/guild_boss_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipPlacement.h"

void TipGiftPreview::bindAllEvents() {
    bindEvent(_ui.panel.gridRewards, zel::ItemAdd, &TipGiftPreview::onItemAdd);
    bindEvent(_ui.panel.emptyArea.btnGo, [this] {
        // Runs a copy, so the function survives even if it opens this preview again and thereby
        // replaces _options.
        Callback<>(_options.onGo)();
        close();
    });
    bindEvent(_ui.panel.btnHelp, [this] {
        // The value is present whenever this can be pressed, as active hides the button without a
        // help text.
        TipController::get().showHelp(lang(_options.helpTextId.value()), _ui.panel.btnHelp->getDerivedPosition(),
                                      lang(text::HelpTitle));
    });
}

void TipGiftPreview::active(ItemList items, const GiftPreviewOptions& options) {
    _items = std::move(items);
    _options = options;
    const auto& panel = _ui.panel;
    // The usual texts were read from the layout at construction, so a title given for one opening
    // does not linger into the next.
    panel.labTitle->setText(options.title.value_or(_usualTitle));
    panel.btnHelp->setVisible(options.helpTextId.has_value());
    panel.emptyArea->setVisible(_items.empty());
    panel.emptyArea.labEmpty->setText(options.emptyText.value_or(_usualEmptyText));
    panel.emptyArea.btnGo->setVisible(static_cast<bool>(options.onGo));
    panel.gridRewards->setVisible(!_items.empty());
    panel.gridRewards->reset(countOf(_items));
    panel.gridRewards->jumpToTop();
    place();
}

void TipGiftPreview::place() {
    const Ptr<zel::Widget> panel = _ui.panel;
    // Without a touched point the panel is centred through its alignment.
    if (!_options.point) {
        panel->setAnchorPoint(0.5F, 0.5F);
        return panel->resetAlignment();
    }
    placeAtPoint(*panel, *_options.point);
}

void TipGiftPreview::onItemAdd(const zel::ItemEvent& event) {
    PropItem::createItem(event.item, _items.at(static_cast<std::size_t>(event.index))).setAwardGetState(_options.isGot);
}

void TipBossDetail::active(int bossId) {
    // The same id is the key in the boss table and in the monster table, and both need a row for
    // it.
    const GuildBossRow& boss = *confById(table::guild_boss_config, bossId);
    _ui.labBoss->setText(lang(text::BossDetailLabel));
    _ui.labName->setText(confById(table::monster, bossId)->name);
    _ui.labDescription->setText(lang(boss.description));
    _ui.labKill->setText(lang(text::BossKillAwards));
    _ui.labDrop->setText(lang(text::BossDropAwards));
    const auto showAward = [](Ptr<zel::Widget> holder, int awardId) {
        const auto award = ConfigManager::getAwardInfo(awardId);
        // An award id without an entry is passed on as an empty list, so both holders are handled
        // alike.
        AwardCells::show(holder, award ? award->index : std::vector<RewardRecord>());
    };
    showAward(_ui.killAwards, boss.kill_award);
    showAward(_ui.dropAwards, boss.drop_award);
}
