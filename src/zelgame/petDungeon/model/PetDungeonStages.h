// What the stage table says of the pet dungeon's stages and chapters, and the experience that they give.
#pragma once

#include <cstdint>
#include <string>

struct PetDungeonRow;

/// A chapter's showcase: an item shown by a figure, with its power for a pet card.
struct ChapterShowcase {
    int awardShow = 0;
    double scale = 1;
    std::int64_t fight = 0;
    int model = 0;
};

namespace PetDungeonStages {

/// The row count N.
int getDungeonPassMax();
/// The chapter of the last row.
int getDungeonChapterMax();
/// 1 to N; a stage outside the table is taken as the nearest.
int clamp(int stage);
/// The next stage to fight after the top one, never beyond the last.
int nextStage(int topStage);
/// The chapter of a stage's row; one beyond the table counts as the last's.
int chapterOf(int stage);
/// 1 to 10.
int missionOf(int stage);
/// The name of the chapter's first row; "" when the chapter has none.
std::string getChapterName(int chapter);
ChapterShowcase getChapterPetAward(int chapter);
/// The pet experience bonus of the collected pets' dungeon gifts, in ten-thousandths.
int getDungeonGiftAdd();
std::int64_t getFightExpAdd(int stage);
/// Stages 1 to `upTo`.
std::int64_t getAutoFightExpAdd(int upTo);
/// The first VIP row, by position from 1, whose quick finish is free; 0 when none is.
int getFreeVipLv();

}  // namespace PetDungeonStages
