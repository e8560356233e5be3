// The virtual drive through the real winmm: the replies a drive gives, in
// their forms, and how the disc, the door and the clock change them.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>

#include "virtual_disc.h"

namespace {

// Sends a command and gives back only its error code, 0 on success.
MCIERROR Code(const std::string& command) {
    char reply[128] = "";
    return mciSendStringA(command.c_str(), reply, sizeof reply, nullptr);
}

std::string Reply(const std::string& command) {
    char reply[128] = "";
    const MCIERROR code = mciSendStringA(command.c_str(), reply, sizeof reply, nullptr);
    // A failure reads as the word error and its code, so a failed step shows in the compared
    // value.
    return code == 0 ? reply : "error " + std::to_string(code);
}

// Tracks of 4:12.33, 3:05 and 0:10, so 7:27.33 in all.
const char kThreeTracks[] = "; a test disc\r\n04:12:33\r\n03:05\r\n\r\n00:10:00\r\n";

class VirtualDriveTest : public ::testing::Test {
protected:
    // The drive keeps its state from one open to the next, so each test puts
    // its disc in afresh.
    void SetUp() override {
        // Opening and then closing the door makes the drive read the description again and put the
        // disc in stopped at its start, even if an equal disc was left playing by the test before.
        ASSERT_TRUE(disc_.Describe(kThreeTracks));
        ASSERT_EQ(Code("open cdaudio alias cd wait shareable"), 0u);
        ASSERT_EQ(Code("set cd door open"), 0u);
        ASSERT_EQ(Code("set cd door closed"), 0u);
    }
    void TearDown() override { Code("close all"); }

    void Reopen() {
        ASSERT_EQ(Code("close all"), 0u);
        ASSERT_EQ(Code("open cdaudio alias cd wait shareable"), 0u);
    }

    VirtualDisc disc_;
};

}  // namespace

TEST_F(VirtualDriveTest, AnswersInTheFormsOfARealDrive) {
    // In frames the tracks are 18933, 13875 and 750 long, 33558 in all, which is 07:27:33. Seeking
    // to 03:00:05 reaches 150 + 18933 + 13875 + 375 = 33333, which is 444440 ms and 07:24:33.
    const struct {
        const char* command;
        const char* reply;
    } steps[] = {
        {"status cd media present", "true"},
        {"status cd number of tracks wait", "3"},
        {"status cd mode", "stopped"},
        // After open a drive counts in msf; the audio starts two seconds in.
        {"status cd position", "00:02:00"},
        {"status cd length wait", "07:27:33"},
        {"set cd time format tmsf wait", ""},
        {"status cd position", "01:00:00:00"},
        {"status cd length", "07:27:33"},
        {"status cd length track 2", "03:05:00"},
        {"status cd position track 2", "02:00:00:00"},
        {"status cd type track 1", "audio"},
        {"seek cd to 2", ""},
        {"status cd position", "02:00:00:00"},
        {"status cd current track", "2"},
        {"seek cd to 03:00:05", ""},
        {"status cd position", "03:00:05:00"},
        {"status cd mode", "stopped"},
        {"set cd time format milliseconds", ""},
        // Track 3 starts at frame 150 + 18933 + 13875; five seconds on.
        {"status cd position wait", "444440"},
        {"status cd length track 1", "252440"},
        {"status cd position track 1", "2000"},
        {"set cd time format msf", ""},
        {"status cd position", "07:24:33"},
        {"seek cd to start", ""},
        {"status cd position", "00:02:00"},
    };
    for (const auto& step : steps) EXPECT_EQ(Reply(step.command), step.reply) << step.command;
}

TEST_F(VirtualDriveTest, PlayMovesWithTheClockAndStopsAtTheEndOfTheDisc) {
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    // This is track 2, one minute in. After 1.1 s the position, compared as text of equal width,
    // lies one to three seconds on.
    ASSERT_EQ(Code("play cd from 02:01:00"), 0u);
    Sleep(1100);
    EXPECT_EQ(Reply("status cd mode"), "playing");
    const std::string position = Reply("status cd position");
    EXPECT_GE(position, "02:01:01:00");
    EXPECT_LE(position, "02:01:03:00");
    ASSERT_EQ(Code("pause cd"), 0u);
    EXPECT_EQ(Reply("status cd mode"), "paused");
    const std::string paused = Reply("status cd position");
    Sleep(300);
    // A paused head does not move with the clock.
    EXPECT_EQ(Reply("status cd position"), paused);

    // The last second of the disc plays out, and the drive stops there.
    ASSERT_EQ(Code("play cd from 03:00:09"), 0u);
    // Track 3 is 10 s long, so play from nine seconds in reaches the disc's end within the 1.3 s
    // sleep; that end frame reads as the end of track 3.
    Sleep(1300);
    EXPECT_EQ(Reply("status cd mode"), "stopped");
    EXPECT_EQ(Reply("status cd position"), "03:00:10:00");
    // A to point stops play there rather than at the disc's end.
    ASSERT_EQ(Code("play cd from 01:00:00 to 01:00:01"), 0u);
    Sleep(1300);
    EXPECT_EQ(Reply("status cd position"), "01:00:01:00");
}

TEST_F(VirtualDriveTest, TheDoorTakesTheDiscOutUntilItCloses) {
    ASSERT_EQ(Code("play cd"), 0u);
    // The door takes the disc out even while it plays, and commands that need a disc are then not
    // ready.
    ASSERT_EQ(Code("set cd door open"), 0u);
    EXPECT_EQ(Reply("status cd mode"), "open");
    EXPECT_EQ(Reply("status cd media present"), "false");
    EXPECT_EQ(Code("status cd number of tracks"), static_cast<MCIERROR>(MCIERR_DEVICE_NOT_READY));
    EXPECT_EQ(Code("play cd"), static_cast<MCIERROR>(MCIERR_DEVICE_NOT_READY));
    // Opening the device again closes no door.
    Reopen();
    EXPECT_EQ(Reply("status cd mode"), "open");
    EXPECT_EQ(Reply("status cd media present"), "false");

    // Another disc goes in while the tray is out.
    ASSERT_TRUE(disc_.Describe("01:00:00\n"));
    ASSERT_EQ(Code("set cd door closed"), 0u);
    EXPECT_EQ(Reply("status cd mode"), "stopped");
    EXPECT_EQ(Reply("status cd number of tracks"), "1");
}

TEST_F(VirtualDriveTest, TheDiscPlaysOnWhileTheDeviceIsOpenedAgain) {
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    ASSERT_EQ(Code("play cd from 02:01:00"), 0u);
    // The description is unchanged, so the reopen leaves play running; the new open starts in msf,
    // hence tmsf again.
    Reopen();
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    EXPECT_EQ(Reply("status cd mode"), "playing");
    EXPECT_GE(Reply("status cd position"), "02:01:00:00");

    // Another description is another disc, which goes in stopped at its start.
    ASSERT_TRUE(disc_.Describe("05:00:00\n06:00:00\n"));
    // A differing description at a reopen puts the new disc in, stopped at 01:00:00:00, the start
    // of track 1.
    Reopen();
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    EXPECT_EQ(Reply("status cd mode"), "stopped");
    EXPECT_EQ(Reply("status cd number of tracks"), "2");
    EXPECT_EQ(Reply("status cd position"), "01:00:00:00");
}

TEST_F(VirtualDriveTest, AMissingOrBadDescriptionIsAnEmptyDrive) {
    // Each text is meant to give no disc. One has no track, one says no disc, one length is zero,
    // and 99 + 2 minutes plus the two seconds before track 1 pass 100 minutes; the others hold a
    // line that does not read.
    const char* descriptions[] = {"",           "no disc\n",           "04:12:33\nfour minutes\n",
                                  "04:60:00\n", "00:00:00\n",          "04:12:75\n",
                                  "99:00:00\n02:00:00\n", "04:12:33 audio\n", "04:12:33 data data\n",
                                  "data\n"};
    for (const char* text : descriptions) {
        ASSERT_TRUE(disc_.Describe(text));
        // After the first text the drive is already empty, and an equal empty description keeps it
        // empty.
        Reopen();
        EXPECT_EQ(Reply("status cd media present"), "false") << text;
        EXPECT_EQ(Reply("status cd mode"), "not ready") << text;
        EXPECT_NE(Code("status cd position"), 0u) << text;
    }
    disc_.Remove();
    Reopen();
    EXPECT_EQ(Reply("status cd media present"), "false");
}

TEST_F(VirtualDriveTest, ATrackMarkedDataIsNoAudio) {
    // The word data matches in any letter case after a space or a tab, and a trailing blank is
    // allowed.
    ASSERT_TRUE(disc_.Describe("01:00:00 Data\r\n02:00:00\n03:00:00\tdata \n"));
    Reopen();
    EXPECT_EQ(Reply("status cd number of tracks"), "3");
    // Data tracks count in the length: 1 + 2 + 3 minutes.
    EXPECT_EQ(Reply("status cd length wait"), "06:00:00");
    EXPECT_EQ(Reply("status cd type track 1"), "other");
    EXPECT_EQ(Reply("status cd type track 2"), "audio");
    EXPECT_EQ(Reply("status cd type track 3"), "other");
    EXPECT_EQ(Code("status cd type track 4"), static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
    // The same lengths with every track audio are another disc.
    ASSERT_TRUE(disc_.Describe("01:00:00\n02:00:00\n03:00:00\n"));
    // Track equality includes the data flag, so the same lengths all in audio differ, and the
    // reopen takes the new disc.
    Reopen();
    EXPECT_EQ(Reply("status cd type track 1"), "audio");
}

TEST_F(VirtualDriveTest, RefusesPlacesTheDiscDoesNotHave) {
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    // The disc has three tracks, so track 4 and track 9 are out of range.
    EXPECT_EQ(Code("seek cd to 4"), static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
    EXPECT_EQ(Code("status cd length track 9"), static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
    ASSERT_EQ(Code("set cd time format milliseconds"), 0u);
    EXPECT_NE(Code("seek cd to -6000"), 0u);
    EXPECT_EQ(Code("seek cd to 999999999"), static_cast<MCIERROR>(MCIERR_OUTOFRANGE));
    // The failed seeks leave the head at the start, frame 150, which is 2000 ms.
    EXPECT_EQ(Reply("status cd position"), "2000");
}

TEST_F(VirtualDriveTest, SharedOpensSeeOneDrive) {
    // A second shareable alias works the same drive, with its own time format.
    ASSERT_EQ(Code("open cdaudio alias other shareable"), 0u);
    ASSERT_EQ(Code("set cd time format tmsf"), 0u);
    ASSERT_EQ(Code("set other time format tmsf"), 0u);
    ASSERT_EQ(Code("seek cd to 3"), 0u);
    EXPECT_EQ(Reply("status other position"), "03:00:00:00");
    // An open without shareable is refused while other opens are in effect.
    EXPECT_EQ(Code("open cdaudio alias mine"), static_cast<MCIERROR>(MCIERR_MUST_USE_SHAREABLE));
}
