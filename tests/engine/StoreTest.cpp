/*
 * Tests how the Store keeps progress in progress.txt: when it writes, which contents it accepts,
 * and what is reported when reading or writing fails. Several tests write through one Store and
 * read through another opened on the same directory, so that a value must have passed through the
 * disk. The recorder collects warnings and message boxes, which are checked separately because
 * they may come at different moments.
 */
#include <climits>
#include <fstream>
#include <iterator>

#include "tests/engine/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Writes nothing, as on a full disk or in a folder that belongs to someone else.
struct Unwritable final : Files {
    std::optional<Image> readPicture(const fs::path& /*file*/) override { return {}; }
    std::optional<PropertyList> readPropertyList(const fs::path& /*file*/) override { return {}; }
    bool replace(const fs::path& /*file*/, std::string_view /*contents*/) override { return false; }
    bool replaceWithPng(const fs::path& /*file*/, const Image& /*image*/) override { return false; }
};

/// A directory with the longest name that leaves room for "/progress.txt": no file in it can be
/// renamed to a longer name.
fs::path crampedIn(const fs::path& root) {
    // PATH_MAX counts the terminating null, hence the 1. With a PATH_MAX of 4096 the directory may
    // have 4096 - 1 - 13 = 4082 characters.
    const std::size_t longest = PATH_MAX - 1 - std::string_view("/progress.txt").size();
    fs::path directory = root;
    while (directory.native().size() + 1 < longest) {
        // The 1 is for the separator that /= puts in. Names stop at 200 characters because file
        // systems limit a single name, often to 255.
        const std::size_t rest = longest - directory.native().size() - 1;
        directory /= std::string(std::min<std::size_t>(rest, 200), 'd');
    }
    fs::create_directories(directory);
    return directory;
}

class Stores : public Stage {
protected:
    /// As the next process finds it.
    Store reopened() { return Store(hub.platform()); }
    /// Another place, or other files, for a store.
    Platform platformWith(Files& other, const fs::path& directory) {
        // Everything but the files and the directory is taken over, so warnings and messages still
        // reach the same recorder.
        const Platform& p = hub.platform();
        return {p.display, p.audio, other, p.console, p.assetDirectory, directory};
    }
    /// The texts of the message boxes.
    Names told() const {
        Names texts;
        for (const auto& event : recorder.events) {
            if (event.kind == "message") texts.push_back(event.name);
        }
        return texts;
    }

    const fs::path file = data.path() / "progress.txt";
};

TEST_F(Stores, AChangeIsOnDiskWhenItsSetterReturns) {
    store().setInteger("Kitchen", -7);
    store().setBool("SoundOn", true);
    EXPECT_EQ(reopened().getInteger("Kitchen"), -7);
    EXPECT_TRUE(reopened().getBool("SoundOn"));
    EXPECT_EQ(reopened().getInteger("absent"), 0);
    EXPECT_FALSE(reopened().getBool("absent"));
    EXPECT_THAT(recorder.warnings, IsEmpty());
}

TEST_F(Stores, AFileWithWindowsLineEndingsIsTheSameFile) {
    store().setInteger("Kitchen", 1);
    store().setBool("SoundOn", true);
    const std::string whole = contentsOf(file);
    std::string windows;
    // Both branches yield windows itself, with a carriage return appended in the first, and then c
    // is added: "\n" becomes "\r\n".
    for (const char c : whole) (c == '\n' ? windows += "\r" : windows) += c;

    std::ofstream(file) << windows;
    EXPECT_EQ(reopened().getInteger("Kitchen"), 1);
    EXPECT_TRUE(reopened().getBool("SoundOn"));
    EXPECT_EQ(contentsOf(file), windows);
    EXPECT_THAT(recorder.warnings, IsEmpty());
}

TEST_F(Stores, EveryDamagedFileIsKeptAsideWithOneWarning) {
    store().setInteger("Kitchen", 1);
    store().setInteger("StudyRoom", 1);
    const std::string whole = contentsOf(file);
    // No number, a number too large for a 32-bit int, the whole file twice over, and null bytes.
    Names damaged{"Kitchen=one\nend\n", "Kitchen=99999999999\nend\n", whole + whole,
                  std::string(100, '\0')};
    // Carriage returns that end no line.
    for (const char* stray : {"Kitchen=1\r\r\nend\r\n", "Kitchen=1\rend\n", "Kitchen=1\nend\r",
                              "Kitchen=1\r\nend\n\r", "Kitc\rhen=1\nend\n"}) {
        damaged.emplace_back(stray);
    }
    // Cuts the good file at every length from 0, an empty file, up to two characters short. A file
    // that lacks just its last newline is left out.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }

    for (const std::string& contents : damaged) {
        std::ofstream(file) << contents;
        recorder.warnings.clear();
        Store afresh = reopened();
        EXPECT_EQ(afresh.getInteger("Kitchen"), 0) << contents;
        // The damaged contents must have been moved aside before this write, since it puts a good
        // file under the same name. The second reopening therefore adds no warning.
        afresh.setInteger("BadRoom", 1);
        EXPECT_EQ(reopened().getInteger("BadRoom"), 1);
        EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr(file)));
    }
    Names kept;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        if (entry.path() != file) kept.push_back(contentsOf(entry.path()));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(Stores, WithNowhereToWriteItWarnsOnceAndCatchesUpLater) {
    fs::remove_all(data.path());
    std::ofstream(data.path()) << "a file in the directory's place";
    store().setInteger("Kitchen", 1);
    store().setInteger("BadRoom", 1);
    EXPECT_EQ(store().getInteger("Kitchen"), 1);
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr(file)));

    EXPECT_THAT(told(), ElementsAre("Progress could not be saved in " + file.string()));

    fs::remove(data.path());
    fs::create_directory(data.path());
    // No value has changed since the failed writes, so flush() itself has to write what is still
    // unsaved.
    store().flush();
    EXPECT_EQ(reopened().getInteger("Kitchen"), 1);
}

TEST_F(Stores, TheFirstChangeThatCannotBeWrittenIsToldOnceAndKeptForTheRun) {
    std::ofstream(file) << "Kitchen=1\nend\n";
    Unwritable unwritable;
    const Platform platform = platformWith(unwritable, data.path());
    Store store(platform);
    // The file already says 1, so this is no change: nothing is written and nothing can fail.
    store.setInteger("Kitchen", 1);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_THAT(recorder.warnings, IsEmpty());

    store.setInteger("BadRoom", 1);
    store.setBool("SoundOn", true);
    store.setInteger("BadRoom", 0);
    store.setInteger("BadRoom", 1);
    store.flush();
    EXPECT_EQ(store.getInteger("Kitchen"), 1);
    EXPECT_EQ(store.getInteger("BadRoom"), 1);
    EXPECT_TRUE(store.getBool("SoundOn"));
    EXPECT_THAT(told(), ElementsAre("Progress could not be saved in " + file.string()));
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr("cannot write " + file.string())));
}

TEST_F(Stores, ADamagedFileThatCannotBeSetAsideIsToldOnceByTheFirstChange) {
    const fs::path cramped = crampedIn(data.path()) / "progress.txt";
    std::ofstream(cramped) << "Kitchen=one\nend\n";
    const Platform platform = platformWith(files, cramped.parent_path());
    Store store(platform);
    // The warning comes as the store is opened, the message box with the first change.
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr("progress will not be kept")));
    EXPECT_THAT(told(), IsEmpty());

    store.setInteger("Kitchen", 1);
    store.setInteger("BadRoom", 1);
    EXPECT_EQ(store.getInteger("Kitchen"), 1);
    EXPECT_THAT(told(), ElementsAre("Progress could not be saved in " + cramped.string()));
    EXPECT_EQ(recorder.warnings.size(), 1);
    // The file is left as it was, because its contents could not be kept anywhere else.
    EXPECT_EQ(contentsOf(cramped), "Kitchen=one\nend\n");
}

}  // namespace
}  // namespace engine
