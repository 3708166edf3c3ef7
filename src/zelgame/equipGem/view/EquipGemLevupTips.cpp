/*
 * Shows the gem of one hole and lets the player take it off or raise it. Opening the tip stores
 * the hole record and fills the panel from it; each later change event for that hole number fills
 * it again, which is how the result of a raise becomes visible. The level last seen is kept beside
 * the hole, so that the rise effect plays only when the level has gone up.
 */
#include "zelgame/equipGem/view/EquipGemLevupTips.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/vo/GemHoleVo.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double CLOSE_DELAY = 0.05;
constexpr int RISE_EFFECT = 70236;

// Only the first attribute is shown, with its plain value. The test for an empty list must come
// first, because front() on an empty vector is undefined.
std::string attributeLine(const std::vector<AttrEntry>& attributes) {
    if (attributes.empty()) return {};
    return AttributeConsts::getAttrDes(attributes.front().type) + " " + std::to_string(attributes.front().value);
}

}  // namespace

void EquipGemLevupTips::bindAllEvents() {
    bindEvent(_ui.panel.left, [this] {
        _hole->takeoffCurGem();
        TipController::get().closePlayerGemLevupTips();
    });
    // The tip stays open after this request, unlike after taking off, so that the raised gem can
    // be shown in it.
    bindEvent(_ui.panel.right, [this] { _hole->levupCurGem(); });
}

void EquipGemLevupTips::addAllGlobalEventHandler() {
    addGlobalEventHandler(&EquipGemLevupTips::onHoleChange);
}

void EquipGemLevupTips::active(Ptr<GemHoleVo> hole) {
    _hole = hole;
    // Taking the present level as seen keeps the effect from playing for a gem that was already
    // there when the tip opened.
    if (fill()) _seenLevel = _hole->getCurGemLv();
}

void EquipGemLevupTips::deactive() {
    _seenLevel = 0;
}

// An empty hole is never shown: the tip HUD is asked to close it.
bool EquipGemLevupTips::fill() {
    if (!_hole || _hole->getGemTid() == 0) {
        game().timer().delayCallback(CLOSE_DELAY,
                                     {whileOpen(), [] { TipController::get().closePlayerGemLevupTips(); }});
        return false;
    }
    const auto& panel = _ui.panel;
    const Item item = PropsController::createPropsVo({.itemTid = _hole->getGemTid()});
    PropItem::createItem(panel.icon, item, {.notTips = true, .notShowCnt = true});
    panel.name->setText(item->getName());
    UIUtil::setNameColorByStep(panel.name, item->getDefaultcolor());
    panel.scTop1->setState(item->getDefaultcolor());
    panel.kind->setText(item->configData->itemkind);
    panel.level->setText(item->configData->usecon);
    panel.imgrecommend->setVisible(false);
    panel.imgEquipped->setVisible(true);
    panel.wtChange->setVisible(false);
    panel.value->setText(std::to_string(_hole->getFight()));
    // Colours 0 and 1 both use the first background, state 0; colour 3 uses state 2.
    const int band = std::max(0, item->getDefaultcolor() - 1);
    panel.current.colorBg->setState(band);
    panel.next.colorBg->setState(band);
    panel.current.labAttr->setText(attributeLine(_hole->getAttrList()));
    panel.next.labAttr->setText(_hole->getNextLevGemTid() ? attributeLine(_hole->getNextLevAttrList())
                                                          : lang(text::WordNone));
    // Tests the bag anew instead of reading the stored flag. This also renews the answer that
    // levupCurGem reads when the button is pressed.
    panel.right->setGrayEnabled(!_hole->checkCanLevUp());
    return true;
}

void EquipGemLevupTips::onHoleChange(const Event::GemHoleChange& event) {
    // The call to fill is part of the condition on purpose of order: it runs only for a matching
    // hole number, refreshes the panel even when the level is the same, and stops the handler when
    // the hole has become empty.
    if (!_hole || event.gemPos != _hole->getGemPos() || !fill()) return;
    // With level 3 seen, a change to level 4 plays the effect once; a further event at level 4
    // only refills the panel.
    if (_hole->getCurGemLv() > _seenLevel) {
        UIUtil::addEffect(_ui.panel.icon, RISE_EFFECT, {.once = true, .remove = true});
        _seenLevel = _hole->getCurGemLv();
    }
}
