// The names under which the game saves, and under which it announces. Saves rely on their spelling.
#pragma once

namespace key {

inline constexpr const char* kFirstTime = "first_time";
inline constexpr const char* kMainPageAd = "mainpageAd";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kLives = "hp";
inline constexpr const char* kCoins = "LeftCoins_Number";

/// The candidate's portrait code, and the coins that boys and girls have spent on registering.
inline constexpr const char* kSex = "sex";
inline constexpr const char* kBoyScore = "boyScore";
inline constexpr const char* kGirlScore = "girlScore";

inline constexpr const char* kRegionSettled = "key_dontRequestAngle";
inline constexpr const char* kInChina = "key_isInChina";

inline constexpr const char* kRemoveAds = "RemoveAd_key";
inline constexpr const char* kAdPoints = "AdPoints";
inline constexpr const char* kTips = "TipNums_Number";
inline constexpr const char* kMuted = "GameIsMuteState";
inline constexpr const char* kGoldCoin = "GoldCoin";
inline constexpr const char* kMileage = "Mileage";
inline constexpr const char* kPhysicalStrength = "PhysicalStrength";
inline constexpr const char* kRanking = "Ranking";

}  // namespace key

namespace notice {

/// The game is configured, and the loading screen may go.
inline constexpr const char* kJump = "jump";
inline constexpr const char* kSkipLevel = "skipLevel";

}  // namespace notice
