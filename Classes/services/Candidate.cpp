/*
 * Keeps the candidate's portrait, score and lives in the store and holds no copy in memory, so
 * every question reads the saved value. The portrait also decides the sex, and with it which of
 * two scores is read and raised.
 */
#include "Classes/services/Candidate.h"

#include <array>

#include "Classes/services/Keys.h"
#include "Classes/services/Saturating.h"
#include "engine/storage/Store.h"

namespace candidate {
namespace {

const char* scoreKey() {
    return isGirl() ? key::kGirlScore : key::kBoyScore;
}

}  // namespace

Portrait portrait() {
    const auto saved = static_cast<Portrait>(engine::store().getInt(key::kSex));
    // photo() uses the result as an array index, so a saved 4 or -1 must not get through.
    return saved < Portrait::boy1 || saved > Portrait::girl1 ? Portrait::boy1 : saved;
}

void savePortrait(Portrait portrait) {
    engine::store().save(key::kSex, static_cast<int>(portrait));
}

bool isGirl() {
    // Relies on both girls' codes, 2 and 3, following the boys'.
    return portrait() >= Portrait::girl2;
}

const char* photo() {
    // In the order of the codes, where girl2 precedes girl1.
    constexpr std::array kByCode{"boy1_hp05.png", "boy2_hp05.png", "girl2_hp05.png",
                                 "girl1_hp05.png"};
    return kByCode[static_cast<std::size_t>(portrait())];
}

int score() {
    return engine::store().getInt(scoreKey());
}

void addToScore(int coins) {
    engine::store().save(scoreKey(), saturatingSum(score(), coins));
}

int lives() {
    return engine::store().getInt(key::kLives);
}

void saveLives(int lives) {
    engine::store().save(key::kLives, lives);
}

void reviveIfDead() {
    if (lives() <= 0) {
        saveLives(kFullLives);
    }
}

}  // namespace candidate
