#pragma once

#include "Classes/registration/Page.h"

/// A feedback note with Vrakko on it, whose one button leads to the dialogue. No screen opens it.
class Opinion final : public Page, public Creatable<Opinion> {
public:
    bool init();
    void jumpTo(Node& sender);
};
