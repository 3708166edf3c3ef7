/*
 * Draws an item as a cell inside a parent widget and flies copies of widgets across the effect
 * layer. A parent holds one cell, found again by its name, so drawing another item there reuses
 * the widgets. For that reason createItem sets or clears the marks, glow, arrow, mask and tap
 * handler each time. A PropItem itself is a light handle on the cell's root, the item and the
 * options, and its setters change the widgets directly.
 */
#include "zelgame/props/view/PropItem.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "layout/PropItemCell.h"
#include "platform/base/Guard.h"
#include "platform/engine/action/Action.h"
#include "texts/common.h"
#include "texts/items.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace action = engine::action;

// Both findOrMakeCell and clear look the cell up by this name.
constexpr auto CELL_NAME = "propItem";
constexpr int CELL_ORDER = 9;
constexpr float NATURAL_SIDE = 64;
constexpr int REBORN_FRAME = 7;
constexpr float ARROW_BOB = 10;
constexpr double ARROW_BOB_SECONDS = 0.5;
constexpr engine::Color DIMMED{0.5F, 0.5F, 0.5F, 1};
/// The least share of its size that a label shrinks a line to when it is given less room.
constexpr float SMALLEST_TEXT_SCALE = 0.7F;
constexpr float COUNT_BESIDE_LOCK_GAP = 2;
/// The bind lock's height in the cell's layout, and the least it is drawn at in a cell drawn small.
constexpr float LOCK_HEIGHT = 18;
constexpr float LEAST_DRAWN_LOCK_HEIGHT = 12;

/// The cell's widgets, looked up once.
const layout::PropItemCell& widgetsOf(const Weak<zel::Widget>& root) {
    // Dereferences the attachment unchecked, so the root must come from findOrMakeCell, which
    // makes sure it is there.
    return *root->getAttachment<layout::PropItemCell>();
}

Ptr<zel::Widget> findOrMakeCell(zel::Widget& parent, const PropItemOptions& options) {
    if (const auto cell = parent.getDirectChild(CELL_NAME); cell && cell->getAttachment<layout::PropItemCell>())
        return cell;
    // A copy of a cell has lost its attachment.
    parent.destroyChild(CELL_NAME);
    const auto cell = parent.createLayoutChild(layout::PropItemCell::FILENAME, CELL_NAME);
    cell->attach<layout::PropItemCell>(cell);
    cell->setOrder(CELL_ORDER);
    // With a position, a scale or a parent without size, the cell is centred at its natural size;
    // otherwise it keeps the size its layout gives it. This happens only on creation: a reused
    // cell stays where it was placed.
    if (options.pos || options.scale || parent.getSize().isEmpty()) {
        cell->setAlignment(zel::Anchor::Center);
        cell->setSize({NATURAL_SIDE, NATURAL_SIDE});
    }
    if (options.pos) cell->setPosition(*options.pos);
    return cell;
}

/// The count shrinks to its room at the foot of a cell this wide, beside the bind lock where it can still be read
/// there. In a cell too small for both, the lock stands in the upper left corner and leaves the foot to the count.
void placeCount(float cellWidth, const layout::PropItemCell::LayerContent& ui) {
    // Measures the text and visibility as they are now, so both must be set first. With a lock
    // margin of 4, a lock width of 14 and the gap of 2, the count starts at 20; a cell 64 wide
    // with a right margin of 4 leaves 40. Text 50 wide shrinks to 35 and fits, while text 60 wide
    // needs 42, so the lock moves up and the count gets the foot.
    zel::Label& count = *ui.lblCnt;
    const float beside = ui.imgLock->getBox().margin.left + ui.imgLock->getSize().width + COUNT_BESIDE_LOCK_GAP;
    const float room = cellWidth - count.getBox().margin.right - beside;
    const bool fitsBeside = !count.isVisible() || count.getTextSize().width * SMALLEST_TEXT_SCALE <= room;
    const float left = ui.imgLock->isVisible() && fitsBeside ? beside : count.getBox().margin.right;
    if (count.getBox().margin.left != left) count.editBox().margin.left = left;
    const zel::Anchor lockCorner = fitsBeside ? zel::Anchor::BottomLeft : zel::Anchor::TopLeft;
    if (ui.imgLock->getAlignment() != lockCorner) ui.imgLock->setAlignment(lockCorner);
}

bool hasQualityBackground(const PropsVo& item) {
    using namespace BagDefine::ItemType;
    const int type = item.getType();
    // These types stand on a coloured background; a FakeProp does so only with icon type 1.
    return item.isPetEquip() || type == PlayerEquip || type == GirlCard || type == Awaken ||
           (type == FakeProp && item.getIconType() == 1);
}

}  // namespace

// The item must not be null. A cell hidden by clear is shown again here. The scale is set before
// the marks because it changes the lock that placeCount measures. The empty tag and the lottery
// label are not touched: they stay until their own remove methods are called.
PropItem PropItem::createItem(Ptr<zel::Widget> parent, const Item& item, const PropItemOptions& options) {
    ensure(static_cast<bool>(item), "can't create a PropItem with nil data");
    const PropItem cell(findOrMakeCell(*parent, options), item, options);
    cell._root->setVisible(true);
    cell.setConItemScale(options.scale.value_or(1));
    cell.showQuality();
    cell.showMarks();
    cell.createQualityEffectAnimation();
    cell.setGrayEnabled(false);
    cell.setAwardGetState(false);
    cell.createImgArrow();
    cell.createMask();
    cell.bindTouchEvent();
    return cell;
}

PropItem PropItem::createRewardItem(Ptr<zel::Widget> parent, const RewardRecord& reward,
                                    const PropItemOptions& options) {
    return createItem(parent, PropsVo::createByReward(reward), options);
}

void PropItem::clear(Ptr<zel::Widget> parent) {
    // Hides the cell rather than destroying it, so that the next createItem can reuse it.
    if (const auto cell = parent->getDirectChild(CELL_NAME)) cell->setVisible(false);
}

void PropItem::showQuality() const {
    const auto& ui = widgetsOf(_root);
    // A god's item has no pictures of its own.
    const int quality = std::clamp<int>(_itemData->getDefaultcolor(), BagDefine::QUALITY_WHITE, BagDefine::QUALITY_RED);
    const bool isReborn = _itemData->getType() == BagDefine::ItemType::PetRebornEquip;
    const bool hasPetFrame = isReborn || _itemData->getFrameType() != 0;
    ui.layerContent.imgColorBg->setVisible(hasQualityBackground(*_itemData));
    ui.layerContent.imgColorBg->setState(quality);
    ui.layerContent.imgIcon->setPictureName(_itemData->getIconPath());
    // Exactly one of the two frames is visible. Reborn equipment uses its own frame state whatever
    // its quality.
    ui.layerContent.imgQualityFrame->setVisible(!hasPetFrame);
    ui.layerContent.imgQualityFrame->setState(quality);
    ui.layerContent.imgPetFrame->setVisible(hasPetFrame);
    ui.layerContent.imgPetFrame->setState(isReborn ? REBORN_FRAME : quality);
}

void PropItem::showMarks() const {
    const auto& ui = widgetsOf(_root).layerContent;
    const PropsVo& item = *_itemData;
    ui.imgLock->setVisible(item.ifBind());
    ui.lblCnt->setText(UIUtil::toChangeNumber(item.cnt));
    ui.lblCnt->setVisible(!_options.notShowCnt && item.cnt > 1);
    // Comes after the lock's visibility and the count's text and visibility, all of which it
    // reads.
    placeCount(_root->getSize().width, ui);
    ui.imgLimitTime->setVisible(!_options.notShowLimit && item.itemTid == BagDefine::BAG_PETSKILLCHIP_ITEM_ID &&
                                item.getIsLimitTime());
    ui.imgReborn->setVisible(item.getType() == BagDefine::ItemType::PetRebornEquip);
    ui.imgReborn.labLv->setText(lang(text::ReincarnationN, item.getMinRebornLv()));
}

void PropItem::bindTouchEvent(Callback<> onTap) const {
    const auto& content = widgetsOf(_root).layerContent;
    // A reused cell still has the handler of its previous item; without this a tap would open that
    // item's tip too.
    content->clearEvents();
    content->setSwallowTouches(_options.isSwallow);
    content->setTouchEnabled(!_options.notTips);
    // With notTips nothing is subscribed, not even a given `onTap`.
    if (_options.notTips) return;
    content->subscribeEvent(zel::Clicked, {*content, [onTap = std::move(onTap), item = _itemData] {
                                               onTap ? onTap() : TipController::get().showTipsByItemType(item);
                                           }});
}

void PropItem::setConItemScale(float scale) const {
    _root->setScale(scale);
    // A lock shrunk with a small cell would be a speck: it keeps a size that still reads as a lock.
    const auto& lock = widgetsOf(_root).layerContent.imgLock;
    // At scale 0.5 the height becomes max(18, 12 / 0.5) = 24, which is drawn as 12. From a scale
    // of 2/3 upwards the layout's 18 holds. A scale of 0 would divide by zero, so it takes 18 as
    // well.
    const float height = scale > 0 ? std::max(LOCK_HEIGHT, LEAST_DRAWN_LOCK_HEIGHT / scale) : LOCK_HEIGHT;
    if (lock->getBox().height != height) lock->editBox().height = height;
}

void PropItem::setGrayEnabled(bool gray) const {
    widgetsOf(_root).layerContent->setGrayEnabled(gray);
}

void PropItem::setHasGetGray(bool dimmed) const {
    // Tints only the content layer; the marks on the state layer, such as the one for a received
    // award, keep their colours.
    widgetsOf(_root).layerContent->setColor(dimmed ? DIMMED : engine::Color::white());
}

void PropItem::setAwardGetState(bool isGot) const {
    widgetsOf(_root).layerState.imageGet->setVisible(isGot);
    setHasGetGray(isGot);
}

void PropItem::createImgArrow() const {
    const auto& arrow = widgetsOf(_root).layerState.imgArrow;
    // The cell may still be animating the arrow of an earlier item, so it is stopped and hidden
    // before any early return.
    arrow->stopAllActions();
    arrow->setVisible(false);
    if (!_options.isShowArrow || _itemData->getType() != BagDefine::ItemType::PlayerEquip || !_itemData->getIsCanUse())
        return;
    const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(_itemData->getSubtype());
    // With nothing worn in that slot the item's whole fight power is the gain. An equal value
    // shows no arrow.
    const std::int64_t gain = _itemData->getFight() - (worn ? worn->getFight() : 0);
    if (gain == 0) return;
    arrow->setPictureName(gain > 0 ? "img_up.png" : "img_down.png");
    arrow->setVisible(true);
    // An animation stopped midway leaves the arrow displaced; this puts it back before the new one
    // starts. The two moves cancel out, so it does not drift while repeating.
    arrow->resetAlignment();
    arrow->runAction(action::repeatForever(action::sequence(
        {action::moveBy(ARROW_BOB_SECONDS, {0, -ARROW_BOB}), action::moveBy(ARROW_BOB_SECONDS, {0, ARROW_BOB})})));
}

void PropItem::createMask() const {
    widgetsOf(_root).layerState.imgMask->setVisible(_options.needShowNoUse && !_itemData->getIsCanUse());
}

void PropItem::addMaskLayer() const {
    // Shows the mask regardless of the options; the next createItem decides it afresh.
    widgetsOf(_root).layerState.imgMask->setVisible(true);
}

void PropItem::removeMaskLayer() const {
    widgetsOf(_root).layerState.imgMask->setVisible(false);
}

void PropItem::addEmptyTag() const {
    widgetsOf(_root).layerState.emptyTag->setVisible(true);
}

void PropItem::removeEmptyTag() const {
    widgetsOf(_root).layerState.emptyTag->setVisible(false);
}

void PropItem::createLblLotteryCnt(int count) const {
    const auto& label = widgetsOf(_root).layerState.lblLotteryCnt;
    label->setText(lang(text::LotteryTimesLeft, count));
    label->setVisible(true);
}

void PropItem::removeLblLotteryCnt() const {
    widgetsOf(_root).layerState.lblLotteryCnt->setVisible(false);
}

void PropItem::createQualityEffectAnimation() const {
    // Comes before the checks, so that an item without a glow also loses that of the item shown
    // before it.
    destroyEffectAnimation();
    const int glow = BagDefine::getQualityEffectIdByColor(_itemData->getDefaultcolor());
    if (glow == 0 || !_itemData->getShowItemEffect()) return;
    const auto& content = widgetsOf(_root).layerContent;
    // The effect is sized for a cell 64 wide: content 96 wide scales it by 1.5.
    UIUtil::addEffect(content, glow, {.offset = engine::Vec2(), .scale = content->getWidth() / NATURAL_SIDE});
}

void PropItem::destroyEffectAnimation() const {
    // The cell does not record which glow it has, so the effect of each quality in this range is
    // removed.
    for (int quality = BagDefine::QUALITY_PUPLE; quality <= BagDefine::QUALITY_RED; ++quality) {
        UIUtil::removeEffect(widgetsOf(_root).layerContent, BagDefine::getQualityEffectIdByColor(quality));
    }
}

// Flies a copy of `source` to the centre of `target`, while the originals stay untouched. Without
// a source it returns at once and `onArrival` is not called. The target is dereferenced unchecked
// and must exist.
void PropItem::moveTo(Ptr<zel::Widget> source, Ptr<zel::Widget> target, Callback<> onArrival,
                      std::optional<float> scale, double seconds) {
    if (!source) return;
    const Weak<zel::Widget> layer = game().scene().uiEffectLayer;
    const auto copyOntoLayer = [&layer](zel::Widget& original) -> Weak<zel::Widget> {
        const auto copy = original.clone();
        layer->addChild(copy);
        // Size and position are set after addChild, since a derived position depends on the
        // parent.
        copy->setSize(original.getSize());
        copy->setDerivedPosition(original.getDerivedPosition());
        return copy.get();
    };
    const auto landing = copyOntoLayer(*target);
    const auto flying = copyOntoLayer(*source);
    // The source may be hidden at this moment, and its copy would be too.
    flying->setVisible(true);
    std::vector flight{action::moveTo(seconds, layer->derivedToLocal(target->getDerivedRect().center()))};
    if (scale) flight.push_back(action::scaleTo(seconds, *scale));
    // Both copies are removed before `onArrival` runs, so it finds the layer without them.
    const auto arrive = [landing, flying, onArrival = std::move(onArrival)] {
        landing->removeSelf();
        flying->removeSelf();
        onArrival();
    };
    // Moving and scaling run side by side; the arrival waits for both to end.
    flying->runAction(action::sequence({action::spawn(std::move(flight)), action::call({*layer, arrive})}));
}
