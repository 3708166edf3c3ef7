// How the boss family's windows draw a boss: its name, head and level (the new year beast's during that festival),
// its return time, and its drops.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/boss_family_config.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"

namespace BossFamilyLooks {

inline constexpr auto WAITING = engine::Color::hex(0xFF5656);
inline constexpr auto RETURNED = engine::Color::hex(0x10A05D);
inline constexpr auto DEAD_NAME = engine::Color::hex(0x5C5C5C);
inline constexpr auto LIVING_NAME = engine::Color::hex(0xFFFFFF);

/// The monster's name, or the beast's during the new year beast activity.
std::string nameOf(int tid);
std::string headOf(int tid);
/// "后刷新" after the time left of a dead boss whose return is still to come; empty otherwise.
std::string refreshText(int tid);
/// The drop preview: the rampage's drops while it runs, those for everyone, then those for the player's sex.
std::vector<int> dropPreview(const BossFamilyConfigRow& row, bool isRampage, bool isMale);
/// The picture behind the chosen boss, the beast's while any beast activity is open.
std::string backgroundOf(const BossFamilyConfigRow& row);

/// The return time and the head's grey of a boss item.
template <class Part>
void drawRefresh(const Part& part, const FloorBoss& boss) {
    const std::string waiting = refreshText(boss.row->tid);
    part.labRefreshText->setText(waiting.empty() ? "已刷新" : waiting);
    part.labRefreshText->setTextColor(waiting.empty() ? RETURNED : WAITING);
    part.imgHead->setGrayEnabled(!waiting.empty());
}

/// Everything of a boss item: name, head, level, highlight, kill mark, return time and follow mark.
template <class Part>
void drawBoss(const Part& part, const FloorBoss& boss, bool isChosen) {
    const BossFamilyModel& model = BossFamilyController::getModel();
    const int tid = boss.row->tid;
    const auto record = model.getBoss(tid);
    const bool isDead = record && record->is_live == BossFamilyConst::Dead;
    part.labName->setText(nameOf(tid));
    part.labName->setTextColor(isDead ? DEAD_NAME : LIVING_NAME);
    part.imgHead->setPictureName(headOf(tid));
    part.labLevel->setText(std::to_string(boss.level) + "级");
    part.img9->setVisible(isChosen);
    part.imgKillTag->setVisible(isDead);
    part.imgFollowIcon->setVisible(model.isFollowed(tid));
    drawRefresh(part, boss);
}

}  // namespace BossFamilyLooks
