#pragma once

#include "Classes/exam/HiddenAnswer.h"

/// Question 22: the beast of the north is the turtle, which is no option but stands in a corner.
class G04 final : public Question<G04, HiddenAnswer> {
public:
    bool initWithGame() override;

private:
    MenuItem& addDecoy(const char* picture, int tag, Point place);

    std::array<MenuItem*, 4> pictureItems{};
};
