// The tip service's tips of pets, their skills and their belongings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/tip/view/pet/PetSkillTipOptions.h"

class BaseView;
class PetInfoVo;
class PetSkillVo;
class TipGodXFView;
class TipXFView;
struct AttrEntry;

class TipCompanions {
public:
    /// Cards go to their show windows and dresses to their tip; the preview of any other item is returned.
    Ptr<BaseView> showTipsWithEffectByItemid(int tid, const std::optional<std::string>& askingView = {});
    void showPetChipTips(int chipTid);
    /// The xinfa of a book, at the level it teaches, without buttons.
    Ptr<BaseView> showPetSkillTipsByItemid(int bookTid);
    /// No first text means no buttons.
    Ptr<TipXFView> showPetSkillTips(int skillId, int level, const std::string& btn1Text = {},
                                    Callback<> btn1Action = {}, const std::string& btn2Text = {},
                                    Callback<> btn2Action = {}, const PetSkillTipOptions& options = {});
    /// `viewOnly` for the god pet windows, which only inform.
    Ptr<TipGodXFView> showGodPetSkillTips(const Shared<PetSkillVo>& skill, const Shared<PetInfoVo>& pet,
                                          bool viewOnly = false);
    /// With a pet, the piece can be put on it or composed for it.
    Ptr<BaseView> showPetAwakenTips(int tid, const Shared<PetInfoVo>& pet = {});
    Ptr<BaseView> showPetArtifact(int artifactId, bool isGet, bool isShowUpBtn);
    void openBeautyHeartTips(int tid);
    void showGodPetWithPetTid(int petTid);
    void showPetArtifactList();

    // Popups that close themselves; one that shows takes the new values.
    void showPetFitSuccess(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t playerGain);
    void showPetLevelUp(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain, int level);
    void showPetSkillUp(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                        std::int64_t playerGain, std::int64_t petGain);
    /// The ways to the locked sixth fit slot.
    void openFitSlotTips();
    /// The text is markup.
    void showSkillExpCritView(const std::string& text);
};
