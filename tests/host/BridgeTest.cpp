// InterfaceJNI against a real Java virtual machine that checks every JNI call.

#include <jni.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#include "app/InterfaceJNI.h"
#include "engine/Jni.h"
#include "tests/Playing.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): LeakSanitizer asks for it by this name.
extern "C" const char* __lsan_default_suppressions() {
    // Drops leak reports whose allocation stack passes through the virtual machine's library. No
    // test here destroys its machine, so that memory is still held at exit; leaks that never touch
    // the library are still reported.
    return "leak:libjvm.so";
}

namespace tansyvale::tools {
namespace {

/// All that the virtual machine has had to say.
std::string complaints;

// Stands in for vfprintf inside the virtual machine, so its messages land in `complaints` instead
// of on a stream. A message longer than 511 characters is cut to fit, yet the full length is
// returned, as vfprintf would.
jint JNICALL noteComplaint(FILE* /*stream*/, const char* format, va_list arguments) {
    std::array<char, 512> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    complaints += text.data();
    return length;
}

/// A process can have one virtual machine, ever. CTest gives each test a process of its own.
class Bridge : public testing::Test {
protected:
    void SetUp() override {
        // The flag is shared by all tests of the process: the first one finds false and leaves
        // true, and a later one is skipped before its body could try to create a second machine.
        static bool taken = false;
        if (std::exchange(taken, true)) GTEST_SKIP() << "needs a process of its own";
    }

    // Nothing empties `complaints`, so this also catches what the machine said while it was
    // starting. Tests that assert little themselves rely on this check.
    void TearDown() override { EXPECT_EQ(complaints, ""); }

    // Has to come first in a test, since `java` is null until then. `activity` picks the folder of
    // compiled classes, and with it how the Java side behaves: one that records its calls, a
    // faulty one, or none to be found.
    void startJava(const std::string& activity) {
        // The order matters for the first entry alone, whose index is used again below. `BUILT` is
        // a string literal joined to its neighbours by the compiler, before `activity` is added at
        // run time.
        std::array<std::string, 4> texts{"vfprintf", "-Xcheck:jni", "-XX:-UsePerfData",
                                         "-Djava.class.path=" BUILT "/" + activity + "/classes"};
        std::array<JavaVMOption, texts.size()> options{};
        // The options point into `texts` and copy nothing, so the strings must stay unmoved and
        // unchanged until the machine has been created.
        for (std::size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
        // The "vfprintf" option carries its function in `extraInfo`, so this index must stay that
        // of "vfprintf" in `texts`.
        options[0].extraInfo = reinterpret_cast<void*>(noteComplaint);
        // JNI_FALSE makes creation fail on an option that the machine does not know, rather than
        // run without it and perhaps without its checks.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, jint(options.size()), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&engine::javaVm, reinterpret_cast<void**>(&java), &arguments),
                  JNI_OK);
    }

    static bool isAttached() {
        void* environment = nullptr;
        // GetEnv reports on the calling thread without attaching it, so asking does not change the
        // answer.
        return engine::javaVm->GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK;
    }

    /// The progress lines of a call from the thread that made the virtual machine.
    Names linesOf(void (*wrapper)()) {
        game.forget();
        wrapper();
        // A wrapper may detach only a thread that it attached itself. Were this one detached,
        // `java` would no longer be usable in the lines below.
        EXPECT_TRUE(isAttached());
        // An exception left pending would upset the next JNI call, far from the wrapper that
        // caused it.
        EXPECT_FALSE(java->ExceptionCheck());
        return game.noticed("log");
    }

    /// The same from a thread that Java has never seen.
    Names linesFromStranger(void (*wrapper)()) {
        game.forget();
        std::thread([wrapper] {
            wrapper();
            // Attachment belongs to a thread, so this must be asked on the new thread, before it
            // ends. The join then makes sure that the log is complete when it is read.
            EXPECT_FALSE(isAttached());
        }).join();
        return game.noticed("log");
    }

    /// The names of the recording activity's methods that ran since the last look.
    std::string takeCalls() const {
        // Room for the three local references made below: the class, the old text and the new
        // empty one. This thread never returns to Java, which would free them, so the frame has to
        // be popped by hand.
        java->PushLocalFrame(3);
        jclass activity = java->FindClass(AppActivityClassName);
        jfieldID field = java->GetStaticFieldID(activity, "calls", "Ljava/lang/String;");
        auto* text = static_cast<jstring>(java->GetStaticObjectField(activity, field));
        std::string calls(std::size_t(java->GetStringUTFLength(text)), '\0');
        // The region is given in Java characters, while the buffer was sized in bytes of modified
        // UTF-8; the two counts differ for text beyond ASCII.
        java->GetStringUTFRegion(text, 0, java->GetStringLength(text), calls.data());
        java->SetStaticObjectField(activity, field, java->NewStringUTF(""));
        java->PopLocalFrame(nullptr);
        return calls;
    }

    Player game;
    // Belongs to the thread that called startJava and must not be used from another.
    JNIEnv* java = nullptr;
};

TEST_F(Bridge, CallsEachHostMethodOnceAndTellsItsProgress) {
    startJava("recording");
    const Names banner{"Static AdsCall", "Status: 0", "jClass Located?", "What---"};
    const Names promotion{"Static postMessageEMail", "Status: 0", "jClass Located?"};
    struct Case {
        void (*wrapper)();
        std::string method;
        Names lines;
    };
    using Host = InterfaceJNI;
    // Each case is copied out of the vector, which lets the loop append the two closing lines to
    // its own `lines`. IntertialCall_Video takes the banner lines from the second on, so it
    // expects "Status: 0", "jClass Located?", "What---", "mID: 1" and "Finish".
    for (auto [wrapper, method, lines] : std::vector<Case>{
             {Host::BannerHide, "BannerHide", banner},
             {Host::BannerShow_Footer, "BannerShow_Footer", banner},
             {Host::IntertialCall_Video, "IntertialCall_Video", {banner.begin() + 1, banner.end()}},
             {Host::MoreGame1, "MoreGame1", promotion},
             {Host::MoreGame2, "MoreGame2", promotion},
             {Host::MoreGame3, "MoreGame3", promotion},
             {Host::MoreGame4, "MoreGame4", promotion},
             {Host::MoreGame, "MoreGame", promotion},
             {Host::TakeCamera, "TakeCamera", {"Static AdsCall"}},
             {Host::PostOnEmail, "PostOnEmail", {"Status: 0", "jClass Located?"}},
             {Host::PostOnFaceBook, "PostOnFaceBook", {"Static postMessageToFB", "Status: 0"}},
             {Host::PostOnTwitter, "PostOnTwitter", {"Static postMessageToTweet", "Status: 0"}},
         }) {
        lines.insert(lines.end(), {"mID: 1", "Finish"});
        EXPECT_EQ(linesOf(wrapper), lines) << method;
        EXPECT_EQ(takeCalls(), method);
    }
}

TEST_F(Bridge, AttachesAStrangeThreadForTheCallAlone) {
    startJava("recording");
    // Compared with a call from the machine's own thread, two lines about attaching come after the
    // first one. TakeCamera, below, reports just the first of them.
    EXPECT_THAT(linesFromStranger(InterfaceJNI::BannerHide),
                ElementsAre("Static AdsCall", "Status 2: 0", "Status isAttached: 1", "Status: 0",
                            "jClass Located?", "What---", "mID: 1", "Finish"));
    EXPECT_EQ(takeCalls(), "BannerHide");
    EXPECT_THAT(linesFromStranger(InterfaceJNI::TakeCamera),
                ElementsAre("Static AdsCall", "Status 2: 0", "mID: 1", "Finish"));
    EXPECT_EQ(takeCalls(), "TakeCamera");
}

// Asserts nothing in its body: a reference kept by each call would add up to 200 on this thread,
// and the machine's complaint would then fail TearDown.
TEST_F(Bridge, KeepsNoReferenceToTheClass) {
    startJava("recording");
    // The machine complains of a thread that holds more than a few dozen.
    for (int call = 0; call < 200; ++call) InterfaceJNI::BannerHide();
}

TEST_F(Bridge, SurvivesAMissingMethodAndOneThatThrows) {
    startJava("faulty");
    // "mID: 0" marks a method that was not found. linesOf also checks that the failed lookup left
    // no exception pending, without which the BannerHide call after it would start in a bad state.
    EXPECT_THAT(linesOf(InterfaceJNI::TakeCamera),
                ElementsAre("Static AdsCall", "mID: 0", "Finish"));
    EXPECT_THAT(linesOf(InterfaceJNI::BannerHide), testing::IsSupersetOf({"mID: 1", "Finish"}));
    // On a strange thread the failure must not skip the detaching either, which linesFromStranger
    // checks once the wrapper has returned.
    EXPECT_EQ(linesFromStranger(InterfaceJNI::TakeCamera).back(), "Finish");
    EXPECT_EQ(linesFromStranger(InterfaceJNI::BannerHide).back(), "Finish");
}

TEST_F(Bridge, SurvivesAMissingClass) {
    startJava("absent");
    // Without the class the progress lines are the same as for a missing method.
    EXPECT_THAT(linesOf(InterfaceJNI::TakeCamera),
                ElementsAre("Static AdsCall", "mID: 0", "Finish"));
    EXPECT_THAT(linesFromStranger(InterfaceJNI::TakeCamera),
                ElementsAre("Static AdsCall", "Status 2: 0", "mID: 0", "Finish"));
}

}  // namespace
}  // namespace tansyvale::tools
