#include "Classes/services/Candidate.h"

#include "Classes/services/Keys.h"
#include "engine/storage/Store.h"

namespace candidate {

Portrait portrait() {
    const auto saved = static_cast<Portrait>(engine::store().getInt(key::kSex));
    return saved < Portrait::boy1 || saved > Portrait::girl1 ? Portrait::boy1 : saved;
}

void savePortrait(Portrait portrait) {
    engine::store().save(key::kSex, static_cast<int>(portrait));
}

bool isGirl() {
    return portrait() >= Portrait::girl2;
}

int lives() {
    return engine::store().getInt(key::kLives);
}

void saveLives(int lives) {
    engine::store().save(key::kLives, lives);
}

bool reviveIfDead() {
    if (lives() > 0) {
        return false;
    }
    saveLives(kFullLives);
    return true;
}

}  // namespace candidate
