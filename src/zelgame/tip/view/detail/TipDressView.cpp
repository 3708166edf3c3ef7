/*
 * Fills one window for two sorts of item, dresses and changed appearances, the latter also reached
 * through the material that composes them. The item's type picks showDress or showAppearance,
 * which read the config tables and add to the shared lists through addAttribute and addWay. The
 * window can be refilled, so active first empties the figure area and both lists and sets the
 * fight to 0.
 */
#include "zelgame/tip/view/detail/TipDressView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/arms_model.h"
#include "schema/dress.h"
#include "schema/mount_model.h"
#include "schema/player_combi_data.h"
#include "schema/wing_model.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/props/PropsController.h"

namespace {

// Their values are stored in hundredths of a percent, and showFigure prints them as percentages.
constexpr std::array DAMAGE_ATTRIBUTES{AttributeConsts::UPDATE_DEEPEN_DAMAGE, AttributeConsts::UPDATE_CRITICAL_DAMAGE,
                                       AttributeConsts::UPDATE_REDUCE_DAMAGE, AttributeConsts::DAMAGE_RESIST};

}  // namespace

void TipDressView::active(int tid, std::optional<int> level) {
    // Removes the figure of the previous item, which would otherwise stay in the area beside the
    // new one.
    deactive();
    _ui.listAttributes->clearItems();
    _ui.listWays->clearItems();
    // Stands when the dress has no first step or the appearance no entry for its level.
    _ui.labFight->setText(0);
    const ItemTemplate item(tid);
    const bool isDress = item.getType() == BagDefine::ItemType::DRESS;
    const bool isMaterial = item.getType() == BagDefine::ItemType::MATERIA &&
                            item.getSubtype() == BagDefine::MateriaSubType::ChangeAppearance;
    _ui.dialogTitle->setText(isDress ? "时装详情" : "幻化详情");
    _ui.dressBadge->setVisible(isDress);
    // The step label needs a level, and showAppearance writes its text under the same condition.
    _ui.labClass->setVisible(!isDress && level);
    _ui.labCompose->setVisible(isMaterial);
    if (isDress) {
        // The first effect parameter of a dress item is its id in the dress table, and it has to
        // be present.
        showDress(item.getEffectParam(1).value());
    } else if (isMaterial || item.getType() == BagDefine::ItemType::ChangeAppearance) {
        showAppearance(item, level);
    }
    // Has to come after the branches above, since they add the ways that are counted here.
    _ui.labNoWay->setVisible(_ui.listWays->getItemCount() == 0);
}

void TipDressView::showDress(int dressId) {
    const DressRow& dress = *confById(table::dress, dressId);
    _ui.imgName->setPictureName(dress.art_name.empty() ? "" : "icons/cloth/" + dress.art_name + ".png");
    UIUtil::createPlayerFigure(_ui.modelArea).updateFigure(dressId);
    // Captions and links are parallel lists, and the shorter one sets the number of ways: three
    // captions with two links give two.
    for (std::size_t i = 0; i < dress.language.size() && i < dress.link.size(); ++i) {
        addWay(lang(dress.language[i]),
               {this, [link = dress.link[i]] { PropsController::get().openGetWayLink({.id = link}); }});
    }

    // The fight and attributes are those of the dress's step 1. Without such a step the picture,
    // figure and ways still show.
    const auto firstStep = CharacterDefine::findDressStep(dressId, 1);
    if (!firstStep) return;
    _ui.labFight->setText(firstStep->fight);
    using namespace AttributeConsts;
    for (const auto& attr : firstStep->attList) {
        // The two control types are left out of the list, as are attributes worth 0.
        if (attr.attrType == CTRL_DAMAGE_DEEPEN || attr.attrType == CTRL_DAMAGE_REDUCE || attr.value1 == 0) continue;
        addAttribute(Common::stringInsert(getAttrDes(attr.attrType), "  "),
                     getAttrValueText(attr.attrType, attr.value1), isSpecialAttr(attr.attrType));
    }
}

void TipDressView::showAppearance(const ItemTemplate& item, std::optional<int> level) {
    if (level) {
        // Falls back to digits where there is no Chinese numeral for the level.
        const std::string numeral = Common::getChineseNum(*level).value_or(std::to_string(*level));
        _ui.labClass->setText(Common::stringInsert(lang(text::StepN, numeral), "\n"));
    }
    const bool isMaterial = item.getType() == BagDefine::ItemType::MATERIA;
    // A material holds the id of the appearance item in its first effect parameter; an appearance
    // item stands for itself. From that item, parameter 1 gives the kind and parameter 2 the row
    // in that kind's table. The ways below still come from the item that was asked for.
    const ItemTemplate appearance(isMaterial ? item.getEffectParam(1).value() : item.getTid());
    if (isMaterial) showComposeNote(item, appearance.getTid());

    const int id = appearance.getEffectParam(2).value();
    switch (appearance.getEffectParam(1).value()) {
        case MountDefine::MOUNT_TYPE::TYPE_ZQ:
            showFigure(*confById(table::mount_act_model, id), level.value_or(1));
            break;
        case MountDefine::MOUNT_TYPE::TYPE_XY:
            showFigure(*confById(table::wing_act_model, id), level.value_or(1));
            break;
        // Kinds other than the two above are looked up in the weapon table.
        default: showFigure(*confById(table::arms_act_model, id), level.value_or(1));
    }
    for (const GetWay& way : item.getGetWays()) {
        addWay(way.caption,
               {this, [way] { PropsController::get().onGetWayClick({.id = way.link, .argument = way.argument}); }});
    }
}

// The label was made visible in active, so it is hidden again when there is no recipe or its
// material list is empty. The amount is that of the recipe's first material, while the name and
// colour come from the item shown.
void TipDressView::showComposeNote(const ItemTemplate& material, int composedTid) {
    const auto recipe = conf(table::player_combi_data).find(composedTid);
    if (!recipe || recipe->materials.empty()) return _ui.labCompose->setVisible(false);
    const auto color = Quality::PropNameColor.at(static_cast<std::size_t>(material.getDefaultcolor()));
    _ui.labCompose->setText(lang(text::ComposedFrom, recipe->materials.front().num,
                                 fmt::format("<font color ='{}'>{}</font>", color, material.getName())));
}

// One body serves the mount, wing and weapon rows. The branches on the row type must stay `if
// constexpr`, so that a field is compiled just for the rows that the branch admits.
template <class Row>
void TipDressView::showFigure(const Row& figure, int level) {
    constexpr bool IS_WEAPON = std::is_same_v<Row, ArmsModelRow>;
    _ui.imgName->setPictureName((IS_WEAPON ? "icons/trump/" : "icons/mounts/") + figure.art_name + ".png");
    const engine::Vec2 offset{static_cast<float>(figure.show_offset_x), static_cast<float>(figure.show_offset_y)};
    if constexpr (std::is_same_v<Row, WingModelRow>) {
        UIUtil::addWingEffect(
            _ui.modelArea, figure.show_id, figure.show_add_id, offset,
            {static_cast<float>(figure.show_add_offset_x), static_cast<float>(figure.show_add_offset_y)});
    } else {
        UIUtil::addEffectRo(_ui.modelArea, figure.res_id, {.offset = offset});
    }

    if (const auto strengthened = findNth(figure.act_attr, level)) {
        _ui.labFight->setText(strengthened->combatnum);
        for (const FigureAttribute& attr : strengthened->attr) {
            // A damage attribute of 250 is divided as a double to 2.5 and gets a percent sign;
            // other values print as they are. The pet prefix goes to damage attributes of figures
            // whose is_pet is 0.
            const bool isDamage = Common::IsInList(DAMAGE_ATTRIBUTES, attr.type);
            addAttribute(
                (isDamage && figure.is_pet == 0 ? lang(text::WordPet) : "") + AttributeConsts::getAttrDes(attr.type),
                isDamage ? numberText(static_cast<double>(attr.value) / 100) + "%" : std::to_string(attr.value),
                isDamage);
        }
    }
    // Mounts and wings may also raise the limits on growth and aptitude pills; a raise of 0 adds
    // no line.
    if constexpr (!IS_WEAPON) {
        if (figure.add_grow_dan > 0) addAttribute("成长丹使用上限", fmt::format("+{}", figure.add_grow_dan), true);
        if (figure.add_apti_dan > 0) addAttribute("资质丹使用上限", fmt::format("+{}", figure.add_apti_dan), true);
    }
}

void TipDressView::addAttribute(const std::string& name, const std::string& value, bool isSpecial) {
    const auto line = _ui.listAttributes->addItem<layout::ShowTipsCloth::Attribute>();
    line.labName->setText(name);
    line.labValue->setText(value);
    if (isSpecial) line.labName->setTextColor("gold");
}

void TipDressView::addWay(const std::string& caption, Callback<> follow) {
    const auto line = _ui.listWays->addItem<layout::ShowTipsCloth::Way>();
    line.btnWay->setText(caption);
    // The handler keeps its own copy of follow, and the tip closes before the way is followed.
    bindEvent(line.btnWay, [this, follow] {
        close();
        follow();
    });
}
