#pragma once

// What the screens, the rooms and their close-ups tell each other. A room and its close-up share no
// object: the close-up leaves its result here, and the room polls for it.

namespace tansyvale {

/// The device class, from the window size: 5 for two phone sizes, 4 for 960 x 640, else 0.
inline int deviceCheck = 0;

/// The room that the certificate shows: 1 bathroom, 2 bedroom, 3 drawing room, 4 kitchen, 5 study.
inline int bg = 0;

/// The close-up that a room is about to open; one of the five below.
inline int AlertIndex = 0;
inline constexpr int kFridgeCloseUp = 1;
inline constexpr int kWashBasinCloseUp = 11;
inline constexpr int kWallCrackCloseUp = 12;
inline constexpr int kCupboardCloseUp = 21;
inline constexpr int kMakeupTableCloseUp = 22;

/// The `AlertIndex` of the bedroom close-up that has just been finished, or 0.
inline int RingIndex = 0;

/// Whether the kitchen's or the bathroom's close-up is open.
inline bool IS_ALERTOPEN = false;

/// Whether a repair of the bathroom or the study room is in hand.
inline bool TaskRunning = false;

/// Whether the fridge has been repaired.
inline bool Refrig_Main = false;

/// Whether the wash basin has been repaired.
inline bool Wash_Basing_Main = false;

/// How far the bathroom's hand-off to its close-up has come.
enum class WashBasinState { broken, closeUpOpen, closeUpClosed, noticed };
inline WashBasinState Ind_WashBase = WashBasinState::broken;

/// What the wash-basin close-up has reached.
enum class WashBasinStep {
    wrenchWaiting,
    wrenchFitted,
    neckHalfOff,
    neckOff,
    dirtGone,
    neckBack,
    wrenchBack,
    neckHalfOn,
    neckOn,
};
inline WashBasinStep CheckInd = WashBasinStep::wrenchWaiting;

}  // namespace tansyvale
