#pragma once

#include <initializer_list>
#include <vector>

#include "Classes/registration/PayingPage.h"

/// A question of the form whose answers all lead to the same next page, one for free and the
/// others for coins. The answer is kept nowhere: only its price counts, towards the score.
class ChoiceScreen : public PayingPage {
protected:
    static constexpr int kFree = 0;
    static constexpr int kNextZ = 5;

    struct Sheet {
        const char* title;
        /// From the paper's middle up to the title.
        float titleLift;
        Maker next;
        /// The z of the next page after the free answer.
        int freeZ = kNextZ;
        int menuZ = 3;
    };

    /// An answer that is captioned with its name and its price.
    struct Offer {
        const char* name;
        int price;
    };

    /// Lays out everything but the answers, and returns where the title is.
    Point build(const Sheet& content);
    /// Answers are tagged from 1, in the order added.
    MenuItem& addOption(Look look, Point position, int price);
    /// Orange buttons from `first` downwards.
    void addColumn(Point first, float step, std::initializer_list<Offer> offers);

    void choose(int tag) override;
    void buy(int price) override;
    virtual void takeFree();
    /// Pays and goes on, leaving the score alone.
    void spend(int price);

    /// By tag - 1.
    std::vector<MenuItem*> items;

private:
    void accept(int z);

    Sheet sheet{};
    Menu* menu = nullptr;
    std::vector<int> prices;
};
