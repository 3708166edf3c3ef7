#include "zelgame/scene/view/FlyTextUtil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/base/PerRun.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/text/BitmapTextNode.h"
#include "platform/engine/text/TextNode.h"
#include "protocol/BattleProtocol.h"
#include "schema/buff_data.h"
#include "texts/flyText.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace FlyTextUtil {
namespace {

using engine::Vec2;

constexpr double LIFETIME = 0.9;
/// Between texts that start at one place, so that each can be read.
constexpr double STAGGER = 0.14;
constexpr float LINE_HEIGHT = 54;
constexpr float RISE = 80;
constexpr float DRIFT = 46;
// In shares of the lifetime.
constexpr float POP_END = 0.16F;
constexpr float FADE_START = 0.62F;
constexpr float POP_SCALE = 1.6F;

constexpr float BYSTANDER_SCALE = 0.7F;
constexpr float XP_SKILL_SCALE = 1.3F;
/// The share of a body's height at which its numbers start.
constexpr float START_HEIGHT = 0.8F;
constexpr Vec2 NOTICE_OFFSET{0, 60};

// The fights of others give way to the player's own when the screen is full.
constexpr int MAX_TEXTS = 160;
constexpr int MAX_BYSTANDER_TEXTS = 80;
constexpr int MAX_TEXTS_PER_HIT = 6;
/// Over one target. Beyond it, as when a crowd strikes the player, the numbers could not be read anyway.
constexpr int MAX_TEXTS_PER_TARGET = 8;
/// Where the numbers of successive hits on one target start, beside and above the first, so that they do not pile
/// up and none comes down onto the target's name.
constexpr std::array<Vec2, MAX_TEXTS_PER_TARGET> LANES{
    {{0, 0}, {-56, 22}, {56, 22}, {-28, 48}, {28, 48}, {-84, 8}, {84, 8}, {0, 70}}};

constexpr auto DAMAGE_FONT = "fonts/fly_damage.fnt";
constexpr auto CRITICAL_FONT = "fonts/fly_critical.fnt";
constexpr auto WOUND_FONT = "fonts/fly_wound.fnt";
constexpr auto PET_FONT = "fonts/fly_pet.fnt";
constexpr auto HEAL_FONT = "fonts/fly_heal.fnt";
constexpr float DIGIT_SPACING = -3;

constexpr float WORD_FONT_SIZE = 24;
/// Between the player's plate and the middle of a notice over him, at the notice's largest as it springs up.
constexpr float NOTICE_PLATE_CLEARANCE = WORD_FONT_SIZE * POP_SCALE / 2 + 4;
/// Between a target's plate and the middle of a number over it, at the number's largest, at full scale.
constexpr float HIT_PLATE_CLEARANCE = 34;
constexpr float WORD_OUTLINE = 2;
constexpr auto MISS_COLOR = engine::Color::rgb(190, 225, 255);
constexpr auto SHIELD_COLOR = engine::Color::rgb(255, 230, 130);
constexpr auto BUFF_COLOR = engine::Color::rgb(255, 190, 110);
constexpr auto GAIN_COLOR = engine::Color::rgb(150, 255, 140);

/// A text springs up large, rises ever more slowly and fades.
struct Flight {
    Vec2 start{};
    float drift = 0;
    float scale = 1;

    void pose(engine::Node& node, float progress) const {
        const float travelled = 1 - (1 - progress) * (1 - progress);
        const float popLeft = std::max(0.0F, 1 - progress / POP_END);
        node.setPosition(start + Vec2(drift, RISE) * travelled);
        node.setScale(scale * (1 + (POP_SCALE - 1) * popLeft));
        node.setOpacity(toInt(engine::OPAQUE * std::min(1.0F, (1 - progress) / (1 - FADE_START))));
    }
};

/// Over whom a number flies, and where round its start.
struct Place {
    /// Empty for notices.
    std::string targetId{};
    std::size_t lane = 0;
    /// Of a fight of the player's side.
    bool isOwn = false;
};

struct FlyingText {
    Weak<engine::Node> node;
    Flight flight;
    /// Below 0 while it waits.
    double age = 0;
    Place place{};
};

struct FlyTexts : PerRun<FlyTexts> {
    Weak<engine::Node> layer;
    std::vector<FlyingText> inScene;
    std::vector<Weak<engine::Node>> inTurnBattle;
    /// Until the next notice over the main player may start.
    double noticeWait = 0;
};

Shared<engine::Node> makeNumber(std::string digits, const char* font) {
    const auto node = makeShared<engine::BitmapTextNode>(std::move(digits), font);
    node->setSpacing(DIGIT_SPACING);
    return node;
}

Shared<engine::Node> makeWords(std::string words, const engine::Color& color) {
    const engine::TextStyle style{.size = WORD_FONT_SIZE, .bold = true, .outlineSize = WORD_OUTLINE};
    const auto node = makeShared<engine::TextNode>(std::move(words), style);
    node->setTextColor(color);
    return node;
}

/// Empty for what has nothing to show.
Shared<engine::Node> makeHurtText(int hurtType, std::int64_t value, const char* woundFont) {
    using namespace BattleConsts;
    if (hurtType == BATTLE_HURT_TYPE_MISS) return makeWords(lang(text::FlyMiss), MISS_COLOR);
    if (value <= 0) return nullptr;
    const std::string amount = std::to_string(value);
    if (hurtType == BATTLE_HURT_TYPE_CRIT) return makeNumber(lang(text::FlyCritical, amount), CRITICAL_FONT);
    if (isHeal(hurtType)) return makeNumber("+" + amount, HEAL_FONT);
    return isWound(hurtType) ? makeNumber("-" + amount, woundFont) : nullptr;
}

bool hasRoom(int limit) {
    return FlyTexts::get().layer && countOf(FlyTexts::get().inScene) < limit;
}

void launch(const Shared<engine::Node>& node, const Flight& flight, double delay, const Place& place = {}) {
    FlyTexts::get().layer->addChild(node);
    flight.pose(*node, 0);
    node->setVisible(delay <= 0);
    FlyTexts::get().inScene.push_back({node.get(), flight, -delay, place});
}

/// The lane after that of the latest hit on the target whose numbers still fly. Empty when the target shows its fill
/// of numbers of that side, so that the player's own still show over a target of a crowd.
std::optional<std::size_t> nextLaneOver(const std::string& targetId, bool isOwn) {
    const auto& texts = FlyTexts::get().inScene;
    const auto isOver = [&](const FlyingText& text) { return text.place.targetId == targetId; };
    const auto isOfSide = [&](const FlyingText& text) { return isOver(text) && text.place.isOwn == isOwn; };
    if (std::ranges::count_if(texts, isOfSide) >= MAX_TEXTS_PER_TARGET) return std::nullopt;
    const auto latest = std::ranges::find_if(texts.rbegin(), texts.rend(), isOver);
    return latest == texts.rend() ? 0 : (latest->place.lane + 1) % LANES.size();
}

Vec2 startPointOf(const ActorSo& actor) {
    const double height = actor.getLocalBoundingBox().top() * START_HEIGHT + actor.getBodyJumpingHeight();
    return actor.getPosition() + Vec2(0, height);
}

/// The start raised above the actor's shown plate by the clearance, so that what flies never covers his name.
Vec2 clearOfPlate(const ActorSo& actor, Vec2 start, float clearance) {
    const auto plate = FigureUtil::titleOf(actor);
    if (!plate || !plate->isShown() || !FlyTexts::get().layer) return start;
    const float plateTop = FlyTexts::get().layer->convertToNodeSpace({0, plate->getShownBox().top()}).y;
    start.y = std::max(start.y, plateTop + clearance);
    return start;
}

bool isOnPlayersSide(Ptr<const ActorSo> actor) {
    return actor && (actor->isMainPlayerType() || actor->isMainPetType());
}

void showHit(const HitRecord& hit, const ActorSo& target, Flight flight, const char* font, bool isOwn) {
    const auto lane = nextLaneOver(hit.id, isOwn);
    if (!lane) return;
    const int limit = isOwn ? MAX_TEXTS : MAX_BYSTANDER_TEXTS;
    flight.start += LANES.at(*lane) * flight.scale;
    int shown = 0;
    for (const HurtEntry& hurt : hit.hurts) {
        if (shown == MAX_TEXTS_PER_HIT || !hasRoom(limit)) return;
        const auto node = makeHurtText(hurt.type, hurt.value, isOnPlayersSide(&target) ? WOUND_FONT : font);
        if (!node) continue;
        launch(node, flight, STAGGER * shown++, {hit.id, *lane, isOwn});
        flight.start.y += LINE_HEIGHT * flight.scale;
    }
}

void showHits(const std::string& attackerId, Vec2 from, const std::vector<HitRecord>& hits, int kind,
              const char* font) {
    const auto view = SceneView::instance();
    if (!view) return;
    const bool isOwnAttack = isOnPlayersSide(view->getActor(attackerId, true));
    for (const HitRecord& hit : hits) {
        const auto target = view->getActor(hit.id, true);
        // A number would give away someone who is hidden.
        if (!target || !target->getRo() || !target->isVisible()) continue;
        const bool isOwn = isOwnAttack || isOnPlayersSide(target);
        const Vec2 away = (target->getPosition() - from).normalized();
        const float scale = (isOwn ? 1 : BYSTANDER_SCALE) * (kind == XP_SKILL ? XP_SKILL_SCALE : 1);
        const Vec2 start = clearOfPlate(*target, startPointOf(*target), HIT_PLATE_CLEARANCE * scale);
        showHit(hit, *target, {start, away.x * DRIFT, scale}, font, isOwn);
    }
}

/// A notice rises from above the player's plate, so that it never covers his name.
Vec2 noticeStartOver(const ActorSo& player) {
    return clearOfPlate(player, startPointOf(player) + NOTICE_OFFSET, NOTICE_PLATE_CLEARANCE);
}

void showNotice(std::string words, const engine::Color& color) {
    const auto view = SceneView::instance();
    const Ptr<ActorSo> player = view ? view->getMainPlayer() : nullptr;
    if (!player || !hasRoom(MAX_TEXTS)) return;
    double& wait = FlyTexts::get().noticeWait;
    launch(makeWords(std::move(words), color), {noticeStartOver(*player)}, wait);
    wait += STAGGER * 2;
}

void launchInTurnBattle(const Shared<engine::Node>& node, Vec2 position, Ptr<engine::Node> parent) {
    namespace action = engine::action;
    constexpr int ABOVE_THE_FIGHTERS = 1'000'000;
    if (!node || !parent) return;
    engine::Node& text = *node;
    const Flight flight{position};
    parent->addChild(node, ABOVE_THE_FIGHTERS);
    flight.pose(text, 0);
    const auto fly = action::tween(LIFETIME, {text, [&text, flight](float progress) { flight.pose(text, progress); }});
    text.runAction(action::sequence({fly, action::removeSelf()}));

    auto& texts = FlyTexts::get().inTurnBattle;
    std::erase_if(texts, [](const Weak<engine::Node>& earlier) { return !earlier; });
    texts.emplace_back(&text);
}

}  // namespace

void setLayer(Ptr<engine::Node> layer) {
    clear();
    FlyTexts::get().layer = layer;
}

void update(double seconds) {
    FlyTexts& texts = FlyTexts::get();
    texts.noticeWait = std::max(0.0, texts.noticeWait - seconds);
    for (FlyingText& text : texts.inScene) {
        text.age += seconds;
        if (!text.node || text.age < 0) continue;
        if (text.age >= LIFETIME) {
            text.node->destroy();
        } else {
            text.node->setVisible(true);
            text.flight.pose(*text.node, static_cast<float>(text.age / LIFETIME));
        }
    }
    std::erase_if(texts.inScene, [](const FlyingText& text) { return !text.node; });
}

void clear() {
    FlyTexts::get().noticeWait = 0;
    for (const FlyingText& text : std::exchange(FlyTexts::get().inScene, {})) {
        if (text.node) text.node->destroy();
    }
}

void createPlayerFlyText(const std::string& attackerId, Vec2 from, const std::vector<HitRecord>& hits, int kind) {
    showHits(attackerId, from, hits, kind, DAMAGE_FONT);
}

void createPetFlyText(const std::string& attackerId, Vec2 from, const std::vector<HitRecord>& hits, int kind) {
    showHits(attackerId, from, hits, kind, PET_FONT);
}

void createShieldFlyText(std::int64_t rise) {
    showNotice(lang(text::FlyShield, rise), SHIELD_COLOR);
}

void createAttackChangeText(std::int64_t value, bool isRatio) {
    constexpr double PER_PERCENT = 100;
    const auto amount = isRatio ? numberText(static_cast<double>(value) / PER_PERCENT) + "%" : std::to_string(value);
    showNotice(lang(text::FlyAttackUp, amount), BUFF_COLOR);
}

void createBuffFlyText(const BuffVo& buff) {
    const auto row = ConfigManager::getBuffData(buff.buffId);
    if (row && !row->name.empty()) showNotice(row->name, BUFF_COLOR);
}

void createAddExpFlyText(const std::string& amount) {
    showNotice(lang(text::FlyExp, amount), GAIN_COLOR);
}

void createScoreGetFlyText(std::int64_t gain) {
    showNotice(lang(text::FlyScore, gain), GAIN_COLOR);
}

void createTurnBuff(const std::string& text, Vec2 position, Ptr<engine::Node> parent) {
    launchInTurnBattle(makeWords(text, BUFF_COLOR), position, parent);
}

void createTurnFlyText(Ptr<engine::Node> fightArea, Vec2 position, int hurtType, std::int64_t value) {
    launchInTurnBattle(makeHurtText(hurtType, value, WOUND_FONT), position, fightArea);
}

void clearTurn() {
    for (const auto& text : std::exchange(FlyTexts::get().inTurnBattle, {})) {
        if (text) text->destroy();
    }
}

}  // namespace FlyTextUtil
