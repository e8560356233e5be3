// The MCI layer end to end: its command strings through the real winmm to the
// virtual CD drive.
#include <gtest/gtest.h>

#include <string>

#include "quoddle/modMCI32Api.h"
#include "virtual_disc.h"

using namespace modMCI32Api;

namespace {

// Tracks of 4:12.33, 3:05 and 0:10.
const char kThreeTracks[] = "04:12:33\n03:05:00\n00:10:00\n";

// Fixture for every test here: the three-track disc described above is put in and the device
// opened before each test, and every device is closed after it.
class MciDeviceTest : public ::testing::Test {
protected:
    // The drive keeps its state from one open to the next, so each test puts
    // its disc in afresh.
    void SetUp() override {
        // The description is set before InitCD and the door cycle, so the disc the cycle loads is
        // this one and not whatever an earlier test described.
        ASSERT_TRUE(disc_.Describe(kThreeTracks));
        ASSERT_EQ(InitCD(), 0);
        OpenDoor();
        CloseDoor();
    }
    // CloseAll lets the next test's InitCD open the device afresh; as PlayingGoesOn shows, closing
    // does not stop a disc that is playing.
    void TearDown() override { CloseAll(); }

    // Only the string reply is wanted here. With a disc it has four two-digit fields (track,
    // minutes, seconds, frames); without one it has three.
    static std::string Position() {
        short track = 0, minutes = 0, seconds = 0;
        return GetPosition(track, minutes, seconds);
    }

    // Lives as long as the test; each Describe sets the tracks the next door cycle or open loads.
    VirtualDisc disc_;
};

}  // namespace

TEST_F(MciDeviceTest, ReadsTheTracksAndLengthsOfTheDisc) {
    EXPECT_TRUE(IsMediaPresent());
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(GetNumTracks(), 3);
    // The total is 4:12.33 + 3:05 + 0:10 = 7:27.33. The long form keeps the frames ("07:27:33");
    // the short form drops them ("07:27").
    EXPECT_EQ(GetCDLength(false), "07:27:33");
    EXPECT_EQ(GetCDLength(true), "07:27");
    EXPECT_EQ(GetTrackLength(1, false), "04:12:33");
    EXPECT_EQ(GetTrackLength(2, true), "03:05");
    // minutes and seconds start at 9, so the checks below prove GetPosition writes its outputs and
    // does not only return the string.
    short track = 0, minutes = 9, seconds = 9;
    EXPECT_EQ(GetPosition(track, minutes, seconds), "01:00:00:00");
    EXPECT_EQ(track, 1);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(seconds, 0);
}

TEST_F(MciDeviceTest, PlayMovesThePositionAndPauseAndStopKeepTheTrack) {
    PlayTrack(2);
    EXPECT_TRUE(IsPlaying());
    // About 1.1 s of play on track 2; the 1 to 3 s range leaves room for the virtual drive's
    // timing.
    Sleep(1100);
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(track, 2);
    EXPECT_GE(minutes * 60 + seconds, 1);
    EXPECT_LE(minutes * 60 + seconds, 3);

    PauseCD();
    EXPECT_FALSE(IsPlaying());
    // While paused, the position must stay unchanged across the 300 ms sleep.
    const std::string paused = Position();
    Sleep(300);
    EXPECT_EQ(Position(), paused);

    PlayCD();
    EXPECT_TRUE(IsPlaying());
    StopCD();
    EXPECT_FALSE(IsPlaying());
    // StopCD goes back to the start of the current track, 2, not to the start of the disc.
    EXPECT_EQ(Position(), "02:00:00:00");
}

TEST_F(MciDeviceTest, GoesToPositionsAndSkips) {
    // Skip amounts are milliseconds: 2000 back from 0:05 on track 3 gives 0:03, then 1000 forward
    // gives 0:04.
    GoToPosition(3, 0, 5);
    EXPECT_EQ(Position(), "03:00:05:00");
    SkipBack(2000);
    EXPECT_EQ(Position(), "03:00:03:00");
    SkipForward(1000);
    EXPECT_EQ(Position(), "03:00:04:00");
    // Near either end a skip goes as far as the disc reaches.
    GoToPosition(1, 0, 3);
    SkipBack(10000);
    // 10 s back from 1:00:03 would pass the disc's start, so it stops at 01:00:00:00. 10 s forward
    // from 3:00:05 passes the 10 s end of the last track, so it stops at 03:00:10:00.
    EXPECT_EQ(Position(), "01:00:00:00");
    GoToPosition(3, 0, 5);
    SkipForward(10000);
    EXPECT_EQ(Position(), "03:00:10:00");

    GoToPosition(2, 0, 0);
    PlayCD();
    GoToPosition(2, 1, 0);
    EXPECT_TRUE(IsPlaying());
    // Positions compare as strings, which orders them correctly because every field is two
    // zero-padded digits. The check uses >= because play moves on between the seek and the read.
    EXPECT_GE(Position(), "02:01:00:00");
    SkipForward(20000);
    EXPECT_TRUE(IsPlaying());
    EXPECT_GE(Position(), "02:01:20:00");
    GoToPosition(1, 0, 4);
    SkipBack(10000);
    EXPECT_TRUE(IsPlaying());
    // Back from 1:00:04 lands at the disc's start; play may then add up to a second.
    EXPECT_LE(Position(), "01:00:01:00");
    GoToPosition(3, 0, 5);
    SkipForward(10000);
    EXPECT_FALSE(IsPlaying());  // played from the end: nothing is left
    EXPECT_EQ(Position(), "03:00:10:00");
}

TEST_F(MciDeviceTest, TellsAudioTracksFromDataTracks) {
    EXPECT_TRUE(IsAudioTrack(1));
    EXPECT_FALSE(IsAudioTrack(4));  // no such track: no answer
    // The word "data" after a length marks that track as a data track. The door cycle makes the
    // device read the new description.
    ASSERT_TRUE(disc_.Describe("10:00:00 data\n03:00:00\n"));
    OpenDoor();
    CloseDoor();
    EXPECT_FALSE(IsAudioTrack(1));
    EXPECT_TRUE(IsAudioTrack(2));
}

TEST_F(MciDeviceTest, TheDoorTakesTheDiscOut) {
    PlayCD();
    OpenDoor();
    EXPECT_FALSE(IsMediaPresent());
    EXPECT_FALSE(IsPlaying());
    // With the door open, the replies are the empty values: 0 tracks, an empty length, and the
    // three-field position.
    EXPECT_EQ(GetNumTracks(), 0);
    EXPECT_EQ(GetCDLength(false), "");
    EXPECT_EQ(Position(), "00:00:00");
    // The player's poll opens the device again while the disc is missing.
    ASSERT_EQ(InitCD(), 0);
    EXPECT_FALSE(IsMediaPresent());
    CloseDoor();
    EXPECT_TRUE(IsMediaPresent());
    EXPECT_EQ(GetNumTracks(), 3);
}

// The drive keeps playing with no device open; the newly opened device finds it still on track 2
// at minute 1.
TEST_F(MciDeviceTest, PlayingGoesOnWhenTheDeviceIsClosedAndOpenedAgain) {
    GoToPosition(2, 1, 0);
    PlayCD();
    CloseAll();
    ASSERT_EQ(InitCD(), 0);
    EXPECT_TRUE(IsPlaying());
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(track, 2);
    EXPECT_EQ(minutes, 1);
}

TEST_F(MciDeviceTest, NoDiscGivesFalseAndTheEmptyReplyValues) {
    disc_.Remove();
    // The disc is removed before the device is closed and opened again, so the open happens on an
    // empty drive with no door cycle.
    ExitCD(false, false);
    ASSERT_EQ(InitCD(), 0);
    EXPECT_FALSE(IsMediaPresent());
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(GetNumTracks(), 0);
    EXPECT_EQ(GetTrackLength(1, false), "");
    // The outputs start at 5, so a sum of 0 proves each one is set to 0.
    short track = 5, minutes = 5, seconds = 5;
    EXPECT_EQ(GetPosition(track, minutes, seconds), "00:00:00");
    EXPECT_EQ(track + minutes + seconds, 0);
    // Play with no disc raises nothing, and nothing plays.
    PlayTrack(1);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(MciDeviceTest, AnotherDiscIsSeenAtTheNextOpen) {
    ASSERT_TRUE(disc_.Describe("10:00:00\n"));
    // Describe alone changes nothing for a device that is already open: it still reports 3 tracks
    // until ExitCD and InitCD open it again.
    EXPECT_EQ(GetNumTracks(), 3);
    ExitCD(true, false);
    ASSERT_EQ(InitCD(), 0);
    EXPECT_EQ(GetNumTracks(), 1);
    EXPECT_EQ(GetCDLength(false), "10:00:00");
}

TEST_F(MciDeviceTest, CommandsToAClosedDeviceFailQuietly) {
    ExitCD(false, true);
    // The device is closed: the queries give the empty values instead of errors.
    EXPECT_FALSE(IsMediaPresent());
    EXPECT_EQ(GetNumTracks(), 0);
    EXPECT_EQ(Position(), "00:00:00");
}

// A plain TEST with no fixture: no description is set here, so the disc the door brings is the one
// the prefix provides.
TEST(MciDevicePrefix, ThePrefixPutsADiscInTheDrive) {
    ASSERT_EQ(InitCD(), 0);
    // Whatever an earlier test left in the drive, the door brings the prefix's disc.
    OpenDoor();
    CloseDoor();
    EXPECT_TRUE(IsMediaPresent());
    EXPECT_GT(GetNumTracks(), 0);
    // Closes the device so later tests open their own.
    CloseAll();
}
