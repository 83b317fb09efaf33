#pragma once

#include "Classes/ui/Screen.h"

class AnswerScene final : public Scene, public Creatable<AnswerScene>, private Viewport {
public:
    bool init();
};
