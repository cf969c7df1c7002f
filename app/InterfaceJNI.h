#pragma once

namespace tansyvale {

/// The host activity's class, as JNI names it. Its package is the build setting TANSYVALE_PACKAGE.
extern const char* const AppActivityClassName;

/// Calls the host activity's static methods of the same names, from any thread.
/// Nothing is passed or returned, and a host that lacks a method or throws does no harm.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    // Advertisements.
    static void BannerHide();
    static void BannerShow_Footer();
    static void IntertialCall_Video();

    // The title screen's four promotions, and the certificate's.
    static void MoreGame1();
    static void MoreGame2();
    static void MoreGame3();
    static void MoreGame4();
    static void MoreGame();

    // The saved picture.
    static void TakeCamera();
    static void PostOnEmail();
    static void PostOnFaceBook();
    static void PostOnTwitter();
};

}  // namespace tansyvale
