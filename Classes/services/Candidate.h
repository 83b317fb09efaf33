// Who sits the exam, and how many lives they have left.
#pragma once

namespace candidate {

/// The saved portrait codes. The second of each sex is bought with coins.
enum class Portrait { boy1 = 0, boy2 = 1, girl2 = 2, girl1 = 3 };

inline constexpr int kFullLives = 5;

/// A saved code that is none of the four reads as the first boy.
Portrait portrait();
void savePortrait(Portrait portrait);
bool isGirl();
/// The picture of the candidate before the exam has done any harm.
const char* photo();

/// The coins that candidates of this one's sex have spent on registering, over all registrations.
int score();
void addToScore(int coins);

int lives();
void saveLives(int lives);
/// Gives a candidate without lives a full set.
void reviveIfDead();

}  // namespace candidate
