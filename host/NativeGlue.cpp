// The native half of AppActivity: it puts the engine on the desktop's backends and runs the game.

#include <jni.h>
#include <syslog.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameApplication.h"
#include "app/InterfaceJNI.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Jni.h"
#include "engine/posix/Heap.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlFiles.h"

namespace tansyvale {
namespace {

using engine::sdl::SdlDisplay;

/// Lines go to standard error, and message boxes to the activity.
class HostConsole final : public engine::Console {
public:
    HostConsole(JNIEnv& java, bool verbose) : java_(java), verbose_(verbose) {}

    void debug(const std::string& line) override {
        if (verbose_) std::fprintf(stderr, "%s\n", line.c_str());
    }

    void system(const std::string& tag, const std::string& line) override {
        ::syslog(LOG_USER | LOG_DEBUG, "%s: %s", tag.c_str(), line.c_str());
        debug(tag + ": " + line);
    }

    void warning(const std::string& line) override {
        std::fprintf(stderr, "tansyvale: %s\n", line.c_str());
    }

    /// As bytes: a text may name a file, which a JNI string cannot spell.
    void message(const std::string& text, const std::string& title) override {
        // The frame loop never returns to Java, so the references need a frame of their own.
        java_.PushLocalFrame(3);
        jclass activity = java_.FindClass(AppActivityClassName);
        jmethodID show = java_.GetStaticMethodID(activity, "showMessage", "([B[B)V");
        java_.CallStaticVoidMethod(activity, show, bytesOf(text), bytesOf(title));
        if (java_.ExceptionCheck()) java_.ExceptionDescribe();  // That clears it too.
        java_.PopLocalFrame(nullptr);
    }

private:
    jbyteArray bytesOf(const std::string& text) {
        const auto length = jsize(text.size());
        jbyteArray bytes = java_.NewByteArray(length);
        java_.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        return bytes;
    }

    JNIEnv& java_;
    bool verbose_;
};

/// Some of the title screen's pictures. A folder with none of them would show a black window, and
/// is not the game's; a single missing or damaged file has its own warning, and the game plays on.
constexpr std::array kTitleScreen{"BG_Splash_1_1-ipad.jpg", "BG_House_1_1-ipad.png",
                                  "House_1_1-ipad.png", "Text_Title_1_1-ipad.png",
                                  "BT_Play_1_2-ipad.png"};

/// Throws std::runtime_error, with one line for the user, when the assets are not there.
void checkAssets(const std::filesystem::path& folder) {
    std::error_code ignored;
    const auto isThere = [&](const char* file) {
        return std::filesystem::is_regular_file(folder / file, ignored);
    };
    if (std::ranges::none_of(kTitleScreen, isThere)) {
        throw std::runtime_error("no game pictures and sounds in " + folder.string() +
                                 " (build them with ./play)");
    }
}

std::string stringOf(JNIEnv& java, jbyteArray bytes) {
    const jsize length = java.GetArrayLength(bytes);
    std::string text(std::size_t(length), '\0');
    java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

bool launchAndRun(JNIEnv* java, jobject activity, const engine::Platform& platform) {
    engine::Director director(platform);
    startApplication(java, activity);
    engine::Application& application = engine::Application::current();
    application.chooseContextAttributes();
    director.createView("Tansyvale House Repair");
    if (!application.launch()) return false;
    engine::sdl::runFrameLoop();
    return true;
}

/// AppActivity.play.
jboolean play(JNIEnv* java, jobject activity, jint width, jint height, jboolean fullscreen,
              jboolean verbose, jbyteArray assetDirectory, jbyteArray dataDirectory) {
    // Java has taken on the user's locale, in which a decimal point may be a comma.
    std::setlocale(LC_ALL, "C");
    engine::posix::reuseFreedMemory();
    HostConsole console(*java, verbose);
    try {
        const std::string assets = stringOf(*java, assetDirectory);
        checkAssets(assets);
        SdlDisplay display({float(width), float(height)},
                           fullscreen ? SdlDisplay::Mode::fullscreen : SdlDisplay::Mode::window);
        engine::sdl::MixerAudio audio(assets);
        engine::sdl::SdlFiles files;
        return launchAndRun(
            java, activity,
            {display, audio, files, console, assets, stringOf(*java, dataDirectory)});
    } catch (const std::exception& failure) {
        console.warning(failure.what());
        return JNI_FALSE;
    }
}

}  // namespace
}  // namespace tansyvale

/// Binds AppActivity.play here: an exported name would spell out the package, which is a setting.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::javaVm = machine;
    void* environment = nullptr;
    if (machine->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto& java = *static_cast<JNIEnv*>(environment);

    jclass activity = java.FindClass(tansyvale::AppActivityClassName);
    std::string name = "play";
    std::string signature = "(IIZZ[B[B)Z";
    const JNINativeMethod play{name.data(), signature.data(),
                               reinterpret_cast<void*>(tansyvale::play)};
    const bool bound = activity && java.RegisterNatives(activity, &play, 1) == JNI_OK;
    return bound ? JNI_VERSION_1_6 : JNI_ERR;
}
