/*
 * Carries the end of an escort from three server packets into the model and then to the player.
 * The escort's own result updates phase and state first and then opens a window, except after a
 * robbery, whose window is kept as a callback until the main player revives. Guard and robber
 * results become notices, one stored per kind, announced by ShowConvoyNotice and put on screen
 * only when a ShowConvoyResult event for that kind arrives. Logging out drops both the notices and
 * the waiting window.
 */
#include "zelgame/convoy/topics/ConvoyResults.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/ConvoyProtocol.h"
#include "schema/convoy_award_config.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// An escort's own end.
enum Result { Delivered = 1, Robbed = 2, Failed = 3 };
/// The end of a guarded escort; each is also the kind of its notice.
enum GuardResult { Guarded = 1, OutOfTime = 2, GuardedRobbed = 3 };
constexpr int SECOND_STAGE = 2;

// A level without an award row yields an empty text, so the notice is still sent, with nothing in
// the award's place.
std::string guardianAwardText(int awardLevel, int rate) {
    const auto row = ConvoyAwards::rowOf(awardLevel);
    return row ? ConvoyAwards::awardText(row->guardian_award, rate) : std::string();
}

}  // namespace

void ConvoyResults::addAllGlobalEventHandler() {
    // The event is named as a template argument because onRelive takes no parameter to deduce it
    // from, unlike the handler below.
    addGlobalEventHandler<Event::MainPlayerRelive>(&ConvoyResults::onRelive);
    addGlobalEventHandler(&ConvoyResults::onShowConvoyResult);
}

void ConvoyResults::backLogin() {
    _convoyResult.clear();
    _reliveCallBack = nullptr;
}

void ConvoyResults::onSCConvoyResult(const SC_CONVOY_RESULT& packet) {
    ConvoyController& convoy = ConvoyController::get();
    ConvoyModel& model = getModel();
    convoy.closeNavView();
    SceneController::get().playerRockerStand();
    model.setConvoyLevel(packet.new_convoy_level);
    // A window still waiting from an earlier escort is dropped, so the next revival cannot open an
    // outdated result.
    _reliveCallBack = nullptr;
    // Set when the escort has a second part to go: the phase becomes 2 and the state stays as it
    // is. Otherwise the phase returns to 1 and the state to Normal.
    const bool goesOn = packet.is_continue == 1;
    if (goesOn) {
        model.setPhase(SECOND_STAGE);
    } else {
        model.setPhase(1);
        model.setState(ConvoyConst::ConvoyState::Normal);
        ConvoyArrival::get().oprState(false);
    }
    // Windows open only after the model is updated, because the navigation view reads the normal
    // state to choose which of its halves to show.
    switch (packet.result) {
        case Delivered:
            if (goesOn) return convoy.openNavView();
            return convoy.openSuccessView(packet.convoy_level, packet.award_level, packet.extra_percent);
        case Robbed:
            // The packet is captured by value: the callback runs long after this handler's
            // reference has ended.
            _reliveCallBack = [packet] {
                ConvoyController::get().openDefeatView(packet.convoy_level, packet.award_level, packet.extra_percent,
                                                       Robbed, packet.rob_name);
            };
            return;
        case Failed:
            return convoy.openDefeatView(packet.convoy_level, packet.award_level, packet.extra_percent, Failed);
        default: return;
    }
}

void ConvoyResults::onRelive() {
    // The member is emptied before the call, so one robbery opens one window and later revivals do
    // nothing.
    if (const auto open = std::exchange(_reliveCallBack, nullptr)) open();
}

void ConvoyResults::onSCProtectResult(const SC_PROTECT_RESULT& packet) {
    const int limit = ConfigManager::getSystemParam(ConvoyConst::SysID::ProtectLimit);
    // The name goes into markup text, so characters of it that would read as tags are escaped
    // first.
    const std::string name = zel::escapeMarkup(packet.name);
    ConvoyNotice notice;
    // The reached limit takes precedence over the kind of end: it replaces the text, while the
    // notice is still filed under packet.result.
    if (getModel().getProtectTimes() >= limit) {
        notice = {text::ProtectLimitReached, {name, std::to_string(limit)}};
    } else if (packet.result == Guarded) {
        notice = {text::GuardedDelivered, {name, guardianAwardText(packet.award_level, packet.extra_percent)}};
    } else if (packet.result == OutOfTime) {
        notice = {text::GuardedOutOfTime, {name, std::to_string(packet.value)}};
    } else if (packet.result == GuardedRobbed) {
        notice = {text::GuardedRobbed, {name}};
    }
    // Must stay ahead of the cast below, which needs a value from 1 to 3. Any other result leaves
    // the following, the model and the stored notices untouched.
    if (packet.result < Guarded || packet.result > GuardedRobbed) return;
    ConvoyGuard::get().stopFollowTarget();
    getModel().setTarConvoyLevel(packet.convoy_level);
    notify(static_cast<ConvoyConst::NoticeType>(packet.result), std::move(notice));
}

void ConvoyResults::onSCRobResult(const SC_ROB_RESULT& packet) {
    const int limit = ConfigManager::getSystemParam(ConvoyConst::SysID::RobLimit);
    const std::string name = zel::escapeMarkup(packet.name);
    ConvoyModel& model = getModel();
    // Compares the count stored before this packet. With a limit of 3, a stored 2 and a packet
    // count of 3, the award is still told, with 0 robberies left; the next result finds 3 stored
    // and gets the limit text.
    if (model.getRobTimes() >= limit) {
        notify(ConvoyConst::NoticeType::Rob, {text::RobLimitReached, {name, std::to_string(limit)}});
    } else {
        const int award =
            ConvoyAwards::awardIdAt(packet.award_level, packet.convoy_level, ConvoyAwards::Kind::SecondRob);
        notify(ConvoyConst::NoticeType::Rob, {text::RobbedEscortOf,
                                              {name, ConvoyAwards::awardText(award, packet.extra_percent),
                                               std::to_string(limit - packet.rob_times)}});
    }
    // Stored last, since the limit check above depends on the previous count.
    model.setRobTimes(packet.rob_times);
}

void ConvoyResults::notify(ConvoyConst::NoticeType kind, ConvoyNotice notice) {
    // A newer notice replaces the unread one of its kind. It is stored before the event fires, so
    // that a listener can already fetch it through noticeOf.
    _convoyResult[kind] = std::move(notice);
    fireGlobalEvent(Event::ShowConvoyNotice{kind});
}

// The result points into the map. It stays valid while other kinds are added, but not beyond
// backLogin, which clears the map.
Ptr<const ConvoyNotice> ConvoyResults::noticeOf(ConvoyConst::NoticeType kind) const {
    const auto found = _convoyResult.find(kind);
    return found == _convoyResult.end() ? nullptr : &found->second;
}

void ConvoyResults::onShowConvoyResult(const Event::ShowConvoyResult& event) {
    // Reading does not remove the notice, so it can be shown again until it is replaced or the
    // player logs out.
    const auto notice = noticeOf(event.type);
    if (!notice) return;
    TipController::get().showMessage(lang(text::PromptTitle), fillPlaceholders(rawText(notice->langID), notice->args));
}
