/*
 * Turns presses on the skill side into attacks, skills and pet calls, and shows a skill's tip
 * while its button is held. bindSkill gives the skill buttons the same handling of click, hold and
 * release; skillClick then looks for a reason to refuse before the scene is asked to attack. A war
 * skill comes by event, flies to its button as an icon, and is usable from there once it lands.
 * The guide of the XP skill is a pending flag and an arrow, both cleared when callPets succeeds.
 */
#include "zelgame/hud/view/skills/SkillControls.h"

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/hud.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/hud/view/skills/SkillSlots.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

// Held this long, a press shows the tip and no longer uses the skill.
constexpr double TIP_PRESS_SECONDS = 0.9;
constexpr double CLICK_GRACE_SECONDS = 0.1;
/// Among the character's six skills.
constexpr int XP_SKILL_INDEX = 6;
constexpr int XP_ARROW_SECONDS = 5;

constexpr auto SKILL_ID_PARAM = "skillId";
constexpr float WAR_SKILL_START_SCALE = 0.3F;
constexpr float WAR_SKILL_START_HEIGHT = 100;
constexpr double WAR_SKILL_FLIGHT_SECONDS = 0.6;

constexpr int XP_GUIDE_DUNGEON = 205;
constexpr double XP_ARROW_DELAY_SECONDS = 0.01;

/// Empty when nothing speaks against it.
std::string whyNoSkill(const MainPlayerSo& player, int skillId) {
    const SkillModel& skills = ModelManager::getModel<SkillModel>();
    // The order decides which reason the player reads: a locked skill pressed while swimming
    // reports the swimming.
    if (TeamController::get().getSceneFollowState()) return lang(text::BusyFollowingLeader);
    if (player.getIsInSwimArea()) return lang(text::NotWhileSwimming);
    if (player.isDizzyState()) return lang(text::NotWhileDizzy);
    if (player.isForbidSkill()) return lang(text::SkillsForbidden);
    if (!skills.getHasSkill(skillId)) return lang(text::SkillSlotLocked);
    if (skills.isSkillCd(skillId)) return lang(text::SkillCoolingDown);
    return {};
}

}  // namespace

SkillControls::SkillControls(const Side& ui) : HudPart(ui), _ui(ui) {
    bindEvent(ui.attack_btn, [] { attack(); });
    bindEvent(ui.jump, [] { SceneController::get().playerDoJump(); });
    bindEvent(ui.switch_target, [] { SceneController::get().playerChangeTarget(true); });
    int pos = SkillSlots::FIRST_POS;
    for (const auto& box : {ui.skill_box1, ui.skill_box2, ui.skill_box3}) {
        // pos is captured by value, so each box keeps its own position while the variable counts
        // on.
        bindSkill(box, {*this, [pos] { skillClick(pos); }}, {*this, [pos] { return characterSkillTip(pos); }});
        ++pos;
    }
    bindSkill(ui.SP_skill, {this, &SkillControls::callPets}, {*this, [] { return characterSkillTip(XP_SKILL_INDEX); }});
    const auto useWarSkill = [this] {
        // Read at the press, because the button gets its skill long after this binding; 0 stands
        // for none.
        if (warSkillId() != 0) SceneController::get().playerTryAttack(warSkillId());
    };
    const auto warSkillTip = [this] {
        const auto row = ConfigManager::getSkill(warSkillId());
        return row ? Tip{row->name, row->skill_short_des} : Tip{};
    };
    bindSkill(ui.btnWarSkill, {*this, useWarSkill}, {*this, warSkillTip});

    addGlobalEventHandler<Event::MainPlayerAddWarSkill>([this](const auto& event) { flyWarSkill(event.skillId); });
    addGlobalEventHandler<Event::MainPlayerRemoveWarSkill>([this] { _ui.btnWarSkill->setVisible(false); });
    // Only notes that the guide is due: the next GuideAutoDo then calls the pets.
    addGlobalEventHandler<Event::ShowSKill5Guide>([this] { _showsXpGuide = true; });
    addGlobalEventHandler<Event::ExitDrama>([this](const Event::ExitDrama& event) {
        const int dungeon = ModelManager::getModel<DupModel>().getEnterDupId();
        if (event.dramaId == GuideDefine::XPDramaIndex && dungeon == XP_GUIDE_DUNGEON) addUseSpSKillGuide();
    });
    addGlobalEventHandler<Event::GuideAutoDo>(&SkillControls::onGuideAutoDo);
}

SkillControls::~SkillControls() {
    // The icon lives in the scene's effect layer, not under this part's widgets, so it has to be
    // removed separately.
    if (_warSkillIcon) _warSkillIcon->destroy();
}

// A press starts the tip's timer. Released after 0.5 seconds, it kills the timer and the click
// uses the skill; held past 0.9, it shows the tip and the click that follows is swallowed. The
// timer and the flag are shared by all the buttons bound here.
void SkillControls::bindSkill(Ptr<zel::Widget> button, Callback<> use, Callback<Tip()> tip) {
    bindEvent(button, [this, use] {
        // The exchange clears the flag as it reads it, so one tip swallows one click at most.
        if (!std::exchange(_ignoresNextClick, false)) use();
    });
    const auto showTip = [this, button, tip] {
        _ignoresNextClick = true;
        const Tip shown = tip();
        TipController::get().showHelp(shown.text, button->getDerivedPosition(), shown.title);
    };
    bindEvent(button, zel::TouchBegan, [this, showTip] {
        // A press may begin before another button's release; only the latest may show its tip.
        game().timer().killTimer(_tipTimer);
        _tipTimer = game().timer().delayCallback(TIP_PRESS_SECONDS, {*this, showTip});
    });
    const auto release = [this] {
        game().timer().killTimer(_tipTimer);
        TipController::get().closeHelp();
        // The flag outlives the release by a moment, so that a click arriving just after it is
        // still swallowed. When the finger slid off and no click comes, this clears the flag, and
        // the next press works normally.
        game().timer().delayCallback(CLICK_GRACE_SECONDS, {*this, [this] { _ignoresNextClick = false; }});
    };
    bindEvent(button, zel::TouchEnded, release);
    bindEvent(button, zel::TouchLeaved, release);
}

SkillControls::Tip SkillControls::characterSkillTip(int index) {
    const auto skill = ModelManager::getModel<CharacterModel>().getSkillByIndex(index);
    return skill ? Tip{skill->getName(), skill->getDes()} : Tip{};
}

void SkillControls::attack() {
    const auto player = SceneController::getMainPlayerSo();
    if (!player) return;
    if (player->getIsInSwimArea()) return showMessage(lang(text::NotWhileSwimming));
    if (player->isForbidSkill()) return showMessage(lang(text::SkillsForbidden));
    SceneController::get().playerTryAttack(SkillModel::NORMAL_ATTACK_ID);
}

void SkillControls::skillClick(int pos) {
    const auto player = SceneController::getMainPlayerSo();
    if (!player) return;
    const int skillId = ModelManager::getModel<SkillModel>().getSkillIdByPos(pos);
    if (const std::string reason = whyNoSkill(*player, skillId); !reason.empty()) return showMessage(reason);
    // This slot has a condition of its own, asked only once nothing general speaks against the
    // skill.
    if (pos == SkillConsts::SKILL_POS_4 && !MainPlayerStateUtil::getSkill4CanPlay(true)) return;
    SceneController::get().playerTryAttack(skillId);
}

// Serves the button and the guide's automatic step alike. A refused call leaves the arrow
// standing, so it can still lead to a later try.
void SkillControls::callPets() {
    if (!MainPlayerStateUtil::getXpSkillCanPlay(true)) return;
    SceneController::getMainPlayerSo()->appearance().doXPPetCall();
    _showsXpGuide = false;
    // Removed only if this class put one up, so that an arrow of another guide is left alone.
    if (std::exchange(_hasXpArrow, false)) GuideController::get().removeGuideArrowOf(_ui.SP_skill);
}

// The button itself holds the id, written by showWarSkill, so there is no second copy to keep in
// step.
int SkillControls::warSkillId() const {
    return static_cast<int>(_ui.btnWarSkill->getIntParam(SKILL_ID_PARAM));
}

void SkillControls::flyWarSkill(int skillId) {
    using namespace engine::action;
    const auto start = SceneController::getMainPlayerWorldPosition();
    // Without a position to start from, or outside the peak competition, the event is dropped and
    // the button stays as it was.
    if (!start || !MapTypeUtil::isInPeakCompetition()) return;
    // Out of sight until the icon lands, when showWarSkill fills it and shows it again.
    _ui.btnWarSkill->setVisible(false);

    const auto layer = game().scene().uiEffectLayer;
    const auto icon = layer->getOrCreateChild<zel::Picturebox>("warSkillIcon");
    _warSkillIcon = Ptr<zel::Widget>(icon);
    // The icon is reused by name. If a second skill arrives in mid-flight, the first flight must
    // stop, or its landing would still give the button the first skill.
    icon->stopAllActions();
    icon->setPictureName(SkillSlots::iconOf(skillId));
    icon->setScale(WAR_SKILL_START_SCALE);
    icon->setDerivedPosition(*start + engine::Vec2(0, WAR_SKILL_START_HEIGHT));
    // The button has another parent than the icon, so its position is converted into the layer's
    // own coordinates for the move.
    const engine::Vec2 goal = layer->derivedToLocal(_ui.btnWarSkill->getDerivedPosition());
    // Move and growth run together for 0.6 seconds; then the button is filled, and only after that
    // does the icon go, which leaves no gap between the two.
    icon->runAction(sequence({spawn({moveTo(WAR_SKILL_FLIGHT_SECONDS, goal), scaleTo(WAR_SKILL_FLIGHT_SECONDS, 1)}),
                              call({*this, [this, skillId] { showWarSkill(skillId); }}), removeSelf()}));
}

// Stores the id before the button is shown, since press and tip both read it. A skill without a
// row gets an empty name but is shown all the same.
void SkillControls::showWarSkill(int skillId) {
    const auto row = ConfigManager::getSkill(skillId);
    const auto& button = _ui.btnWarSkill;
    button->setIntParam(SKILL_ID_PARAM, skillId);
    button.skillnamebg.lblName->setText(row ? row->name : std::string());
    button.skillnamebg->setVisible(true);
    button.icon->setPictureName(SkillSlots::iconOf(skillId));
    // Clears the cooldown display, so that a new skill does not appear with the remainder of the
    // one before.
    button.skill_cd->jumpToValue(0);
    button.labCDTime->setVisible(false);
    button->setVisible(true);
}

void SkillControls::addUseSpSKillGuide() {
    // Set before the returns below, so GuideAutoDo calls the pets even where no arrow appears.
    _showsXpGuide = true;
    const SkillModel& skills = ModelManager::getModel<SkillModel>();
    if (!MapTypeUtil::isInDup() || DramaController::get().isInDrama()) return;
    // While the skill cools down, the arrow would point at a button that cannot be used.
    if (skills.isSkillCd(skills.getSkillIdByPos(SkillConsts::XP_SKILL_POS))) return;
    const auto pointAtSlot = [this] {
        _hasXpArrow = true;
        GuideController::get().createGuideArrowByAuto(_ui.SP_skill, lang(text::GuideUseXpSkill),
                                                      GuideDefine::GUIDE_ARROW_DIR::LEFT, true, XP_ARROW_SECONDS, true,
                                                      false);
    };
    game().timer().delayCallback(XP_ARROW_DELAY_SECONDS, {*this, pointAtSlot});
}

void SkillControls::onGuideAutoDo() {
    // The XP skill goes first, and the exchange uses up its flag, so one notice leads to one
    // automatic call. Without it, only step 1 of PET_REBORN is closed here; other guides are left
    // alone.
    if (std::exchange(_showsXpGuide, false)) return callPets();
    GuideController& guide = GuideController::get();
    if (!guide.checkGuideById(GuideDefine::GUIDE_ID::PET_REBORN, 1)) return;
    guide.setGuideState(false);
    guide.setCurGuideStep(GuideDefine::GUIDE_ID::OVER_GUIDE, 0);
}
