#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Four decoy options, and a cover that has to be dragged off the real answer.
class UncoverAndTap : public Level {
protected:
    struct Rules {
        /// From the lower-left corner of the cover's unscaled picture.
        Size grabSize;
        /// The answer shows once the finger is further than this, on either axis, from the
        /// question's first touch.
        Point uncoverDistance;
        Pulse targetPulse{};
    };

    explicit UncoverAndTap(const Rules& rules) : rules(rules) {}

    /// Puts the hidden answer into `menu`, and the cover on top of it.
    void addCoveredTarget(Menu& menu, const char* text, int tag, Point place,
                          std::unique_ptr<Sprite> picture);

    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void choose(Node& sender) override;

    [[nodiscard]] virtual bool acceptsTarget() const { return acceptsAnswer(); }
    virtual void logTravel(Travel travel) const { travel.log(); }

private:
    Rules rules;
    Drag drag{Drag::Precision::wholeUnits};
    Sprite* cover = nullptr;
    MenuItem* targetItem = nullptr;
};
