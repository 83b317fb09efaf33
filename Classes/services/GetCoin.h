#pragma once

/// The way to earn coins.
class GetCoin {
public:
    GetCoin() = delete;

    static void jumpToWall();
};
