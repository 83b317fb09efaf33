/*
 * Sends a player who wants coins to the advertisement wall with index 0.
 */
#include "Classes/services/GetCoin.h"

#include "Classes/services/PlatformUtil.h"

void GetCoin::jumpToWall() {
    PlatformUtil::openAdWall(AdWallID::cu);
}
