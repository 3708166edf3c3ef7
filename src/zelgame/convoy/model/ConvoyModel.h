// The player's escort as the server reports it: state and stage, the escort's level, the day's counts, the time
// limit and the bonus rates, and the favourability.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"

class ConvoyModel : public BaseModel {
public:
    using ConvoyState = ConvoyConst::ConvoyState;

    void setState(ConvoyState state);
    ConvoyState getState() const { return _s.state.value_or(ConvoyState::Normal); }
    bool getIsNormalState() const { return getState() == ConvoyState::Normal; }
    bool getIsConvoyState() const { return getState() == ConvoyState::Ing; }
    /// The player guards another player's escort.
    bool getIsProtectState() const { return getState() == ConvoyState::Protect; }

    void setPhase(int phase);
    int getPhase() const { return _s.phase; }
    void setConvoyLevel(int level);
    int getConvoyLevel() const { return _s.convoyLevel; }

    void setConvoyTimes(int times);
    /// Empty until the server has said.
    std::optional<int> getConvoyTimes() const { return _s.convoyTimes; }
    void setProtectTimes(int times) { _s.protectTimes = times; }
    int getProtectTimes() const { return _s.protectTimes; }
    void setRobTimes(int times) { _s.robTimes = times; }
    int getRobTimes() const { return _s.robTimes; }

    void setConvoyTimeLimit(std::int64_t serverTime) { _s.convoyTimeLimit = serverTime; }
    std::int64_t getConvoyTimeLimit() const { return _s.convoyTimeLimit; }
    void setProtectTargetName(std::string name) { _s.protectName = std::move(name); }
    const std::string& getProtectTargetName() const { return _s.protectName; }
    void setIsUseConvoySkill(int used);
    bool getIsUseConvoySkill() const { return _s.isUseConvoySkill == 1; }
    void setTarConvoyLevel(int level) { _s.tarConvoyLevel = level; }
    int getTarConvoyLevel() const { return _s.tarConvoyLevel; }

    void setExtraPercent(int rate) { _s.extraPercent = rate; }
    /// The own escort's bonus with the VIP level's, in ten-thousandths.
    int getExtraPercent() const;
    void setProtectExtraPercent(int rate) { _s.protectExtraPercent = rate; }
    int getProtectExtraPercent() const;

    void setFavorability(int value, int maximum);
    int getFavorability() const { return _s.favorability; }
    int getFavorabilityMax() const { return _s.favorabilityMax; }

    /// Set when the trace panel's go button has walked the player; a new stretch of the walk clears it.
    void setTipTag(bool tag) { _s.tipTag = tag; }
    bool getTipTag() const { return _s.tipTag; }

    /// Everything back as it was when the model was made.
    void reset();

private:
    /// What the server has said, and the go-hint flag; all of it goes at a return to login.
    struct Record {
        std::optional<ConvoyState> state;
        int phase = 0;
        int convoyLevel = 0;
        std::optional<int> convoyTimes;
        int protectTimes = 0;
        int robTimes = 0;
        std::int64_t convoyTimeLimit = 0;
        std::string protectName;
        int isUseConvoySkill = 0;
        int tarConvoyLevel = 0;
        int extraPercent = 0;
        int protectExtraPercent = 0;
        int favorability = 0;
        int favorabilityMax = 0;
        bool tipTag = false;
    };
    Record _s;
};
