#pragma once

#include "Classes/ui/Screen.h"

/// The classroom in which the whole registration takes place, from the name draw to the dialogue.
class AnswerScene final : public Scene, public Creatable<AnswerScene>, private Viewport {
public:
    bool init();
    /// Lays out the classroom and the first page.
    void jumpTo(Seconds elapsed);

private:
    Sprite* background = nullptr;
};
