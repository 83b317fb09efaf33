// Where each screen leads. Screens ask here rather than include each other.
#pragma once

#include <span>
#include <typeinfo>

#include "engine/scene/Layer.h"

namespace routes {

engine::ScenePtr loading();
engine::ScenePtr menu();
engine::ScenePtr registration();
engine::ScenePtr gameOver(int level);

/// One screen of the exam.
struct ExamScreen {
    /// The level number, which the screens of one question share. It is not the number shown.
    int number;
    const std::type_info& type;
    engine::ScenePtr (*create)();
};

/// The whole exam, in order.
std::span<const ExamScreen> exam();

engine::ScenePtr firstQuestion();
/// The first screen with this level number, or null.
engine::ScenePtr question(int number);
int numberOf(const engine::Layer& level);
/// The next screen; after the last, the win scene.
engine::ScenePtr after(const engine::Layer& level);
/// The next question: one that takes several screens is skipped whole.
engine::ScenePtr afterSkipping(const engine::Layer& level);

}  // namespace routes
