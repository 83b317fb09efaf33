// Text, buttons and flourishes that many screens share.
#pragma once

#include <memory>
#include <string_view>

#include "Classes/Prelude.h"

inline constexpr const char* kGameFont = "word.ttf";
inline constexpr const char* kSystemFont = "宋体";

/// A centred label in the game's font.
std::unique_ptr<Label> makeText(std::string_view text, float size, Color color = kBlack);

/// Puts black text in the middle of a button or picture, raised by `lift`.
Label& addCaption(Node& holder, std::string_view text, float size, float lift = 0);

/// A button's two pictures.
struct Look {
    const char* normal;
    const char* pressed;
};

namespace look {

inline constexpr Look kOption{"anniu_small_01.png", "anniu_small_02.png"};
inline constexpr Look kOrange{"button_orange.png", "button_anxia.png"};
inline constexpr Look kSmall{"button_small.png", "button_small1.png"};
inline constexpr Look kTick{"btn_tick.png", "btn_tick1.png"};
inline constexpr Look kHome{"zhuye.png", "zhuye2.png"};

}  // namespace look

std::unique_ptr<MenuItem> makeButton(Look look, int tag, MenuItem::Callback callback);

/// A black veil over the whole screen, behind a dialog. It blocks no touches.
std::unique_ptr<ColorLayer> makeDimmer(std::uint8_t opacity = 150);

/// The three scales of a pulse.
struct Pulse {
    float first = 0.6f;
    float second = 1.8f;
    float last = 1;
};

inline constexpr Seconds kPulseTime = 0.6f;

/// The throb with which a thing answers a tap.
engine::Action pulse(Pulse scales = {});

/// Plays the pictures that a printf format names with the numbers from 1 to `count`, for ever.
engine::Action flipBook(const char* format, int count, Seconds perFrame);
