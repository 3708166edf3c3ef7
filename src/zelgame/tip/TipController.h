// The service through which every feature shows floating messages, dialogs and tips.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/tip/topics/TipDialogs.h"
#include "zelgame/tip/topics/TipHelpers.h"
#include "zelgame/tip/topics/TipMessages.h"

struct RewardRecord;
class PetSkillVo;
class PropsVo;

struct MedalGains {
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t life = 0;
};

/// Its entries are those of its topics: `TipController::get().showMsgOnNode(text)`.
class TipController : public Controller<TipController>, public TipDialogs, public TipHelpers, public TipMessages {
public:
    void showTipsByItemType(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
    void showGetGiftResult(const std::vector<RewardRecord>& /*rewards*/) { notYetBuilt(); }
    void showgetSomething(const std::vector<RewardRecord>& /*gains*/, const std::string& /*heading*/) { notYetBuilt(); }
    void showGetWeaponByLevel(int /*suitLevel*/) { notYetBuilt(); }
    void init() override;
    void disconnect() override { closeHelp(); }

    void showGoldNoEnough() { notYetBuilt(); }
    void showPetTalent(const Shared<PetSkillVo>&) { notYetBuilt(); }
    void showDCSortGiftResult(const std::vector<RewardRecord>&) { notYetBuilt(); }
    void showPetDecomposeAward(const std::vector<RewardRecord>&) { notYetBuilt(); }
    void petSavvyLvupTips(std::int64_t, std::int64_t) { notYetBuilt(); }
    void showArtifactWearSuccess(std::int64_t, std::int64_t) { notYetBuilt(); }
    void petMedalUpLvlTips(const MedalGains&) { notYetBuilt(); }
    void petMedalUpStarLvTips(const MedalGains&, int) { notYetBuilt(); }
    void showUseLvUpPropDialog(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
};
