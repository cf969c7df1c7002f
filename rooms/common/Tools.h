#pragma once

// How the tools and loose pieces of several rooms move.

#include "app/Screen.h"

namespace tansyvale {

/// Runs a piece's own travel, which gives way to the finger: `dragTo` ends it.
void travel(Node* piece, Action journey);
void endTravel(Node* piece);
/// Puts a piece under the finger.
void dragTo(Node* piece, Vec2 point);

/// Scales to one size and then the other, for ever, to ask for a tap.
Action pulse(Scale first, Scale second, Seconds each = 0.5);
/// The shiver of a power tool at its scale, for ever.
Action buzz(float scale);
/// The pliers snap twice, and end open.
Action snapTwice();

/// Makes a spray can's mist flicker.
void startSpraying(Sprite* spray);
/// Stops all its actions and shows it at rest.
void stopSpraying(Sprite* spray);

}  // namespace tansyvale
