#pragma once

#include <vector>

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 44: a music player without a pause key. Make one from the bars of the skip keys.
class G44 final : public Question<G44> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchInterrupted(Point /*location*/) override { keepInReach(drag); }

    Sprite& addControl(const char* picture, int tag, float fromMiddle);
    [[nodiscard]] Point onControlRow(float fromMiddle) const;

    Drag drag{Drag::Precision::exact};
    /// What can be touched: the bars that are still loose, then the decoys.
    std::vector<Sprite*> controls;
    /// Where the bars snap into place, and where the finished sign is tapped.
    const Rect pauseZone{w / 2 - 43, 342.8f, 72, 70};
};
