/*
 * Turns a piece of equipment, or the template of one, into the rows, fight text and essence that a
 * tip displays. ofPiece reads the values the piece really rolled, while ofTemplate lists what the
 * configuration allows, mostly as maxima; both branch on the item type and build their rows from
 * the same small helpers. The rows are built strictly in display order, and several helpers look
 * at the first or last row, so the order of the calls matters. Nothing is cached: slot strength,
 * forging data and the player's name are read from their models on each call.
 */
#include "zelgame/tip/model/EquipTipRows.h"

#include <fmt/format.h>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/gemstone.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace EquipTipRows {
namespace {

using AttributeConsts::getAttrDes;
using Row = EquipTipRow;
using Rows = std::vector<Row>;

constexpr auto SUPPRESSION = "战斗压制：";
constexpr auto MAKER = "打造者";

bool isOfPlayer(const PropsVo& item) {
    return item.getType() == BagDefine::ItemType::PlayerEquip;
}

// Types on this list hold hundredths of a percent, so callers print them through hundredths with a
// percent sign.
bool isRate(int type) {
    return Common::IsInList(PropsDefine::FormulaExclude, type);
}

// Divides as a double to keep the fraction: 1250 becomes 12.5, where integer division would give
// 12.
std::string hundredths(std::int64_t value) {
    return numberText(static_cast<double>(value) / 100);
}

// Player and pet equipment keep their lucky attributes in separate tables, so an id means
// something only together with the item's type.
Ptr<const LuckyAttrRow> luckyAttr(const PropsVo& item, int id) {
    return isOfPlayer(item) ? ConfigManager::getPlayerEquipLuckyAttrData(id)
                            : ConfigManager::getPetEquipLuckyAttrData(id);
}

// The strength level belongs to the slot and not to the piece: any player piece of this subtype
// gets the level the bag model holds for that position. The result is null for other equipment,
// for a subtype without a row, and when the level has no entry, so callers have to test it.
Ptr<const StrengthLevel> slotStrength(const PropsVo& piece) {
    const auto slot = conf(table::player_equipstr_data).find(piece.getSubtype());
    if (!slot || !isOfPlayer(piece)) return nullptr;
    return findNth(slot->lvs, BagModel::get().getStrengLevelByPos(piece.getSubtype()));
}

// Gives exactly two rows, the heading and then the attribute. ofPiece relies on this when it fills
// the right-hand column through front() and back().
Rows baseRows(int type, std::string_view separator, std::int64_t value) {
    return {{Row::Heading, lang(text::BaseAttributesTitle)},
            {Row::Attribute, fmt::format("{}{}{}", getAttrDes(type), separator, value)}};
}

void addRandomHeading(Rows& rows, std::string note = {}) {
    rows.push_back({Row::Heading, lang(text::RandomAttributesTitle), std::move(note)});
}

void addPairs(Rows& rows, const std::vector<std::string>& texts) {
    // Two texts share a row, and an odd last one gets an empty right side: three texts a, b, c
    // become (a, b) and (c, "").
    for (std::size_t i = 0; i < texts.size(); i += 2)
        rows.push_back({Row::Attribute, texts[i], i + 1 < texts.size() ? texts[i + 1] : ""});
}

// An empty left text is the signal that this quality has no hint; closeEmptyRandomPart tests for
// it.
Row noAttributesHint(int quality) {
    if (quality == BagDefine::QUALITY_GREEN) return {Row::Greyed, lang(text::GreenHasNoRandomAttributes)};
    return {Row::Greyed, quality == BagDefine::QUALITY_BLUE ? lang(text::BlueHasNoRandomAttributes) : ""};
}

/// Green and blue pieces say why they roll nothing; for the others the heading would stand over nothing, so it goes.
void closeEmptyRandomPart(Rows& rows, int quality) {
    if (Row hint = noAttributesHint(quality); !hint.left.empty()) return rows.push_back(std::move(hint));
    // Removes the heading that addRandomHeading pushed, so this has to run before anything else is
    // appended.
    if (!rows.empty() && rows.back().kind == Row::Heading) rows.pop_back();
}

// Suppression and, unless pairsAll is set, rates get a row each at once; the rest is collected and
// appended in pairs afterwards, so the rows can differ from the rolled order. With pairsAll a rate
// is written as its raw number and pet aptitude is listed too; without it a rate of 1250 reads
// "+12.5%" and aptitude is left out.
void addRolledRows(Rows& rows, const PropsVo& piece, bool pairsAll) {
    std::vector<std::string> paired;
    for (const RandomAttr& attr : piece.getRandomAttrList()) {
        if (attr.type == AttributeConsts::UPDATE_FIGHT_LEVEL) {
            rows.push_back({Row::Attribute, fmt::format("{}{}级", SUPPRESSION, attr.value)});
        } else if (!pairsAll && isRate(attr.type)) {
            rows.push_back({Row::Attribute, fmt::format("{}：+{}%", getAttrDes(attr.type), hundredths(attr.value))});
        } else if (pairsAll || attr.type != AttributeConsts::PET_APTITUDE) {
            // Without a lucky row for the index, the general attribute name stands in for its
            // description.
            const auto lucky = luckyAttr(piece, attr.index);
            paired.push_back((lucky ? lucky->describe1 : getAttrDes(attr.type)) + std::to_string(attr.value));
        }
    }
    addPairs(rows, paired);
    if (piece.getRandomAttrList().empty()) closeEmptyRandomPart(rows, piece.getDefaultcolor());
}

Rows rebornRows(const PropsVo& piece, Ptr<const PetInfoVo> pet, bool isCandidate) {
    Rows rows = baseRows(piece.getBaseAttr(), isCandidate ? "+" : " ", piece.getBaseAttrValue());
    addRandomHeading(rows);
    // Each entry pairs a rolled attribute with an optional highest value; the maximum is written
    // only where there is one.
    for (const auto& [attr, highest] : ForgingController::getModel().makeRandomAttrsMaxValueSame(piece)) {
        const auto lucky = luckyAttr(piece, attr.index);
        const int neededQuality = lucky ? lucky->pet_color : 0;
        // Needs a pet at all. If an attribute asks for quality 4, a pet of quality 3 gets a greyed
        // row with the requirement, one of quality 4 a normal row without it, and no pet a normal
        // row that still names the requirement. Without a lucky row the needed quality is 0.
        const bool counts = pet && pet->getQuality() >= neededQuality;
        const auto valueText = [type = attr.type](std::int64_t value) {
            return AttributeConsts::getAttrValueText(type, value);
        };
        rows.push_back(
            {pet && !counts ? Row::Greyed : Row::Attribute,
             highest ? fmt::format("{} {} (最高{}) ", getAttrDes(attr.type), valueText(attr.value), valueText(*highest))
                     : fmt::format("{} {} ", getAttrDes(attr.type), valueText(attr.value)),
             counts ? "" : ForgingConst::LuckyValidStr(neededQuality)});
    }
    rows.push_back({Row::Heading, MAKER});
    rows.push_back({Row::Attribute, piece.getPetEquipMaker().empty() ? "匿名" : piece.getPetEquipMaker()});
    return rows;
}

EquipTipContent gemTemplate(const PropsVo& gem) {
    // The gem has to have a row with at least one attribute, since the result of the search is
    // dereferenced directly and at(0) throws on an empty list. Only the first attribute is shown.
    const AttrEntry& attr = conf(table::gemstone).findFirst(&GemstoneRow::id, gem.getTid())->attrs.at(0);
    Rows rows = baseRows(attr.type, "+", attr.value);
    // Inserted in front because baseRows starts with the heading and the description is to stand
    // above it.
    rows.insert(rows.begin(), {Row::Description, gem.getItemDes()});
    return {rows, std::to_string(gem.getFight())};
}

EquipTipContent rebornTemplate(int tid) {
    const ForgingModel& forging = ForgingController::getModel();
    const MakeEquipTexts texts = forging.getMakeEquipAttrDes(tid, ForgingModel::TIP_STYLE);
    Rows rows{{Row::Heading, lang(text::BaseAttributesTitle)}, {Row::Attribute, texts.base}};
    addRandomHeading(rows, lang(text::RandomAttributeCount, forging.getMakeEquipCanRandomAttrNum(tid)));
    for (const auto& [range, note] : texts.random) rows.push_back({Row::Attribute, range, note});
    rows.push_back({Row::Heading, MAKER});
    // A template has no maker yet, so the current player is named, as the one who would forge it.
    rows.push_back({Row::Attribute, MainPlayData::get().getPlayerName()});
    return {rows, fmt::format("{}浮动", forging.getMakeEquipCanAddFight(tid).second)};
}

EquipTipContent plainTemplate(const PropsVo& item) {
    const bool ofPlayer = isOfPlayer(item);
    // Anything that is not player equipment is looked up as pet equipment. The row is dereferenced
    // at once, so the template id has to exist in that table.
    const EquipDataRow& base =
        *(ofPlayer ? ConfigManager::getPlayerEquipData(item.getTid()) : ConfigManager::getPetEquipData(item.getTid()));
    Rows rows = baseRows(base.base_attr_index, "+", base.base_attr_val);
    addRandomHeading(rows);
    // Starts from the template's own fight power and grows only with the paired attributes: 1000
    // with two of 50 and 30 gives 1080. Suppression and the separately listed pet rates are shown
    // but not added.
    std::int64_t fight = base.combatnum;
    std::vector<std::string> paired;
    for (const int id : item.configData->destip) {
        const LuckyAttrRow& lucky = *luckyAttr(item, id);
        if (lucky.type == AttributeConsts::UPDATE_FIGHT_LEVEL) {
            rows.push_back({Row::Attribute,
                            fmt::format("{}{}{}", SUPPRESSION, lucky.value.at(0), ofPlayer ? "级最高" : "(最高)")});
        } else if (!ofPlayer && isRate(lucky.type)) {
            // Takes the second entry of the value list as the maximum, so the list needs two;
            // at(1) throws otherwise.
            rows.push_back(
                {Row::Attribute, fmt::format("{}：+{}%(最高)", getAttrDes(lucky.type), hundredths(lucky.value.at(1)))});
        } else if (ofPlayer || lucky.type != AttributeConsts::PET_APTITUDE) {
            paired.push_back(lucky.describe);
            fight += lucky.combatnum;
        }
    }
    addPairs(rows, paired);
    if (item.configData->destip.empty()) closeEmptyRandomPart(rows, item.getDefaultcolor());
    return {rows, std::to_string(fight), base.essence};
}

}  // namespace

EquipTipContent ofPiece(const PropsVo& piece, Ptr<const PetInfoVo> pet, bool isCandidate) {
    const std::string fight = std::to_string(piece.getFight());
    // Reborn equipment is handled before the general check because its rows have a layout of their
    // own, with a maker and no essence.
    if (piece.getType() == BagDefine::ItemType::PetRebornEquip) return {rebornRows(piece, pet, isCandidate), fight};
    if (!piece.isPetEquip() && !isOfPlayer(piece)) return {{}, fight};

    const bool isPlayersCandidate = isCandidate && isOfPlayer(piece);
    Rows rows = baseRows(piece.getBaseAttr(), isPlayersCandidate ? "  " : "+", piece.getBaseAttrValue());
    if (const auto strength = slotStrength(piece)) {
        // Must come before the random heading is added: at this point front() is the base heading
        // and back() the base attribute, and a later push would make back() another row.
        rows.front().right = "强化属性";
        rows.back().right = fmt::format("{}  {}", getAttrDes(piece.getBaseAttr()), strength->base_attr_val);
    }
    addRandomHeading(rows);
    addRolledRows(rows, piece, isPlayersCandidate);
    return {rows, fight, piece.getEssence()};
}

EquipTipContent ofTemplate(const PropsVo& item) {
    if (item.getType() == BagDefine::ItemType::Gem) return gemTemplate(item);
    return item.getType() == BagDefine::ItemType::PetRebornEquip ? rebornTemplate(item.getTid()) : plainTemplate(item);
}

// Gives 0 wherever slotStrength finds nothing, so the result can be added without a test.
std::int64_t strengthFight(const PropsVo& piece) {
    const auto strength = slotStrength(piece);
    return strength ? strength->combat : 0;
}

}  // namespace EquipTipRows
