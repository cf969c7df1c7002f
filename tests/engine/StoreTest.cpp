#include <fstream>
#include <iterator>

#include "tests/engine/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Stores : public Stage {
protected:
    /// As the next process finds it.
    Store reopened() { return Store(hub.platform()); }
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
    // A carriage return that ends no line.
    Names damaged{"Kitchen=one\nend\n", "Kitchen=99999999999\nend\n", whole + whole,
                  std::string(100, '\0'), "Kitchen=1\r\r\nend\r\n", "Kitchen=1\rend\n",
                  "Kitchen=1\nend\r", "Kitchen=1\r\nend\n\r"};
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }

    for (const std::string& contents : damaged) {
        std::ofstream(file) << contents;
        recorder.warnings.clear();
        Store afresh = reopened();
        EXPECT_EQ(afresh.getInteger("Kitchen"), 0) << contents;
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

    fs::remove(data.path());
    fs::create_directory(data.path());
    store().flush();
    EXPECT_EQ(reopened().getInteger("Kitchen"), 1);
}

}  // namespace
}  // namespace engine
