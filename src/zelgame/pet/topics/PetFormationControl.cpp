#include "zelgame/pet/topics/PetFormationControl.h"

#include <algorithm>

#include "core/Async.h"
#include "core/GameMode.h"
#include "core/utils/Color.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "schema/formation.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loading/PreLoadUtil.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/PetFightEvents.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace {

/// The first bench opens with the fit slot after this one.
constexpr int FIT_SLOTS_BEFORE_BENCH = 4;

/// A pet that has left the player (released, merged away) stands nowhere in a formation that still names it: a
/// change built on it would name a pet the server cannot take, and the free place it holds would stay taken.
FormationRecord storedFormation(int type, std::optional<int> id = {}) {
    const PetModel& model = PetTools::model();
    const int wanted = id.value_or(model.getFormationID(type));
    FormationRecord formation{.id = wanted, .members = model.getFormationInfo(type, wanted)};
    std::erase_if(formation.members, [&](const FormationMember& member) { return !model.getPetInfo(member.id); });
    return formation;
}

void sendFormation(int type, const FormationRecord& formation) {
    const auto row = conf(table::formation_data).find(formation.id);
    if (row && row->open_level > MainPlayData::get().level)
        return PetTools::showTip(lang(text::FormationOpensAtLevel, row->open_level));
    sendNetMsg(CS_FORMATION_UPDATE{type, formation});
}

auto standsOn(int pos, int memberType) {
    return [=](const FormationMember& member) { return member.pos == pos && member.type == memberType; };
}

auto isPlaceOf(const std::string& petId, int memberType) {
    return [=](const FormationMember& member) { return member.id == petId && member.type == memberType; };
}

std::string endTextOf(const SC_LOOK_PET_BATTLE_REPORT& packet) {
    const auto argument = [&](int position) {
        return position <= countOf(packet.args) ? nth(packet.args, position) : 0;
    };
    const auto name = [&](int position) {
        return position <= countOf(packet.names) ? zel::escapeMarkup(nth(packet.names, position)) : "";
    };
    switch (argument(1)) {
        case PetFightConst::FightType::Dungeon: return lang(text::ReplayOfDungeon, name(1), argument(2));
        case PetFightConst::FightType::PVP: {
            const auto record = PetPVPController::getModel().getRecordByReportID(packet.report.id);
            if (!record) return {};
            return lang(text::ReplayOfArena, zel::escapeMarkup(MainPlayData::get().playerName),
                        zel::escapeMarkup(record->name));
        }
        case PetFightConst::FightType::GuildWar:
            return "<text align='center'>胜 【" + Color::getRedTxt(name(1)) + "】 vs 败 【" +
                   Color::getGreenTxt(name(2)) + "】</text>";
        default: return {};
    }
}

}  // namespace

void PetFormationControl::sendFormationInfo(int type) {
    sendNetMsg(CS_FORMATION_INFO{type});
}

void PetFormationControl::sendFormationMember(int type, const std::vector<FormationMember>& members) {
    sendFormation(type, {.id = PetTools::model().getFormationID(type), .members = members});
}

void PetFormationControl::sendFormationID(int type, int id) {
    sendFormation(type, storedFormation(type, id));
}

void PetFormationControl::sendFormationUpByPos(int type, const std::string& petId, int pos, int memberType) {
    FormationRecord formation = storedFormation(type);
    auto& members = formation.members;
    const auto occupant = std::ranges::find_if(members, standsOn(pos, memberType));
    const auto earlier = std::ranges::find_if(members, isPlaceOf(petId, memberType));
    if (occupant == members.end()) {
        if (earlier != members.end()) members.erase(earlier);
        members.push_back({.pos = pos, .id = petId, .type = memberType});
    } else {
        if (earlier != members.end()) earlier->id = occupant->id;
        occupant->id = petId;
    }
    sendFormation(type, formation);
}

void PetFormationControl::sendFormationUp(int type, const std::string& petId) {
    FormationRecord formation = storedFormation(type);
    const auto& row = *confById(table::formation_data, formation.id);
    std::vector<int> positions = row.pos;
    positions.insert(positions.begin(), row.kernel);
    const auto free = std::ranges::find_if(
        positions, [&](int pos) { return std::ranges::none_of(formation.members, standsOn(pos, ON_GRID)); });
    if (free != positions.end())
        formation.members.insert(formation.members.begin(), {.pos = *free, .id = petId, .type = ON_GRID});
    sendFormation(type, formation);
}

void PetFormationControl::sendFormationDown(int type, const std::string& petId) {
    FormationRecord formation = storedFormation(type);
    std::erase_if(formation.members, [&](const FormationMember& member) { return member.id == petId; });
    sendFormation(type, formation);
}

void PetFormationControl::onSCFormationInfo(const SC_FORMATION_INFO& packet) {
    PetTools::model().setFormationList(packet.type, packet.current_id, packet.formations);
    syncLoadFormationEffects(packet.type);
}

void PetFormationControl::onSCFormationUpdate(const SC_FORMATION_UPDATE& packet) {
    PetTools::model().updateFormation(packet.type, packet.formation);
    syncLoadFormationEffects(packet.type);
}

bool PetFormationControl::isInFormation(int type, const std::string& petId, std::optional<int> id,
                                        int memberType) const {
    return std::ranges::any_of(storedFormation(type, id).members, isPlaceOf(petId, memberType));
}

bool PetFormationControl::isHasPet(int type, std::optional<int> id) const {
    return !storedFormation(type, id).members.empty();
}

SubstituteState PetFormationControl::getSubstituteState(int type, std::optional<int> id, int bench) const {
    if (!isSubstitutePosOpen(bench)) return {PetConst::SubstitutePosState::Lock};
    const auto members = storedFormation(type, id).members;
    const auto seated = std::ranges::find_if(members, standsOn(bench, PetConst::FormationMemberType::Substitute));
    if (seated == members.end()) return {PetConst::SubstitutePosState::Empty};
    return {PetConst::SubstitutePosState::Pet, seated->id};
}

bool PetFormationControl::isSubstitutePosOpen(int bench) const {
    return PetTools::controller().isFitPosOpen(FIT_SLOTS_BEFORE_BENCH + bench);
}

bool PetFormationControl::isFormationSkillTarget(int type, std::optional<int> id, int pos) const {
    // The server names the formation, which this client's tables may not know.
    const auto row = conf(table::formation_data).find(storedFormation(type, id).id);
    const auto skill = row ? conf(table::skill).find(row->skill) : nullptr;
    const auto target = skill ? findNth(skill->round_target, 1) : nullptr;
    return target && (target->type == PetFightConst::FormationTargetType::All || Common::IsInList(target->args, pos));
}

void PetFormationControl::syncLoadFormationEffects(int type) {
    std::vector<int> dresses;
    for (const FormationMember& member : storedFormation(type).members) {
        if (const Pet pet = PetTools::model().getPetInfo(member.id)) dresses.push_back(pet->getDress());
    }
    game().async().run({&PetTools::controller(), [files = ResUtil::getModelResList(dresses)] {
                            return PreLoadUtil::loadCSpritesOneAFrame(files);
                        }});
}

void PetFormationControl::sendLookPetBattleReport(std::int64_t reportId) {
    sendNetMsg(CS_LOOK_PET_BATTLE_REPORT{reportId});
}

void PetFormationControl::onSCLookPetBattleReport(const SC_LOOK_PET_BATTLE_REPORT& packet) {
    forgetReplay();
    const auto argument = [&](int position) {
        return position <= countOf(packet.args) ? nth(packet.args, position) : 0;
    };
    PetFightController::get().playPetBattleThen(
        packet.report, FightSetup::report(argument(1), argument(2)),
        {&_replay, [endText = endTextOf(packet)] { PetFightController::get().openReportEndView(endText); }});
}

void PetFormationControl::sendBroadcastRoundBattle(int mission) {
    sendNetMsg(CS_BROADCAST_ROUND_BATTLE{mission});
}
