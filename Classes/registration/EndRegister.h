#pragma once

#include <array>
#include <span>

#include "Classes/ui/Screen.h"

/// The candidate meets the invigilator. Each tap on the bubble brings the next line, and the tap
/// after the last starts the exam. The less a candidate has paid, the worse the mirror's news.
class EndRegister final : public Layer, public Creatable<EndRegister>, private Viewport {
public:
    bool init();

private:
    /// Even lines are the invigilator's, odd lines the candidate's.
    using Script = std::span<const char* const>;
    static const std::array<Script, 5> scripts;

    bool touchBegan(Point location) override;
    void touchEnded(Point location) override;

    void addBubble();
    void showLine(int index);

    void showGag();
    /// The mirror, in whose coordinates the gag's parts are placed; returns its middle.
    Point addGagFace();
    void addGagFigure(Point body);
    void removeGag();

    /// The next line to show.
    int lineIndex = 1;
    bool outsideTouch = false;
    int lineCount = 0;
    std::size_t scriptIndex = 0;

    Label* lineLabel = nullptr;
    Sprite* teacherHead = nullptr;
    Sprite* candidateHead = nullptr;
    Sprite* portrait = nullptr;

    /// The gag on show, and such parts as it has.
    Sprite* gagFace = nullptr;
    Sprite* gagHead = nullptr;
    Sprite* gagBody = nullptr;
    Sprite* gagHandRight = nullptr;
    Sprite* gagHandShort = nullptr;
    Sprite* gagFootRight = nullptr;
    Sprite* gagFootLeft = nullptr;
};
