/*
 * Turns an older object into an item cell: icon, count, colour or quality frame, corner labels and
 * the tip on a touch. bind() attaches one grid per cell, and setIcon() reads the item row, picks
 * the frame for its kind and stores the id, step, strength and expiry that touches and colour
 * refreshes use later. Count, labels and colour frame hang on the icon and follow its scale and
 * visibility, while the quality frame and its effect hang on the cell and are handled separately.
 * Decorations are mostly hidden and reused, not destroyed.
 */
#include "zelgame/global/view/ItemGrid.h"

#include <cmath>

#include <fmt/core.h>

#include "core/base/TouchEvent.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "texts/olderUI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/view/Effect.h"
#include "zelgame/global/view/OlderItems.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

constexpr std::int64_t TEN_THOUSAND = 10000;
// Shortening starts one digit later than the unit itself: 99999 is written in full, 123456 as 12
// and the unit.
constexpr std::int64_t IN_TEN_THOUSANDS_FROM = 100000;
constexpr std::int64_t HUNDRED_MILLION = 100000000;
constexpr float COUNT_SIZE = 18;
constexpr float CORNER_LABEL_SIZE = 16;
constexpr float LABEL_OUTLINE = 3;
constexpr float LABEL_INSET = 2;
/// Where the count goes on a cell whose icon has no width.
constexpr float COUNT_X_FROM_RIGHT = 8.5F;
constexpr auto GREYED_LABEL = engine::Color::rgb(142, 138, 127);
constexpr std::string_view STEP_FONT = "fonts/olderStep.fnt";

constexpr std::string_view ICON_PATH = "ui/icon/item/{}.jpg";

// A given colour replaces the outline. Without one the outline returns but the text keeps the
// colour it has, so a caller that needs a certain colour has to set it itself.
void showCount(Object& label, const std::string& text, std::optional<engine::Color> color) {
    const auto widget = label.asWidget().as<zel::Label>();
    widget->setText(text);
    if (color) {
        widget->setTextColor(*color);
        widget->setTextEffect(zel::TextEffect::None);
    } else {
        widget->setTextEffect(zel::TextEffect::Outline, LABEL_OUTLINE, engine::Color::black());
    }
    // Its corner stays where it was put as the text changes.
    const engine::Vec2 anchor = widget->getAnchorPoint();
    placeByAnchor(*widget, anchor, widget->getPosition());
    label.setVisible(true);
}

/// An older label, made from a label skin: white "SimHei" text of that size with a black outline.
Shared<Object> makeLabel(std::string_view name, float size, engine::Color color) {
    const auto text = makeShared<zel::Label>();
    text->setFontSize(size);
    text->setTextColor(color);
    text->setTextEffect(zel::TextEffect::Outline, LABEL_OUTLINE, engine::Color::black());
    text->setText("12");
    const SkinRecord record{.name = std::string(name),
                            .type = "Label",
                            .x = 22,
                            .width = 17,
                            .height = 14,
                            .anchor = {0, 0},
                            .prototype = text};
    return makeShared<Control>(record);
}

void placeWidget(Object& object, engine::Vec2 anchor, engine::Vec2 position) {
    placeByAnchor(*object.asWidget(), anchor, position);
}

}  // namespace

// Can be called again for the same cell: the grid is reused and touches are subscribed once. A
// later call without touchable does not end the listening, but noEffect is taken over from each
// call.
ItemGrid& ItemGrid::bind(Object& object, bool touchable, bool noEffect) {
    auto grid = of(object);
    if (!grid) grid = &object.attach<ItemGrid>(object);
    if (touchable && !grid->_isTouchable) grid->listenToTouches();
    grid->_isNotEffect = noEffect;
    return *grid;
}

ItemGrid::ItemGrid(Object& cell) : _cell(cell), _icon(makeShared<Sprite>("icon")) {
    _icon->setAnchorPoint(0.5F, 0.5F);
    // Hidden until setIcon() finds a row for its item.
    _icon->setVisible(false);
    cell.addOlderChild(_icon);
    setIconCenter();
}

std::string ItemGrid::countText(std::int64_t count) {
    // One item, none or a negative number gives an empty text. Larger counts are cut, not rounded:
    // 250000000 becomes 2 and the hundred million unit.
    if (count <= 1) return {};
    if (count >= HUNDRED_MILLION) return fmt::format("{}{}", count / HUNDRED_MILLION, lang(text::OlderHundredMillion));
    if (count >= IN_TEN_THOUSANDS_FROM) return fmt::format("{}{}", count / TEN_THOUSAND, lang(text::OlderTenThousand));
    return std::to_string(count);
}

std::string ItemGrid::countText(const std::string& count) {
    const auto number = parseNumber(count);
    // A text that is no number, or one below 100000, is returned as it came, so "1" is shown here.
    // There is no hundred million step: "250000000" becomes 25000 and the ten thousand unit.
    if (!number || *number < static_cast<double>(IN_TEN_THOUSANDS_FROM)) return count;
    return fmt::format("{}{}", std::floor(*number / static_cast<double>(TEN_THOUSAND)), lang(text::OlderTenThousand));
}

void ItemGrid::listenToTouches() {
    _isTouchable = true;
    // A cell with a widget reports a finished click itself; a plain node is made touchable and
    // acts when the touch ends.
    if (const auto widget = _cell.asWidget()) {
        widget->setTouchEnabled(true);
        widget->subscribeEvent(zel::Clicked, {this, [this] { onGridTouch(); }});
        return;
    }
    _cell.touchEnabled = true;
    _cell.addEventListener<Event::TouchEvent>(this, [this](const Event::TouchEvent& touch) {
        if (touch.etype == Event::Touch_ended) onGridTouch();
    });
}

void ItemGrid::onGridTouch() {
    // An empty cell has no id, which makes a touch on it do nothing.
    if (!_id) return;
    const auto row = ConfigManager::getItemData(*_id);
    if (!row) return;
    // Equipment tips depend on step and strength; the tip of other items gets the expiry and the
    // count last set.
    if (row->type == BagUICode::EQUIP || row->type == BagUICode::ROLE_EQUIP) {
        return Item::showEquipTip(*_id, _equipStep, _equipStrength);
    }
    Item::showItemTipUI(*_id, _validTime, _showCnt);
}

void ItemGrid::setIcon(int tid, std::optional<float> scale, int step, int strength, std::int64_t expiry) {
    const auto row = ConfigManager::getItemData(tid);
    if (!row) {
        _icon->setVisible(false);
        hide("color");
        // Without an id, touches are ignored, and the next known item loads its texture even if it
        // is the one shown before.
        _id.reset();
        return;
    }
    _cell.setVisible(true);
    // The texture is set again only for another item, since a refresh often repeats the same id;
    // the comparison must precede the assignment below.
    if (_id != tid) {
        _icon->setTexture(fmt::format(ICON_PATH, row->icon));
        setIconCenter();
    }
    _icon->setVisible(true);
    _id = tid;
    _validTime = expiry;
    // Stored before showKind(), because setQuality() scales its frame and effect by this field.
    _scale = scale.value_or(1);
    _icon->setScale(_scale);
    // One kind of item uses the quality frame and the others the colour frame, so both are hidden
    // before the right one is shown; a reused cell would otherwise keep the previous item's frame.
    hideFrames();
    showKind(*row, step, strength);
    _equipStep = step;
    _equipStrength = strength;
    refreshOutDateState();
}

void ItemGrid::hideFrames() {
    hide("quality");
    hide("qualityEffect");
    hide("color");
}

void ItemGrid::showKind(const ItemDataRow& row, int step, int strength) {
    if (row.type == BagUICode::EQUIP) {
        // Step and strength decide the colour, and the row's default serves when they give none.
        setQuality(Item::getEquipColor(step, strength).value_or(row.defaultcolor));
        return;
    }
    setColor(row.defaultcolor);
    if (row.type == ItemType::EQUIP_ROLE) {
        // A strength of 5 is written "+5"; at 0 or below the step text is removed.
        setStep(strength > 0 ? std::optional(fmt::format("+{}", strength)) : std::nullopt, std::string(STEP_FONT));
    } else if (row.type == ItemType::STONE) {
        const auto stone = Item::getStoneAttr(row.id);
        // A stone without attributes counts as level 0, for the text as well as for the font.
        const int level = stone ? stone->level : 0;
        setStep(lang(text::OlderStoneLevel, level), EquipInterface::getStoneLvFont(level));
    } else {
        setStep(std::nullopt);
    }
}

// Returns the cell to empty. The decorations are hidden and stay as children for the next item;
// the reset id also switches off the tip.
void ItemGrid::clearGrid() {
    if (!_icon) return;
    _icon->setVisible(false);
    _id.reset();
    _validTime = 0;
    setCnt(std::nullopt);
    _boChoosed = false;
    for (const std::string_view name : {"color", "forbid", "selected", "lvup", "rightTop", "lock", "clearBtn",
                                        "plusBtn", "selectIcon", "quality", "qualityEffect"}) {
        hide(name);
    }
    setStep(std::nullopt);
}

// No count hides the label and clears the number for the tip. A count of 1 gives an empty label,
// yet the tip still receives 1.
void ItemGrid::setCnt(std::optional<std::int64_t> count, std::optional<engine::Color> color) {
    if (!count) {
        hide("cnt");
        _showCnt = 0;
        return;
    }
    _showCnt = *count;
    showCount(*label("cnt", COUNT_SIZE, engine::Color::white()), countText(*count), color);
}

void ItemGrid::setCnt(const std::string& count, std::optional<engine::Color> color) {
    // The tip gets 0 for a text that is no number, while the label shows that text unchanged.
    _showCnt = toInt<std::int64_t>(parseNumber(count).value_or(0));
    showCount(*label("cnt", COUNT_SIZE, engine::Color::white()), countText(count), color);
}

// An expiry of 0 or less means no time limit and no label. The server time is compared at the
// moment of the call, so the label does not change by itself when the item runs out; at exactly
// the expiry time it still counts as limited.
void ItemGrid::refreshOutDateState() {
    if (_validTime <= 0) return setRightTopLabel(std::nullopt);
    const bool isExpired = GameData::get().getServerTime() > _validTime;
    setRightTopLabel(lang(isExpired ? text::OlderExpired : text::OlderTimeLimited));
}

Ptr<Object> ItemGrid::decoration(std::string_view name) const {
    // The icon is searched before the cell, so of two children with the same name the icon's is
    // found.
    if (const auto onIcon = _icon->getChild(name)) return onIcon;
    return _cell.getChild(name);
}

void ItemGrid::hide(std::string_view name) {
    if (const auto found = decoration(name)) found->setVisible(false);
}

Ptr<Sprite> ItemGrid::frameOnIcon(std::string_view name, std::string_view frame) {
    return frameOn(*_icon, name, frame);
}

Ptr<Sprite> ItemGrid::frameOn(Object& parent, std::string_view name, std::string_view frame) {
    // An existing sprite is returned with the picture it has; the frame name matters just for a
    // new one, which is why setColor() sets the picture afterwards.
    if (const auto found = parent.getChild(name)) return found.as<Sprite>();
    const auto made = Sprite::createWithSpriteFrameName(std::string(frame), std::string(name));
    parent.addOlderChild(made);
    return made.get();
}

// Size and colour apply when the label is made; a label found again keeps its own. Unless named
// "rightTop", it is placed at the lower right.
Ptr<Object> ItemGrid::label(std::string_view name, float size, engine::Color color) {
    if (const auto found = _icon->getChild(name); found && found->getNode()) return found;
    // One whose node has gone is made anew.
    _icon->removeChildByName(name);
    const auto made = makeLabel(name, size, color);
    const engine::Size icon = _icon->getContentSize();
    if (name == "rightTop") {
        // Anchored by its upper right corner: on an icon of 70 by 70 it ends at (68, 68).
        placeWidget(*made, {1, 1}, {icon.width - LABEL_INSET, icon.height - LABEL_INSET});
    } else if (icon.width == 0) {
        // The icon has no width before it has a picture, so the cell's is used: a cell 80 wide
        // puts the right edge at 71.5.
        placeWidget(*made, {1, 0}, {_cell.getContentSize().width - COUNT_X_FROM_RIGHT, 1});
    } else {
        placeWidget(*made, {1, 0}, {icon.width - LABEL_INSET, 1});
    }
    _icon->addOlderChild(made);
    return made.get();
}

void ItemGrid::setRightTopLabel(const std::optional<std::string>& text) {
    if (!text) return hide("rightTop");
    showCount(*label("rightTop", CORNER_LABEL_SIZE, Color::RED), *text, std::nullopt);
}

void ItemGrid::setRightBottomLabel(const std::optional<std::string>& text, engine::Color color) {
    if (!text) return hide("rightBottom");
    const auto shown = label("rightBottom", CORNER_LABEL_SIZE, color);
    showCount(*shown, *text, std::nullopt);
    // Set after showCount(), since a label found again would keep the colour of an earlier call.
    shown->asWidget().as<zel::Label>()->setTextColor(color);
}

Ptr<Effect> ItemGrid::colorEffect() const {
    const auto frame = _icon->getChild("color");
    return frame ? frame->getChild("colorEffect").as<Effect>() : nullptr;
}

Ptr<Effect> ItemGrid::qualityEffect() const {
    return _cell.getChild("qualityEffect").as<Effect>();
}

void ItemGrid::setColor(int color) {
    // A colour outside the range hides the frame, and its effect with it, as the effect is the
    // frame's child.
    if (color < FIRST_COLOR || color > LAST_COLOR) return hide("color");
    const auto frame = frameOnIcon("color", "com.img.color1");
    frame->setSpriteFrameByName(fmt::format("com.img.color{}", color));
    frame->setVisible(true);
    setColorCenter();
    const int effectId = ColorDefine(color).effectId;
    if (effectId != 0 && !_isNotEffect) {
        CommonUI::createEffect(*frame, effectId, "colorEffect", true);
    } else {
        // The frame is reused for the next item, so an effect from the previous colour must be
        // taken off when this one has none or effects are switched off.
        frame->removeChildByName("colorEffect");
    }
}

// The colour of the current item by the same rule as showKind(), using the stored step and
// strength; 0 when the cell is empty or the row is missing.
int ItemGrid::cellColor() const {
    const auto row = _id ? ConfigManager::getItemData(*_id) : nullptr;
    if (!row) return 0;
    if (row->type == BagUICode::EQUIP)
        return Item::getEquipColor(_equipStep, _equipStrength).value_or(row->defaultcolor);
    return row->defaultcolor;
}

// Brings the colour effect in line with the selection: a chosen cell shows its effect, made now if
// necessary, and any other cell loses it. Without a colour frame there is nothing to attach it to.
void ItemGrid::refreshColor() {
    const auto frame = _icon->getChild("color");
    if (!frame) return;
    const int color = cellColor();
    const int effectId = ColorDefine(color).effectId;
    if (effectId == 0 || !_boChoosed) return frame->removeChildByName("colorEffect");
    if (const auto shown = colorEffect()) return shown->setVisible(true);
    CommonUI::createEffect(*frame, effectId, "colorEffect", true);
}

void ItemGrid::setColorEffect(bool visible) {
    if (const auto effect = colorEffect()) effect->setVisible(visible);
}

void ItemGrid::setQuality(int quality, bool show) {
    const BoundLook look = EquipBoundIcon(quality);
    if (!show || look.icon.empty()) {
        hide("qualityEffect");
        hide("quality");
        return;
    }
    _cell.removeChildByName("quality");
    const auto frame = Sprite::createWithSpriteFrameName(std::string(look.icon), "quality");
    frame->setAnchorPoint(0.5F, 0.5F);
    // The frame is a child of the cell and does not inherit the icon's scale, so it gets the scale
    // set by setIcon() or setScale().
    frame->setScale(_scale);
    _cell.addChildAtCenter(frame, 2);
    _quality = quality;
    if (look.effectId <= 0) return;
    _cell.removeChildByName("qualityEffect");
    const auto effect = EffectManager::createEffectById("qualityEffect", look.effectId);
    effect->playAnimation(true);
    effect->setScale(_scale);
    _cell.addChildAtCenter(effect, 1);
}

void ItemGrid::setIconVisible(bool visible) {
    _icon->setVisible(visible);
    // The colour frame disappears with the icon as its child; the quality frame and its effect
    // belong to the cell and have to follow by hand.
    if (const auto frame = _cell.getChild("quality")) frame->setVisible(visible);
    const auto effect = qualityEffect();
    if (!effect) return;
    effect->setVisible(visible);
    // Hiding also stops the animation, and showing starts it again as a loop.
    visible ? effect->playAnimation(true) : effect->stopAnimation();
}

void ItemGrid::shader(const std::string& name, const Shader::Values& values) {
    Shader::setShader(_cell.getNode(), name, values);
    Shader::setShader(_icon->getNode(), name, values);
    if (const auto frame = _icon->getChild("color")) Shader::setShader(frame->getNode(), name, values);
    const bool isGray = name == Shader::SHADER_TYPE_GRAY;
    // Grey and the empty name, which takes grey back, also change the corner label and the
    // effects; other shaders leave those alone.
    if (!isGray && !name.empty()) return;
    if (const auto corner = _icon->getChild("rightTop")) {
        corner->asWidget().as<zel::Label>()->setTextColor(isGray ? GREYED_LABEL : Color::RED);
    }
    setColorEffect(!isGray);
    if (const auto effect = qualityEffect()) effect->setVisible(!isGray);
}

// Changes the icon's own node and nothing else, unlike shader(), which also covers the cell, the
// colour frame and the effects.
void ItemGrid::setShader(const std::string& name) {
    Shader::setShader(_icon->getNode(), name);
}

void ItemGrid::setScale(float scale) {
    _scale = scale;
    _icon->setScale(scale);
    setIconCenter();
}

void ItemGrid::setIconCenter(std::optional<engine::Size> size) {
    // Without a given size the cell's current one counts, so centring has to be repeated when the
    // cell is resized.
    const engine::Size room = size.value_or(_cell.getContentSize());
    _icon->setPosition(room.width / 2, room.height / 2);
}

void ItemGrid::setColorCenter() {
    const auto frame = _icon->getChild("color");
    if (!frame) return;
    // The frame lies in the icon's own coordinates, so its place depends on the icon's size and
    // not on its scale: 70 by 70 gives (35, 35).
    const engine::Size icon = _icon->getContentSize();
    frame->setAnchorPoint(0.5F, 0.5F);
    frame->setPosition(icon.width / 2, icon.height / 2);
}

}  // namespace older
