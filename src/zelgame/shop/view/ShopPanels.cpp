/*
 * Paints goods rows and runs the detail panel of the selected goods, from its picture down to the
 * purchase. ShopDetailPanel::show stores the goods, resets the stepper and then fills the middle
 * list, the info lines and the price line; a later change of count comes back through
 * refreshPriceLine. A press on the buy button goes from onBuyClicked to buy, which sends the
 * order, reports sold-out goods or ends in tellShortage. The stepper's maximum, the price line and
 * the purchase all read the stored goods, so these must be set before anything else is drawn.
 */
#include "zelgame/shop/view/ShopPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ShopDefine;

constexpr std::int64_t MOST_COUNT = 999;
constexpr int BADGE_FOR_STATE_2 = 0;
constexpr int BADGE_FOR_STATE_1 = 1;
constexpr int BADGE_DISCOUNT = 2;
constexpr int BADGE_NONE = 5;
constexpr engine::Color LIMIT_COLOR = engine::Color::hex(0x6d4f44);
constexpr engine::Color SOLD_OUT_COLOR = engine::Color::hex(0xfc1b1b);
constexpr const char* PRICE_ENOUGH_COLOR = "#ffffff";
constexpr const char* PRICE_SHORT_COLOR = "#fc1b1b";
constexpr const char* DISCOUNT_COLOR = "#00de2b";
constexpr std::array QUALITY_CELL_STYLES{"cell-white",  "cell-green",  "cell-blue",
                                         "cell-purple", "cell-orange", "cell-red"};
// All in seconds. LONGEST_COUNTDOWN is 100 days (8640000 / 86400); a discount with that long or
// longer to run gets no countdown line.
constexpr std::int64_t HOUR = 3600, DAY = 86400, LONGEST_COUNTDOWN = 8640000, MINUTE = 60;

std::string cellStyleOf(int quality) {
    // The clamp turns any quality into a valid index of the six styles: -1 gives the white cell,
    // and 9 gives the red one.
    return QUALITY_CELL_STYLES.at(std::clamp<int>(quality, 0, QUALITY_CELL_STYLES.size() - 1));
}

Item itemOf(const ShopVo& goods) {
    return PropsController::createPropsVo({.itemTid = goods.getId(), .cnt = 0, .isBind = goods.getIsBind()});
}

int limitCaption(const ShopVo& goods) {
    // Link shop goods are captioned first, whatever their reset value. For the others a reset
    // value of 0 means that the limit is a daily one.
    if (goods.isLinkShop()) return text::ShopChainLimit;
    if (goods.isActivityGoods()) return goods.getIsReset() == 0 ? text::ShopRankLimitDaily : text::ShopLimitForever;
    return goods.getIsReset() == 0 ? text::ShopLimitDaily : text::ShopLimitForever;
}

std::string centred(const std::string& text) {
    return "<text align = center>" + text + "</text>";
}

std::string colored(std::string_view color, const std::string& text) {
    return fmt::format("<font color={}>{}</font>", color, text);
}

std::string replaceCountMark(std::string text, std::int64_t count) {
    const std::string mark = "{0}";
    const std::string value = std::to_string(count);
    // The search goes on behind the inserted digits, so every mark is replaced once: with a count
    // of 12, "{0}/{0}" becomes "12/12". A text without the mark comes back unchanged.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// The shop's own info lines: what is left of the limit, a timed sale and the discount's count-down.
void addLine(Ptr<zel::ListView> list, const std::string& text) {
    list->addItem<layout::ShopDetail::DescLine>()->setText(text);
}

void addSubtitle(Ptr<zel::ListView> list, const std::string& caption) {
    const auto title = list->addItem<layout::ShopDetail::TitleRow>();
    title.labTitle->setText(caption);
    title.labLevel->setText("");
}

void addSkillLines(Ptr<zel::ListView> list, const PetSkillVo& skill) {
    const auto fight = list->addItem<layout::ShopDetail::FightRow>();
    fight.labFight->setText(fmt::format("战力 {}", skill.getFight()));
    // A skill at its highest level has no next level to compare with, so the gain is blanked;
    // otherwise it is the difference between the next and the present power.
    fight.labFightGain->setText(
        skill.isMaxLevel() ? "" : lang(text::NextLevelGain, skill.getNextFight() - skill.getFight()));
    const auto title = list->addItem<layout::ShopDetail::TitleRow>();
    // Kept within the colour table, because the same number is used below to index PropNameColor.
    const int quality = std::clamp(skill.getColor(), 0, PropsDefine::MaxTypeNumber);
    title.labTitle->setText(skill.getName());
    UIUtil::setNameColorByStep(title.labTitle, quality);
    title.labLevel->setText(fmt::format("{}级", skill.getLevel()));
    const std::string color(PropsDefine::PropNameColor.at(quality));
    // The next level's gain goes on a line of its own, where it would break in its middle beside a long effect.
    for (int row = 0; row < skill.getColor(); ++row)
        addLine(list, colored(color, skill.getDes()) +
                          (skill.isMaxLevel() ? "" : "<br/>" + lang(text::NextLevelGain, skill.getDes2())));
}

/// Two attributes a row; `percents` shows those that the game shows as percents so.
void addAttributePairs(Ptr<zel::ListView> list, const std::vector<AttrEntry>& attributes, bool percents) {
    // Percent attributes are held in hundredths of a percent: a value of 250 is shown as 2.5 with
    // a percent sign. It takes both the caller's flag and a percent type; otherwise the whole
    // number is printed as it is.
    const auto show = [percents](Ptr<zel::Label> label, const AttrEntry& entry) {
        const bool percent = percents && AttributeConsts::PercentShowAttr(entry.type);
        label->setText(
            AttributeConsts::getAttrDes(entry.type) + " +" +
            (percent ? numberText(static_cast<double>(entry.value) / 100) + "%" : std::to_string(entry.value)));
    };
    // Steps by two, so 5 attributes make 3 rows. The last row then has no partner, and its right
    // label is blanked instead of reading past the end.
    for (std::size_t at = 0; at < attributes.size(); at += 2) {
        const auto row = list->addItem<layout::ShopDetail::PairRow>();
        show(row.labLeft, attributes[at]);
        if (at + 1 < attributes.size())
            show(row.labRight, attributes[at + 1]);
        else
            row.labRight->setText("");
    }
}

void addMedalLines(Ptr<zel::ListView> list, const PetMedalRow& medal) {
    const auto fight = list->addItem<layout::ShopDetail::FightRow>();
    // Captioned as the skill's fight row is: the power the medal brings, and what it brings the combined companions.
    fight.labFight->setText(fmt::format("战力 +{}", medal.combatnum));
    // The power is multiplied by the number of combined companions: 100 with 3 of them shows 300,
    // and with none it shows 0.
    fight.labFightGain->setText(
        fmt::format("合体战力 +{}", medal.combatnum * PetController::getModel().getPetCombineNum()));
    addLine(list, "出战与合体的美人共享勋章属性");
    addSubtitle(list, "基础属性");
    addAttributePairs(list, medal.base_attr, false);
    addSubtitle(list, "二阶激活");
    addAttributePairs(list, medal.client_attr, true);
    addSubtitle(list, "三阶激活");
    addLine(list, medal.language);
}

// Gives at most three lines in a fixed order: the limit, the timed sale, the discount. Each part
// is tested on its own, so a missing one lets the next move up, and plain goods give an empty
// list.
std::vector<std::string> infoLines(const ShopVo& goods, bool isActivityShop) {
    std::vector<std::string> lines;
    if (goods.isLimitBuy()) {
        // The activity shop never counts as daily here, even for goods with a reset value of 0, so
        // its sold-out text is the lasting one.
        const bool daily = goods.getIsReset() == 0 && !isActivityShop;
        if (goods.getLimitRemainderNum() <= 0) {
            lines.push_back(lang(!daily                    ? text::ShopSoldOut
                                 : goods.isActivityGoods() ? text::ShopRankSoldOutToday
                                                           : text::ShopSoldOutToday));
        } else {
            // The first match wins, so the order matters: the activity shop comes before the link
            // shop, lasting limits come next, and only daily limits are split by whether the goods
            // are activity goods.
            const int left = isActivityShop            ? text::ShopLeftToBuy
                             : goods.isLinkShop()      ? text::ShopChainLeft
                             : !daily                  ? text::ShopLeftToBuy
                             : goods.isActivityGoods() ? text::ShopRankLeftToday
                                                       : text::ShopLeftDaily;
            lines.push_back(lang(left, goods.getLimitRemainderNum()));
        }
    }
    // Hours are rounded up, so 3601 seconds read as 2 hours and the last minutes of a sale read as
    // 1 hour and not 0.
    if (goods.isLimitTime())
        lines.push_back(
            lang(text::ShopTimedSale, ceilToInt<std::int64_t>(static_cast<double>(goods.getLimitTime()) / HOUR)));
    if (!isActivityShop && goods.isDiscount() && goods.isLimitDiscount() && goods.isInDiscountTime()) {
        // Measured against the server's time, so a wrong clock on the device does not shift the
        // countdown.
        const std::int64_t r = goods.getDisEndTime() - GameData::get().getServerTime();
        const int ratio = goods.getDiscountRatio();
        // Shows the two largest units and cuts off the rest: 3599 seconds give 59 minutes 59
        // seconds, 7260 give 2 hours 1 minute, and 90000 give 1 day 1 hour.
        if (r < HOUR) {
            lines.push_back(lang(text::ShopDiscountMinutes, ratio, (r % HOUR) / MINUTE, r % MINUTE));
        } else if (r < DAY) {
            lines.push_back(lang(text::ShopDiscountHours, ratio, (r % DAY) / HOUR, (r % HOUR) / MINUTE));
        } else if (r < LONGEST_COUNTDOWN) {
            lines.push_back(lang(text::ShopDiscountDays, ratio, r / DAY, (r % DAY) / HOUR));
        }
    }
    return lines;
}

}  // namespace

namespace ShopRows {

RowLook restingLook(const ShopVo& goods) {
    return goods.isSoldOut() ? RowLook::SoldOut : RowLook::Normal;
}

void setLook(const layout::ShopGoodsRow& row, RowLook look) {
    // The enum's value is used directly as the state number of the row's background, so the
    // RowLook values must stay in step with the states in the layout.
    row.rowBg->setState(static_cast<int>(look));
}

void paint(const layout::ShopGoodsRow& row, const ShopVo& goods, bool isSelected, const RowOptions& options) {
    row.labName->setText(goods.getName());
    UIUtil::setNameColorByStep(row.labName, goods.getColor(), NameColors::ExceptBag);
    row.labPrice->setText(goods.getNowPrice());
    row.priceIcon->setVisible(options.withPriceIcon);
    row.priceIcon->setPictureName(PayType2Icon(goods.getPayType()));
    // The currency picture takes touches in the selected row only; in other rows it is switched
    // off, which also resets a row that was selected before.
    row.priceIcon->setTouchEnabled(isSelected);
    row.iconBg.goodsIcon->removeAllChildren();
    PropItem::createItem(row.iconBg.goodsIcon, itemOf(goods), {.notTips = true});
    row.iconBg->setStyle(cellStyleOf(goods.getColor() - 1));
    // Selection outranks the sold-out look. When a row loses the selection, restingLook gives the
    // look to return to.
    setLook(row, isSelected ? RowLook::Selected : restingLook(goods));
    row.soldOut->setVisible(goods.isSoldOut());

    const int badge = goods.getState() == 2   ? BADGE_FOR_STATE_2
                      : goods.getState() == 1 ? BADGE_FOR_STATE_1
                                              : BADGE_NONE;
    // A discount outranks the badge chosen from the goods' state. Its picture depends on the
    // ratio, 8 giving img_discount08.png, so that picture is assigned before the badge switches to
    // the state that shows it.
    if (goods.showsDiscount()) {
        row.badge->setStatePicture(BADGE_DISCOUNT, fmt::format("img_discount0{}.png", goods.getDiscountRatio()));
        row.badge->setState(BADGE_DISCOUNT);
    } else {
        row.badge->setState(badge);
    }

    row.limit->setVisible(goods.isLimitBuy());
    // Unlimited goods end here with the limit area hidden. Anything that every row needs must be
    // painted above this return.
    if (!goods.isLimitBuy()) return;
    row.limit.labLimitCaption->setVisible(options.withLimitCaption);
    row.limit.labLimitCaption->setText(lang(limitCaption(goods)));
    row.limit.labLimit->setText(fmt::format("{}/{}", goods.getLimitRemainderNum(), goods.getMaxbuy()));
    row.limit.labLimit->setTextColor(goods.getLimitRemainderNum() <= 0 ? SOLD_OUT_COLOR : LIMIT_COLOR);
}

}  // namespace ShopRows

// The stepper is declared after _ui, _options and _goods, so these already exist when it is built
// from the layout and given callbacks into the panel.
ShopDetailPanel::ShopDetailPanel(const layout::ShopDetail& ui, Options options)
    : _ui(ui),
      _options(options),
      _stepper(_ui.stepper,
               CountStepper::Options{.topMessage = lang(text::ShopCountAtLimit),
                                     .numberPad = !options.isActivityShop,
                                     .onChange = {this, &ShopDetailPanel::refreshPriceLine},
                                     .maxCount = {this, [this] {
                                                      // The maximum is worked out when the stepper asks
                                                      // for it, so it follows the selected goods and the
                                                      // current balance. Before any goods are shown it is
                                                      // 1.
                                                      if (!_goods) return std::int64_t{1};
                                                      return affordableCount(
                                                          ShopController::get().getGoldByType(_goods->getPayType()),
                                                          _goods->getNowPrice());
                                                  }}}) {
    _ui.detailPriceIcon->subscribeEvent(zel::Clicked, {this, &ShopDetailPanel::onPriceIconClicked});
    _ui.btnBuy->subscribeEvent(zel::Clicked, {this, &ShopDetailPanel::onBuyClicked});
}

std::int64_t ShopDetailPanel::affordableCount(std::int64_t balance, std::int64_t price) {
    // Returning here also keeps a price of 0 out of the division below.
    if (price <= 0) return MOST_COUNT;
    // A balance of 250 at a price of 100 gives 2. A balance of 30 gives 0, which is raised to 1:
    // the count stays valid, and the lack of money is told when the player tries to buy.
    return std::clamp<std::int64_t>(floorDiv(balance, price), 1, MOST_COUNT);
}

void ShopDetailPanel::show(const ShopGoods& goods, const std::string& buyCaption) {
    _goods = goods;
    _ui->setVisible(static_cast<bool>(goods));
    _ui.btnBuy->setText(buyCaption);
    // Everything below reads the goods, so an empty one stops here with the panel hidden and the
    // stepper reset. The handlers test _goods themselves and do nothing while it is empty.
    if (!goods) return _stepper.reset(MOST_COUNT);
    // Goods bought up can be bought no more: the button stays in sight, greyed, and a press says why.
    _ui.btnBuy->setGrayEnabled(goods->isSoldOut());
    // The remaining limit is handed over only for limited goods; an empty optional stands for
    // goods without one. The general cap of 999 applies to both.
    _stepper.reset(MOST_COUNT, goods->isLimitBuy() ? std::optional(goods->getLimitRemainderNum()) : std::nullopt);
    _ui.detailIconBg.detailIcon->removeAllChildren();
    PropItem::createItem(_ui.detailIconBg.detailIcon, itemOf(*goods), {.notTips = true});
    _ui.detailIconBg->setStyle(cellStyleOf(goods->getColor()));
    _ui.labDetailName->setText(goods->getName());
    UIUtil::setNameColorByStep(_ui.labDetailName, goods->getColor());
    _ui.labType->setText(goods->getTypeName());
    _ui.labNeedCaption->setText(goods->getPayType() == PayType::Copper ? "等级:" : "要求:");
    const auto item = conf(table::item_data).find(goods->getId());
    _ui.labNeed->setText(_options.isActivityShop ? fmt::format("{}级", goods->getUseLv()) : item->usecon);
    _ui.detailPriceIcon->setPictureName(PayType2Icon(goods->getPayType()));
    showMiddleList(*goods);
    refreshInfoLines();
    // The total multiplies the price by the stepper's count, so this has to come after the reset
    // above.
    refreshPriceLine();
}

void ShopDetailPanel::showMiddleList(const ShopVo& goods) {
    using namespace BagDefine;
    const Ptr<zel::ListView> list = _ui.lvMiddle;
    list->clearItems();
    const auto item = conf(table::item_data).find(goods.getId());
    // The first effect parameter is the key for the lookups below: the skill of a PetSkill item,
    // or the medal row of an Artifact. An item without parameters uses 0.
    const int firstParameter = item->effect_param.empty() ? 0 : item->effect_param.front();
    if (goods.getType() == ItemType::PetSkill) return addSkillLines(list, PetSkillVo(firstParameter));
    // An artifact whose medal row is not found falls back to its description. In the activity shop
    // the branch is skipped, and the description at the end is shown.
    if (goods.getType() == ItemType::Artifact && !_options.isActivityShop) {
        const auto medal = conf(table::pet_medal_cfg).find(firstParameter);
        return medal ? addMedalLines(list, *medal) : addLine(list, goods.getDes());
    }
    // The description of these medals can carry the count mark, which is filled with the number in
    // the player's bag: with 4 held, "{0}" reads 4.
    if (goods.getType() == ItemType::MATERIA && goods.getSubType() == MateriaSubType::Medal && !_options.isActivityShop)
        return addLine(list,
                       replaceCountMark(goods.getDes(), BagController::getModel().getCntByItemTId(goods.getId())));
    addLine(list, goods.getDes());
}

void ShopDetailPanel::refreshInfoLines() {
    const std::vector<std::string> lines =
        _goods ? infoLines(*_goods, _options.isActivityShop) : std::vector<std::string>{};
    // Runs over the labels and not the lines: with 2 lines, the labels from the third on are
    // hidden, so text left from the goods shown before does not stay in sight. Without goods all
    // of them are hidden.
    for (std::size_t at = 0; at < _ui.info.size(); ++at) {
        _ui.info[at]->setVisible(at < lines.size());
        if (at < lines.size()) _ui.info[at]->setText(centred(lines[at]));
    }
}

void ShopDetailPanel::refreshPriceLine() {
    // The stepper can report a change while no goods are selected, and there is then no price to
    // multiply.
    if (!_goods) return;
    const std::int64_t total = _stepper.getCount() * _goods->getNowPrice();
    // Judged by the whole total and not the single price: 3 pieces at 50 need 150, and the number
    // turns red when the balance is below that.
    const bool enough = ShopController::get().isMoneyEnough(_goods->getPayType(), total);
    std::string text = colored(enough ? PRICE_ENOUGH_COLOR : PRICE_SHORT_COLOR, std::to_string(total));
    const bool discount = _goods->showsDiscount();
    if (discount) text += colored(DISCOUNT_COLOR, fmt::format("({}折)", _goods->getDiscountRatio()));
    // Fitted to the price, so that the caption, the currency and the price stand centred as one line.
    _ui.labTotal->setText(text);
    _ui.labPriceCaption->setText(discount ? "现价" : "价格");
}

void ShopDetailPanel::onPriceIconClicked() const {
    if (!_goods) return;
    const Currency* currency = findCurrency(_goods->getPayType());
    // In the activity shop a currency that is neither gold nor marked as opening its ways ignores
    // the press. A pay type missing from the currency table is not stopped here and still reaches
    // payIconLink.
    if (_options.isActivityShop && currency && !currency->isGold && !currency->opensWaysInActivityShop) return;
    payIconLink(_goods->getPayType());
}

void ShopDetailPanel::onBuyClicked() {
    if (!_goods) return;
    game().audio().playEffect("ui_gmsd");
    if (_options.isActivityShop) return buy();
    // The lock receives the purchase as a callback and decides when it runs. That is why buy tests
    // _goods again and reads the count itself, instead of relying on what held at the press.
    SettingController::get().operationLockView(SettingDefine::ShopBuy, [this] { buy(); });
}

void ShopDetailPanel::buy() const {
    if (!_goods) return;
    const std::int64_t count = _stepper.getCount();
    // Money is tested before stock, so goods that are both sold out and beyond the balance lead to
    // the shortage handling. The sold-out message is reached when the total could be paid.
    if (ShopController::get().isMoneyEnough(_goods->getPayType(), count * _goods->getNowPrice())) {
        if (_goods->isSoldOut()) return TipController::get().showMsgOnNode(lang(text::ShopCountAtLimit));
        // The order names the goods id, the shop's entry, and not the item id from getId, which
        // serves for item data and pictures.
        return ShopController::get().buyShopItemOnce(_goods->getGoodsId(), count);
    }
    tellShortage();
}

// Reads _goods without a test, so the caller must have made sure that goods are selected, as buy
// does.
void ShopDetailPanel::tellShortage() const {
    const Currency* currency = findCurrency(_goods->getPayType());
    if (!currency) return;
    // Gold has its own window and needs no further text, so nothing below runs for it.
    if (currency->isGold) return UIUtil::openGoldNotEnoughTipsView();
    // Outside the activity shop the currency's ways are always opened; inside it, only for
    // currencies marked for that. The short message below is independent of this, so both can
    // appear.
    if (!_options.isActivityShop || currency->opensWaysInActivityShop) payIconLink(currency->payType);
    // The two kinds of shop keep their message differently: the activity shop has the text itself,
    // where an empty one means no message, and the others have a text id, where 0 means none.
    if (_options.isActivityShop) {
        if (!currency->activityShortText.empty())
            TipController::get().showMsgOnNode(std::string(currency->activityShortText));
    } else if (currency->shortText) {
        TipController::get().showMsgOnNode(lang(currency->shortText));
    }
}
