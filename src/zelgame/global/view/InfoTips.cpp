/*
 * Fills and places the two older tips. The first tip measures its body, stretches the background
 * to suit, moves title and body by half the change and then picks a side of the anchor widget; the
 * second grows its background by as much as the text grows its label. Both look up their parts by
 * skin name on each showing and give up if a required one is absent. Positions are worked out from
 * lower left corners, which cornerOf() and placeCorner() convert to and from anchored positions.
 */
#include "zelgame/global/view/InfoTips.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/Widget.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

/// Older skins place a node by its lower left corner.
engine::Vec2 cornerOf(const Object& object) {
    // With anchor (0.5, 0.5), size 40 by 20 and position (100, 50), the corner is (80, 40);
    // placeCorner() does the reverse.
    const engine::Size size = object.getContentSize();
    const engine::Vec2 anchor = object.getAnchorPoint();
    return object.getPosition() - engine::Vec2{anchor.x * size.width, anchor.y * size.height};
}

void placeCorner(Object& object, float x, float y) {
    const engine::Size size = object.getContentSize();
    const engine::Vec2 anchor = object.getAnchorPoint();
    object.setPosition(x + anchor.x * size.width, y + anchor.y * size.height);
}

/// A text as tall as its lines at the width it was laid out for.
float naturalHeight(zel::Widget& text, float width) {
    // The width is set after the natural size, so that the height read last belongs to text
    // wrapped at that width.
    text.useNaturalSize();
    text.setWidth(width);
    return text.getHeight();
}

Shared<WindowPanel> built(Shared<WindowPanel> panel) {
    panel->build();
    return panel;
}

}  // namespace

Shared<WindowPanel> InfoTipsPanel::make() {
    return built(makeShared<InfoTipsPanel>(readSkin("InfoTips"), std::vector<std::string>{}));
}

// Runs its body once per panel, however often the tip is shown; otherwise each showing would add
// another click handler to the tip group.
void InfoTipsPanel::prepare() {
    if (_isPrepared) return;
    _isPrepared = true;
    const Stage& stage = Stage::get();
    setContentSize({stage.width, stage.height});
    const auto tips = getChildAs<Control>("tips");
    if (!tips) return;
    tips->getWidget()->subscribeEvent(zel::Clicked, {this, [this] { close(); }});
    if (const auto background = getChildAs<Control>("tipsbg")) background->getWidget()->setTouchEnabled(false);
    // The x comes from the skin, not from the current position, which an earlier showing may have
    // moved.
    _tipsX = tips->getSkin().x;
}

engine::Vec2 InfoTipsPanel::getTipsCorner() const {
    const auto tips = getChildAs<Control>("tips");
    return tips ? cornerOf(*tips) : engine::Vec2{};
}

void InfoTipsPanel::onShow(const std::string& title, const std::string& body, Ptr<zel::Widget> anchor, bool showMask,
                           float offsetX, float offsetY) {
    prepare();
    const auto tips = getChildAs<Control>("tips");
    const auto background = getChildAs<Control>("tipsbg");
    const auto info = getChildAs<Control>("tipsInfo");
    const auto titleGroup = getChildAs<Control>("titlegroup");
    const auto titleText = getChildAs<Control>("tipTitle");
    const auto bodyText = getChildAs<Control>("awardtxt");
    if (!tips || !background || !info || !titleGroup || !titleText || !bodyText) return;
    // Taken on the first showing alone, before the group is moved; read later, it would carry the
    // previous anchor's position along.
    if (!_tipsY) _tipsY = cornerOf(*tips).y;
    _showMask = showMask;

    titleText->ignoreContentAdaptWithSize(true);
    titleText->setHorizontalAlignment(RichText::Alignment::center);
    titleText->setVerticalAlignment(RichText::Alignment::center);
    titleText->setString(title);
    titleText->setHAlign("left");
    bodyText->setString(body);
    const float bodyHeight = naturalHeight(*bodyText->getWidget(), bodyText->getSkin().width);
    bodyText->setVerticalAlignment(RichText::Alignment::bottom);

    const SkinRecord& backgroundSkin = background->getSkin();
    // The spare height in the info area, as a share of the background, is taken off 1.1. With an
    // info height of 200, a body of 100 and a background of 250 this gives 1.1 - 0.4 = 0.7; a very
    // short body stops at MIN_STRETCH, and a long one goes above 1.
    _stretch = std::max(MIN_STRETCH, 1.1F - (info->getSkin().height - bodyHeight) / backgroundSkin.height);
    background->getWidget()->setSize({backgroundSkin.width, backgroundSkin.height * _stretch});
    // The height lost, negative when the background grows. In the example it is 75: the
    // background's corner rises by 37.5, which keeps its centre in place, and the title drops by
    // 37.5 with the top edge.
    const float shrink = backgroundSkin.height * (1 - _stretch);
    placeCorner(*background, backgroundSkin.x, backgroundSkin.y + shrink / 2);
    placeCorner(*titleGroup, titleGroup->getSkin().x, titleGroup->getSkin().y - shrink / 2);
    // Puts the body's top BODY_GAP below the title group's corner, whatever its height.
    placeCorner(*bodyText, bodyText->getSkin().x, titleGroup->getSkin().y - shrink / 2 - bodyHeight - BODY_GAP);

    if (!anchor) {
        placeCorner(*tips, _tipsX + offsetX, *_tipsY + offsetY);
        return;
    }
    const SkinRecord& own = getSkinList().front();
    const engine::Rect rect = anchor->getDerivedRect();
    engine::Vec2 point = rect.origin() - cornerOf(*this);
    // An anchor in the right half gets the tip moved left by the tip's full width, away from the
    // panel's edge.
    if (point.x > own.width / 2) point.x -= tips->getSkin().width;
    // In the upper half the tip hangs down with its top level with the anchor's top: an anchor at
    // 500 and 60 high, with a tip 300 high at stretch 0.7, gives 500 - 210 + 60 = 350, and 350 +
    // 210 is 560 again.
    if (point.y > own.height / 2) point.y = point.y - tips->getSkin().height * _stretch + rect.height;
    point.y = std::max(point.y, 0.0F);
    const float stretched = backgroundSkin.height * _stretch;
    // This limit comes last and so wins: a background taller than the panel keeps its top in view
    // and runs below the lower edge.
    if (point.y + stretched > own.height) point.y = own.height - stretched;
    // Half the shrink is taken off again because the background was raised by that much inside the
    // group.
    placeCorner(*tips, point.x + offsetX, point.y - shrink / 2 + offsetY);
}

Shared<WindowPanel> InfoTips2Panel::make() {
    return built(makeShared<InfoTips2Panel>(readSkin("InfoTipsUI2"), std::vector<std::string>{}));
}

engine::Size InfoTips2Panel::getBackgroundSize() const {
    const auto background = getChildAs<Control>("tipsbg");
    return background ? background->getContentSize() : engine::Size{};
}

void InfoTips2Panel::onShow(Ptr<zel::Widget> anchor, const std::string& text, engine::Vec2 backgroundAnchor,
                            engine::Vec2 offset) {
    const Stage& stage = Stage::get();
    setContentSize({stage.width, stage.height});
    const auto background = getChildAs<Control>("tipsbg");
    const auto label = getChildAs<Control>("tipstxt");
    if (!background || !label) return;
    const SkinRecord& skin = background->getSkin();
    // Measured in a background as wide as the screen, so that only the text's own width bounds its lines.
    background->getWidget()->setSize({stage.width, skin.height});
    const auto textLabel = label->getWidget().as<zel::Label>();
    label->ignoreContentAdaptWithSize(true);
    label->setString("");
    label->setLayout(background, Object::LAYOUT_CENTER, Object::LAYOUT_CENTER);
    // The empty label is measured first, so that only the difference the text makes is added: a
    // skin of 100 by 40, an empty size of 0 by 20 and a text of 160 by 60 give a background of 260
    // by 80.
    const engine::Size empty = textLabel->getTextSize();
    label->setString(text);
    const engine::Size shown = textLabel->getTextSize();
    textLabel->setSize(shown);
    const engine::Size size{skin.width + shown.width - empty.width, skin.height + shown.height - empty.height};
    background->getWidget()->setSize(size);
    background->getWidget()->setAnchorPoint(backgroundAnchor);
    const engine::Vec2 centre = anchor ? anchor->getScreenCenter() : engine::Vec2{stage.width / 2, stage.height / 2};
    background->setPosition(centre.x + offset.x, centre.y + offset.y);
    // The label was centred in the screen-wide background, so it has to be laid out again now that
    // the size has changed.
    label->refreshLayout();
}

}  // namespace older
