// Music and effects that respect the player's sound setting.
#pragma once

#include <string>

namespace sound {

bool isOn();
/// Loops until other music replaces it.
void playMusic(const std::string& file);
void playEffect(const std::string& file);

}  // namespace sound
