// Outside scripts rely on this protocol.

#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

using Json = nlohmann::json;

class Drive : public testing::Test {
protected:
    /// The reply to each line.
    std::vector<Json> run(const std::string& options, const std::string& commands) {
        const std::string here = scratch.path();
        std::ofstream(here + "/in") << commands;
        const std::string line =
            "cd " + here + " && '" TANSYVALE_DRIVE "' " + options + " <in >out 2>errors";
        status = WEXITSTATUS(std::system(line.c_str()));
        std::vector<Json> replies;
        std::ifstream out(here + "/out");
        for (std::string reply; std::getline(out, reply);) replies.push_back(Json::parse(reply));
        return replies;
    }

    TemporaryDirectory scratch;
    int status = 0;
};

TEST_F(Drive, AnswersEachLineWithTheFrameTheScreenAndWhatHappened) {
    const auto replies = run("--size 2048x1536 --data kept",
                             "step 70\ndown 910.5 260 1\nup 910.5 260 1\nnodes\n"
                             "background\nstep 500\nforeground\nstep 95\nshot a picture.png\n");
    ASSERT_EQ(replies.size(), 9U);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(replies[0]["frame"], 70);
    for (const char* event : {R"({"frame":0,"kind":"host","name":"BannerHide"})",
                              R"({"frame":0,"kind":"music","name":"play"})",
                              R"({"frame":0,"kind":"store","name":"SoundOn","value":true})",
                              R"({"frame":0,"kind":"store","name":"Kitchen","value":0})",
                              R"({"frame":0,"kind":"effects-volume","name":"","value":0.8})"}) {
        EXPECT_THAT(replies[0]["events"], Contains(Json::parse(event)));
    }
    EXPECT_EQ(replies[1], Json::parse(R"({"frame":71,"screen":"MainMenu","events":[]})"));
    EXPECT_THAT(replies[2]["events"],
                Contains(Json::parse(
                    R"({"frame":71,"kind":"effect","name":"BtnSound.mp3","loop":false})")));
    EXPECT_EQ(replies[3]["nodes"][0], Json::parse(R"({"picture":"BG_Splash_1_1-ipad.jpg",
        "box":[0,0,2048,1536],"visible":true,"opacity":255,"z":0})"));
    EXPECT_EQ(replies[5]["screen"], "MainMenu");
    EXPECT_EQ(replies[7]["screen"], "ChooseBunch");

    const auto shot = sighted().files->readPicture(scratch.path() / "a picture.png");
    EXPECT_EQ(shot.value_or(engine::Image{}).width, 2048);
    EXPECT_TRUE(exists(scratch.path() / "kept/progress.txt"));
}

TEST_F(Drive, ABadCommandGetsAnErrorAndChangesNothing) {
    const auto replies = run("",
                             "\njump\nstep\nstep -1\nstep 1.5\nstep 1 2\ndown 1\ndown 1 nan\n"
                             "up 1 2 x\nnodes 1\nshot\nshot in/a.png\n\xff\nstep 0\n");
    ASSERT_EQ(replies.size(), 14U);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_TRUE(replies[i].contains("error")) << i;
    EXPECT_EQ(replies[13]["frame"], 0);
    EXPECT_THAT(replies[13]["events"], Not(IsEmpty())) << "the launch is still to be told";
}

TEST_F(Drive, RefusesWrongOptions) {
    for (const char* options : {"--size", "--size 0x5", "--size big", "--fast"}) {
        EXPECT_THAT(run(options, "step 1\n"), IsEmpty());
        EXPECT_NE(status, 0) << options;
    }
}

TEST_F(Drive, RepeatsAPlayersScript) {
    Player player;
    enter(player, kitchenGuide());
    finishRoom(player, kitchenGuide());
    player.tapOn(kCameraButton);
    const auto replies = run("", player.script());
    ASSERT_THAT(replies, Not(IsEmpty()));
    EXPECT_EQ(replies.back()["screen"], "Certificate");
    EXPECT_EQ(replies.back()["frame"], player.frame());
}

}  // namespace
}  // namespace tansyvale::tools
