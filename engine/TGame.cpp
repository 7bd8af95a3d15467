/*
 * Holds its services and the mask by reference, so all must outlive the game.
 */
#include "engine/TGame.h"

namespace vlnovec {

TGame::TGame(IGameWindow& window, IClock& clock, IRandom& random, ICrashSound& crashSound,
             const CollisionBitmap& mask)
    : Window(window), Clock(clock), Rng(random), CrashSound(crashSound), Mask(mask) {}

}  // namespace vlnovec
