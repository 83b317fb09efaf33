#pragma once

#include <memory>
#include <string_view>

#include "Classes/Prelude.h"

/// Lays a text out as a chain of labels, one per character, and returns the first. That label
/// carries all the others: its position is the centre of the first character, and its colour,
/// rotation and visibility are the whole text's.
///
/// A character that would bring its line to `maxWidth` starts the next. `hGap` goes between
/// characters and `vGap` between lines.
std::unique_ptr<Label> layOutByCharacter(std::string_view text, std::string_view font, float size,
                                         float hGap, float vGap, float maxWidth);
