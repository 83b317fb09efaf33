#pragma once

#include <atomic>
#include <string>

#include "engine/time/Task.h"

namespace engine {
class Label;
}

/// The state of the whole game: the switches that start-up sets, the coins and a few counters.
/// Whatever is saved is flushed at once. For the main thread only, except `isMenuShowing`.
class GameConfig {
public:
    static GameConfig& getInstance();
    static void destoryInstance();
    /// `getisMainScene` for any thread at any time: before start-up it answers false.
    static bool isMenuShowing() { return isMainScene; }

    virtual ~GameConfig() = default;
    bool init();

    // Switches.

    /// While the hidden switch is on, the registration and the offer wall stay out of sight.
    [[nodiscard]] virtual bool getIsHidden() const { return isHidden; }
    virtual void setIsHidden(bool hidden) { isHidden = hidden; }
    [[nodiscard]] virtual bool getUpdateSuccess() const { return updateSuccess; }
    virtual void setUpdateSuccess(bool done) { updateSuccess = done; }
    [[nodiscard]] virtual bool getInReview() const { return inReview; }
    virtual void setInReview(bool review) { inReview = review; }
    [[nodiscard]] virtual bool getIsInChina() const { return isInChina; }
    virtual void setIsInChina(bool inChina) { isInChina = inChina; }
    [[nodiscard]] virtual bool getisMainScene() const { return isMainScene; }
    virtual void setisMainScene(bool showing) { isMainScene = showing; }
    [[nodiscard]] virtual bool getMuteState() const { return muteState; }
    virtual void setMuteState(bool muted);

    // Read from the save at every call.

    /// The balance, which may be negative.
    virtual int getCoins();
    virtual void setCoins(int balance);
    virtual int getTipNums();
    virtual void setTipNums(int tips);
    virtual bool getIsRemoveAD();
    virtual void setIsRemoveAD(bool removed);
    static int queryCurrentPoints();

    // Counters that start at 0 with every launch. Only `add...` and `setRanking` save them.

    [[nodiscard]] virtual int getGoldCoinAmount() const { return goldCoinAmount; }
    virtual void setGoldCoinAmount(int amount) { goldCoinAmount = amount; }
    void addGoldCoin(int amount);
    [[nodiscard]] virtual int getMileage() const { return mileage; }
    virtual void setMileage(int amount) { mileage = amount; }
    void addMileage(int amount);
    [[nodiscard]] virtual int getPhySicalStrength() const { return phySicalStrength; }
    virtual void setPhySicalStrength(int amount) { phySicalStrength = amount; }
    void addPhysicalStrength(int amount);
    [[nodiscard]] virtual int getRanking() const { return ranking; }
    virtual void setRanking(int rank);
    [[nodiscard]] virtual int getInstlTimes() const { return instlTimes; }
    virtual void setInstlTimes(int times) { instlTimes = times; }

    /// The coin label of the registration screen on stage, or null.
    [[nodiscard]] virtual engine::Label* getCoinLab() const { return coinLab; }
    virtual void setCoinLab(engine::Label* label) { coinLab = label; }

    // Online parameters.

    static void setOnlineParam(const std::string& name, const std::string& value);
    static std::string getStringByOnlineParam(const std::string& name, const std::string& fallback);
    static int getIntByOnlineParam(const std::string& name, int fallback);
    /// There is no parameter server to ask, so these two answer nothing.
    static std::string getOnlineParam(const std::string& name, const std::string& fallback);
    static int getIntOnlineParam(const std::string& name, int fallback);
    virtual void onUpdateFinished(bool ok, void* data);
    static void updateTheAB(engine::Seconds elapsed);

private:
    GameConfig() { isMainScene = false; }

    bool isHidden = false;
    bool muteState = false;
    int goldCoinAmount = 0;
    int mileage = 0;
    int ranking = 0;
    int phySicalStrength = 0;
    bool updateSuccess = false;
    bool inReview = false;
    int coins = 0;
    int instlTimes = 0;
    int tipNums = 0;
    bool isInChina = false;
    bool isRemoveAD = false;
    engine::Label* coinLab = nullptr;
    // Outside the instance, so that a Java thread never has to create one.
    static inline std::atomic<bool> isMainScene = false;
};
