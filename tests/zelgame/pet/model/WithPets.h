// The fixture of the tests of the companions' model: sample records, a stocked bag, and the events that were fired.
#pragma once

#include <gmock/gmock.h>

#include "core/managers/ConfigManager.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/pet_cfg.h"
#include "support/InGame.h"
#include "support/SampleCompanions.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

class WithPets : public InGame {
protected:
    static constexpr int FREE = PetConst::PetState::Free;
    static constexpr int FIGHTING = PetConst::PetState::Fight;
    static constexpr int FITTED = PetConst::PetState::Combine;
    static PetModel& pets() { return PetModel::get(); }

    /// A companion of the sample, chosen by its id ("a" is 青鸾, "b" 紫苏, and so on), in her kind's own dress, so that
    /// the windows show a player's several companions, each in her own figure. She has the power that the server gives
    /// her kind before any aptitude, her kind's own, and the least intimacy her kind comes with.
    static PetRecord pet(std::string id, int state = FREE, int quality = 1, int level = 1, int fitSlot = 0) {
        const auto& kind = SampleCompanions::companionFor(id);
        const auto row = conf(table::pet_cfg).find(kind.tid);
        const std::int64_t fight = row && !row->combat.empty() ? row->combat.front() : 0;
        return {.id = std::move(id),
                .tid = kind.tid,
                .name = kind.name,
                .level = level,
                .star = quality,
                .state = state,
                .dress = kind.dress,
                .combi_pos = fitSlot,
                .intimacy = row && !row->intimacy_list.empty() ? row->intimacy_list.front().intimacy_min : 0,
                .attr_list = {{AttributeConsts::PET_FIGHT, fight}, {AttributeConsts::PET_TURNFIGHT, fight}}};
    }

    /// The record made a companion of another kind of the sample, with her name and dress.
    static PetRecord ofKind(PetRecord record, int tid) {
        const auto& kind = SampleCompanions::ofKind(tid);
        record.tid = kind.tid;
        record.name = kind.name;
        record.dress = kind.dress;
        return record;
    }

    static PetSkillEntry talent(int id, int level = 1) { return {id, PetConst::PetSkillType::TalentSkill, 0, level}; }
    static PetSkillEntry xinfa(int id, int slot, int level = 1) {
        return {id, PetConst::PetSkillType::LearnSkill, slot, level};
    }

    /// The record with the xinfa power that the server tells of it: what each xinfa it wears is worth at its level.
    static PetRecord withXinfaFight(PetRecord record) {
        std::int64_t fight = 0;
        for (const PetSkillEntry& skill : record.skills) {
            if (skill.type == PetConst::PetSkillType::LearnSkill) fight += PetSkillVo(skill.id, skill.level).getFight();
        }
        record.attr_list.push_back({AttributeConsts::PET_SKILLFIGHT, fight});
        return record;
    }

    void stockBag(int tid, int count) {
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 1, .tid = tid, .count = count, .pos = 1}}});
    }

    /// Fills as the events are fired.
    template <class E>
    Shared<std::vector<E>> listenTo() {
        const auto heard = makeShared<std::vector<E>>();
        EventBus::get().addEventListener<E>(&_listener, [heard](const E& event) { heard->push_back(event); });
        return heard;
    }

private:
    Owner _listener;
};
