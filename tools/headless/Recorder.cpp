/*
 * Stands in for the sound output and the Java host, and notes what the game asks of them. Sound
 * calls are written down as events and passed on to real speakers if there are any. Calls to the
 * host come through a small set of JNI function tables, which find the living recorder through a
 * global pointer. Each event carries the director's frame number, so a director must be running
 * when one is recorded.
 */
#include "tools/headless/Recorder.h"

#include <sstream>
#include <utility>

#include "engine/Director.h"
#include "engine/Jni.h"
#include "engine/Log.h"

namespace tansyvale::tools {
namespace {

// The JNI tables hold plain function pointers, which can't carry a recorder with them, so they
// reach it here.
Recorder* current = nullptr;

/// Just enough of JNI for the game's bridge: every class has every method, and a method's
/// identifier is its name.
JNIEnv* recordingEnvironment() {
    static _jclass anyClass;
    static const JNINativeInterface_ functions = [] {
        // Entries not filled in below stay null. Before the bridge uses another JNI function, it
        // needs an entry here.
        JNINativeInterface_ f{};
        f.FindClass = [](JNIEnv*, const char*) { return &anyClass; };
        // The pointer itself is the identifier and nothing is copied, so the name must live as
        // long as the identifier is used.
        f.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
            return reinterpret_cast<jmethodID>(const_cast<char*>(name));
        };
        // The variadic CallStaticVoidMethod of the C++ wrapper ends up here too. The arguments are
        // dropped; only the method's name is recorded.
        f.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID method, va_list) {
            current->record("host", reinterpret_cast<const char*>(method));
        };
        f.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        f.DeleteLocalRef = [](JNIEnv*, jobject) {};
        return f;
    }();
    static JNIEnv environment{&functions};
    return &environment;
}

JavaVM* recordingJavaVm() {
    static const JNIInvokeInterface_ functions = [] {
        JNIInvokeInterface_ f{};
        f.GetEnv = [](JavaVM*, void** environment, jint) -> jint {
            *environment = recordingEnvironment();
            // Every thread counts as attached already.
            return JNI_OK;
        };
        return f;
    }();
    static JavaVM machine{&functions};
    return &machine;
}

}  // namespace

Recorder::Recorder(std::filesystem::path assetDirectory)
    : assetDirectory_(std::move(assetDirectory)) {
    // Only one recorder may live at a time, as the destructor clears both pointers whoever set
    // them.
    current = this;
    engine::javaVm = recordingJavaVm();
}

Recorder::~Recorder() {
    current = nullptr;
    engine::javaVm = nullptr;
}

void Recorder::record(const std::string& kind, const std::string& name, const std::string& value) {
    events.push_back({engine::director().frameNumber(), kind, name, value});
}

void Recorder::lookFor(const std::string& sound) const {
    const auto file = assetDirectory_ / sound;
    // A missing sound only brings a warning; the callers record the event all the same.
    if (!std::filesystem::exists(file)) engine::warn("cannot read the sound " + file.string());
}

void Recorder::playMusic(const std::string& file) {
    lookFor(file);
    record("music", "play");
    musicPlaying_ = true;
    if (speakers) speakers->playMusic(file);
}

void Recorder::pauseMusic() {
    record("music", "pause");
    musicPlaying_ = false;
    if (speakers) speakers->pauseMusic();
}

void Recorder::resumeMusic() {
    record("music", "resume");
    musicPlaying_ = true;
    if (speakers) speakers->resumeMusic();
}

void Recorder::setMusicVolume(float volume) {
    // Kept as a value without an event, whereas a change of the effects' volume is recorded as
    // well.
    musicVolume = volume;
    if (speakers) speakers->setMusicVolume(volume);
}

void Recorder::playEffect(const std::string& file) {
    lookFor(file);
    record("effect", file);
    if (speakers) speakers->playEffect(file);
}

void Recorder::loopEffect(const std::string& file) {
    lookFor(file);
    record("effect", file);
    // Marks the event that record() has just added, so it must follow directly.
    events.back().loop = true;
    loops.push_back(file);
    if (speakers) speakers->loopEffect(file);
}

void Recorder::stopAllEffects() {
    record("stop-effects", "");
    loops.clear();
    if (speakers) speakers->stopAllEffects();
}

void Recorder::setEffectsVolume(float volume) {
    // The value is written as JSON text, 0.5 as "0.5", because `drive` parses it.
    record("effects-volume", "", (std::ostringstream() << volume).str());
    effectsVolume = volume;
    if (speakers) speakers->setEffectsVolume(volume);
}

}  // namespace tansyvale::tools
