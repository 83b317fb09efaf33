#pragma once

#include "Classes/registration/PayingPage.h"

/// The admission card with the candidate's "random" face, which the coins spent have decided.
/// From here the candidate goes to meet the invigilator, or pays to register all over again.
class Result final : public PayingPage, public Creatable<Result> {
public:
    bool init();
    static void comment(Node& sender);

private:
    static void decidePortrait();
    void addAdmissionCard(Point position);

    void choose(int tag) override;
    void buy(int price) override;

    Sprite* resultFrame = nullptr;
    Sprite* portrait = nullptr;
};
