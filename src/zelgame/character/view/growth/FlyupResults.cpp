/*
 * Fills the two windows that report a gain: one lists the attributes its opener hands in, the
 * other reads level, power and bonus from the character model. In the first, active() must finish
 * the list before it resets the pager, because the row handler reads that list by index. Both put
 * an effect on their title when opened and take it off when closed.
 */
#include "zelgame/character/view/growth/FlyupResults.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/growth/FlyupLooks.h"
#include "zelgame/global/AttributeConsts.h"

void FlyupUpgradeSuccessView::bindAllEvents() {
    bindEvent(_ui.pgvAttr, zel::ItemAdd, [this](const zel::ItemEvent& event) {
        const layout::FlySuccess::AttrItem row{event.item};
        // Event indices start at 0, while nth() counts from 1.
        const AttrEntry& attribute = nth(_attributes, event.index + 1);
        row.labName->setText(AttributeConsts::getAttrDes(attribute.type));
        row.labValue->setText(attribute.value);
    });
}

void FlyupUpgradeSuccessView::active(std::vector<AttrEntry> attributes) {
    _attributes = std::move(attributes);
    // Unlisted types go before the count is taken, so the pager gets no row for them.
    std::erase_if(_attributes, [](const AttrEntry& entry) { return !AttributeConsts::isListed(entry.type); });
    std::ranges::sort(_attributes, AttributeConsts::isListedBefore, &AttrEntry::type);
    _ui.pgvAttr->reset(countOf(_attributes));
    FlyupLooks::addEffect(_ui.wtTitleEffect, FlyupDefine::UI_EFFECT_EFFECT::TITLE);
}

void FlyupUpgradeSuccessView::deactive() {
    UIUtil::removeEffect(_ui.wtTitleEffect, FlyupDefine::UI_EFFECT_EFFECT::TITLE.id);
}

void FlyupSuccessView::active() {
    const FlyupVo& state = CharacterController::getModel().getFlyupVo();
    const int level = state.getFlyupLevel();
    // The prefix belongs to the level before: having reached level 2, the text joins the prefix of
    // level 1 with the player level that level 2 asks for.
    _ui.labLevel->setText(FlyupVo::getFlyupPreName(level - 1) +
                          std::to_string(FlyupVo::getNextFlyupPlayerLevel(level)) + lang(text::WordLevel));
    // Title states start at 0 for level 1, so level 0 has none to set.
    if (level > 0) _ui.spTitle->setState(level - 1);
    _ui.wtPower.powerNum->setText(state.getFlyupLevelFight());
    _ui.wtPower.powerAdd->setText(state.getFlyupLevelFight() - state.getFlyupNextLevelFight(level - 1));
    _ui.labBonus->setText(FlyupLooks::bonusText(level));
    FlyupLooks::addEffect(_ui.wtTitleEffect, FlyupDefine::UI_EFFECT_EFFECT::TITLE_FLYIP);
}

void FlyupSuccessView::deactive() {
    UIUtil::removeEffect(_ui.wtTitleEffect, FlyupDefine::UI_EFFECT_EFFECT::TITLE_FLYIP.id);
}
