// Each file operation of a write fails in turn, or the process is killed right there. What is read
// back must be wholly old or wholly new. The linker routes the operations through this file.

#include <fcntl.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/engine/Stage.h"

namespace {

enum class Mishap { failure, death };

Mishap mishap = Mishap::failure;
/// The operation that counts it down to 0 meets the mishap.
int countdown = 0;
tansyvale::tools::Names operations;

bool goesWrong(const char* operation) {
    operations.emplace_back(operation);
    if (--countdown != 0) return false;
    if (mishap == Mishap::death) std::raise(SIGKILL);
    errno = EIO;
    return true;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return goesWrong("open") ? -1 : __real_open(path, flags, mode);
}
/// Takes a few bytes at a time, so that a write can end half-way.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    return goesWrong("write") ? -1 : __real_write(file, bytes, std::min<size_t>(count, 16));
}
int __wrap_fsync(int file) {
    return goesWrong("fsync") ? -1 : __real_fsync(file);
}
int __wrap_close(int file) {
    const int result = __real_close(file);
    return goesWrong("close") ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    return goesWrong("rename") ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace engine {
namespace {

/// The real files, with no renderer to get in the way of a fork.
Machine realFiles() {
    Machine machine = tansyvale::tools::blind(kWindow);
    machine.files = tansyvale::tools::sighted().files;
    return machine;
}

class Durability : public Stage {
protected:
    Durability() : Stage(realFiles()) {}

    /// `write` stores a version and says whether it did; `read` gives the version that is there.
    static void tryEveryMishap(const std::function<bool(int)>& write,
                               const std::function<int()>& read) {
        ASSERT_TRUE(write(1));
        operations.clear();
        ASSERT_TRUE(write(2));
        const Names steps = operations;
        const auto rename = std::ranges::find(steps, "rename");
        ASSERT_NE(rename, steps.end());
        EXPECT_THAT(Names(rename - 3, rename), ElementsAre("write", "fsync", "close"));
        EXPECT_THAT(Names(rename, steps.end()), testing::Contains("fsync"));

        for (auto step = steps.begin(); step != steps.end(); ++step) {
            for (const Mishap kind : {Mishap::failure, Mishap::death}) {
                SCOPED_TRACE(*step + (kind == Mishap::death ? " kills" : " fails"));
                ASSERT_TRUE(write(1));
                const bool took = step > rename;
                meet(kind, int(step - steps.begin()) + 1, [&] { EXPECT_EQ(write(2), took); });
                EXPECT_EQ(read(), took ? 2 : 1);
            }
        }
    }

private:
    static void meet(Mishap kind, int operation, const std::function<void()>& work) {
        const pid_t child = kind == Mishap::death ? fork() : 0;
        if (child == 0) {
            mishap = kind;
            countdown = operation;
            work();
            countdown = 0;
            if (kind == Mishap::death) _exit(0);
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(Durability, TheStoreIsWhollyOldOrWhollyNew) {
    const auto onDisk = [this](const char* key) { return Store(hub.platform()).getInteger(key); };
    store().setInteger("BadRoom", 5);
    store().setInteger("StudyRoom", 5);
    tryEveryMishap(
        [&](int version) {
            Store(hub.platform()).setInteger("Kitchen", version);
            return onDisk("Kitchen") == version;
        },
        [&] { return onDisk("BadRoom") == 5 && onDisk("StudyRoom") == 5 ? onDisk("Kitchen") : 0; });
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr("cannot write")));
}

TEST_F(Durability, TheSavedPictureIsWhollyOldOrWhollyNew) {
    const auto file = data.path() / "screenshot.png";
    const auto picture = [](int version) { return filled(8, 8, version == 1 ? kRed : kGreen); };
    tryEveryMishap([&](int version) { return files.replaceWithPng(file, picture(version)); },
                   [&] {
                       const auto found = machine.files->readPicture(file).value_or(Image{}).pixels;
                       if (found == picture(1).pixels) return 1;
                       return found == picture(2).pixels ? 2 : 0;
                   });
}

}  // namespace
}  // namespace engine
