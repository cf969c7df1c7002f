#include "app/InterfaceJNI.h"

#include <jni.h>

#include <vector>

#include "engine/Jni.h"
#include "engine/Log.h"

namespace tansyvale {

const char* const AppActivityClassName = TANSYVALE_ACTIVITY_CLASS;

namespace {

using engine::debugLog;

/// The progress lines of a call, which differ from method to method.
struct Trace {
    const char* first = nullptr;
    bool status = true;
    std::vector<const char*> afterClassLookUp;
};

const Trace kBannerTrace{"Static AdsCall", true, {"jClass Located?", "What---"}};
const Trace kPromotionTrace{"Static postMessageEMail", true, {"jClass Located?"}};

void clearException(JNIEnv& java) {
    if (java.ExceptionCheck()) java.ExceptionClear();
}

void callStatic(JNIEnv& java, const char* name, const Trace& trace) {
    jclass activity = java.FindClass(AppActivityClassName);
    clearException(java);
    for (const char* line : trace.afterClassLookUp) debugLog("%s", line);

    jmethodID method = activity ? java.GetStaticMethodID(activity, name, "()V") : nullptr;
    clearException(java);
    debugLog("mID: %d", method ? 1 : 0);
    if (method) java.CallStaticVoidMethod(activity, method);
    clearException(java);

    // The frame loop never returns to Java, so nothing else would release it.
    if (activity) java.DeleteLocalRef(activity);
}

void callHost(const char* name, const Trace& trace) {
    JavaVM& machine = *engine::javaVm;
    if (trace.first) debugLog("%s", trace.first);

    void* environment = nullptr;
    int status = machine.GetEnv(&environment, JNI_VERSION_1_6);
    const bool mustAttach = status < 0;
    if (mustAttach) {
        status = machine.AttachCurrentThread(&environment, nullptr);
        debugLog("Status 2: %d", status);
        if (status < 0) return;
        if (trace.status) debugLog("Status isAttached: %d", 1);
    }
    if (trace.status) debugLog("Status: %d", status);

    callStatic(*static_cast<JNIEnv*>(environment), name, trace);
    debugLog("Finish");
    if (mustAttach) machine.DetachCurrentThread();
}

}  // namespace

void InterfaceJNI::BannerHide() {
    callHost("BannerHide", kBannerTrace);
}

void InterfaceJNI::BannerShow_Footer() {
    callHost("BannerShow_Footer", kBannerTrace);
}

void InterfaceJNI::IntertialCall_Video() {
    callHost("IntertialCall_Video", {nullptr, true, {"jClass Located?", "What---"}});
}

void InterfaceJNI::MoreGame1() {
    callHost("MoreGame1", kPromotionTrace);
}

void InterfaceJNI::MoreGame2() {
    callHost("MoreGame2", kPromotionTrace);
}

void InterfaceJNI::MoreGame3() {
    callHost("MoreGame3", kPromotionTrace);
}

void InterfaceJNI::MoreGame4() {
    callHost("MoreGame4", kPromotionTrace);
}

void InterfaceJNI::MoreGame() {
    callHost("MoreGame", kPromotionTrace);
}

void InterfaceJNI::TakeCamera() {
    callHost("TakeCamera", {"Static AdsCall", false, {}});
}

void InterfaceJNI::PostOnEmail() {
    callHost("PostOnEmail", {nullptr, true, {"jClass Located?"}});
}

void InterfaceJNI::PostOnFaceBook() {
    callHost("PostOnFaceBook", {"Static postMessageToFB", true, {}});
}

void InterfaceJNI::PostOnTwitter() {
    callHost("PostOnTwitter", {"Static postMessageToTweet", true, {}});
}

}  // namespace tansyvale
