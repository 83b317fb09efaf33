#pragma once

#include <string_view>

#include "engine/graphics/Font.h"

/// Shows a message on a dark plate near the bottom of whatever screen is up, in place of the last
/// one. It takes no touches, and fades after a few seconds.
void showToast(std::string_view message, const engine::Font& font);
