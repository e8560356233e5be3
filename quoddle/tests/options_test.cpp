// The player's stored settings, its command line and the default-player switch.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "foundation/modRegEdit.h"
#include "quoddle/default_player.h"
#include "quoddle/frmQuoddle.h"
#include "quoddle/modCommand.h"
#include "quoddle/modWin32Api.h"
#include "rt/app.h"
#include "rt/convert.h"
#include "rt/settings.h"
#include "testkit/temp_folder.h"

using namespace quoddle::modCommand;

namespace {

// The five stored short flags and the colour, in the order Current reads them. The defaulted ==
// lets one EXPECT_EQ compare a whole set.
struct Flags {
    short save, continuous, stop, eject, tray;
    long colour;
    bool operator==(const Flags&) const = default;
};
// What LoadSettings leaves when it loads nothing: continuous play and stop on exit on, and colour
// 65280 (0x00FF00), which is green in COLORREF byte order.
const Flags kDefaults{0, 1, 1, 0, 0, 65280};

Flags Current() {
    // A snapshot of the module globals that LoadSettings and SaveSettings work on.
    return {intSaveSettings, intContinuousPlay, intStopOnExit, intEjectOnExit, intTrayIcon, lngColorCode};
}

// Deletes the whole application key first, so no value from an earlier case survives, then writes
// each given key as text.
void StoreSettings(const std::map<std::string, std::string>& values) {
    rt::DeleteSetting(rt::AppTitle());
    for (const auto& [key, value] : values) rt::SaveSetting(rt::AppTitle(), kSettingsSection, key, value);
}

// Writes a REG_DWORD value into the settings key, so LoadSettings meets a value of the wrong type
// where it expects text.
void StoreNumber(const char* key, DWORD number) {
    HKEY k = nullptr;
    const std::string path = "Software\\" + rt::AppTitle() + "\\" + kSettingsSection;
    // An ASSERT in a void helper returns only from the helper; the test goes on.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr), 0);
    RegSetValueExA(k, key, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(k);
}

}  // namespace

TEST(PlayerSettings, LoadsStoredFlagsOnlyUnderRememberYesAndKeepsDefaultsForWhatDoesNotRead) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> stored;
        Flags expected;
    };
    const std::map<std::string, std::string> options = {{"ContinuousPlay", "0"}, {"StopOnExit", "0"},
                                                        {"EjectOnExit", "1"},    {"TrayIcon", "1"},
                                                        {"ColorCode", "255"}};
    // Builds a copy of options with the extra keys laid over it; on a clash the extra value wins.
    auto with = [&](std::map<std::string, std::string> extra) {
        auto all = options;
        for (auto& [k, v] : extra) all[k] = v;
        return all;
    };
    // Flags load only when Remember is exactly "Yes", with case counted; otherwise every value is
    // the default and the save flag is 0. A value that does not convert keeps its default: "99999"
    // is too big for a short, "99999999999" too big for a long. Decimals, &H hexadecimal and
    // exponents convert. Fractions round half to even: 1.5 and 2.5 both give 2, and 255.5 gives
    // 256. Blanks around a number are allowed.
    const Case cases[] = {
        {"nothing stored", {}, kDefaults},
        {"options without Remember", options, kDefaults},
        {"Remember in other case", with({{"Remember", "yes"}}), kDefaults},
        {"Remember Yes", with({{"Remember", "Yes"}}), {1, 0, 0, 1, 1, 255}},
        {"values that do not convert",
         {{"Remember", "Yes"}, {"ContinuousPlay", "abc"}, {"StopOnExit", "3x"}, {"EjectOnExit", ""},
          {"TrayIcon", "99999"}, {"ColorCode", "99999999999"}},
         {1, 1, 1, 0, 0, 65280}},
        {"values that convert: decimals, hexadecimal, exponents",
         {{"Remember", "Yes"}, {"ContinuousPlay", "1.5"}, {"StopOnExit", "&H0"}, {"EjectOnExit", "1e3"},
          {"TrayIcon", "&H1"}, {"ColorCode", "&HFF"}},
         {1, 2, 0, 1000, 1, 255}},
        {"fractions round, a half to the even neighbour",
         {{"Remember", "Yes"}, {"ContinuousPlay", "2.5"}, {"EjectOnExit", "1.0"}, {"TrayIcon", "-1"},
          {"ColorCode", "255.5"}},
         {1, 2, 1, 1, -1, 256}},
        {"numbers outside the swatches and the boxes are kept",
         {{"Remember", "Yes"}, {"ContinuousPlay", " 5 "}, {"ColorCode", "1234567"}},
         {1, 5, 1, 0, 0, 1234567}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSettings(c.stored);
        // 7 is a value no case expects, so the save flag in each result shows what LoadSettings
        // itself wrote.
        intSaveSettings = 7;
        LoadSettings();
        EXPECT_EQ(Current(), c.expected);
    }

    // A number stored as a double word where text belongs reads as nothing.
    StoreSettings({{"Remember", "Yes"}});
    // Both values are stored as numbers, so they read as missing and keep their defaults, 1 and
    // 65280.
    StoreNumber("ContinuousPlay", 0);
    StoreNumber("ColorCode", 255);
    LoadSettings();
    EXPECT_EQ(Current(), (Flags{1, 1, 1, 0, 0, 65280}));
    // Deletes the key so later tests start with nothing stored.
    rt::DeleteSetting(rt::AppTitle());
}

TEST(PlayerSettings, SaveThenLoadGivesTheSameFlags) {
    rt::DeleteSetting(rt::AppTitle());
    intContinuousPlay = 0;
    intStopOnExit = 0;
    intEjectOnExit = 1;
    intTrayIcon = 1;
    lngColorCode = 0xFFFF00;
    // The save flag is never set here; SaveSettings writes Remember = "Yes" regardless, and the
    // colour as decimal text: 0xFFFF00 is 16776960.
    SaveSettings();
    EXPECT_EQ(rt::GetSetting(rt::AppTitle(), kSettingsSection, "Remember"), "Yes");
    EXPECT_EQ(rt::GetSetting(rt::AppTitle(), kSettingsSection, "ColorCode"), "16776960");
    LoadSettings();
    // Loading after the save sets the save flag to 1 and brings back every value that was saved.
    EXPECT_EQ(Current(), (Flags{1, 0, 0, 1, 1, 0xFFFF00}));
    rt::DeleteSetting(rt::AppTitle());
}

TEST(PlayerCommandLine, ReadsPlayFirstThenTheFirstTrackOfACdaPath) {
    using Kind = CommandLineRequest::Kind;
    struct Case {
        std::string line;
        Kind kind;
        short track;
    };
    // "/play", in any case and anywhere in the line, wins over a track path. Otherwise the number
    // after the first "TRACK", in any case, is used, and only when the line ends in ".cda" in any
    // case. "5x", "-1", "00" and a closing quotation mark all give Nothing, while a blank before
    // the number is allowed. The 5000-character line shows that a long path is still read.
    const Case cases[] = {
        {"", Kind::Nothing, 0},
        {"/play", Kind::PlayDisc, 0},
        {"please /Play now", Kind::PlayDisc, 0},
        {"D:\\Track05.cda /PLAY", Kind::PlayDisc, 0},
        {"D:\\Track05.cda", Kind::PlayTrack, 5},
        {"d:\\track12.CDA", Kind::PlayTrack, 12},
        {"D:\\Track12\\Track05.cda", Kind::PlayTrack, 12},   // only the first "TRACK" counts
        {"D:\\TRACK\\Track05.cda", Kind::Nothing, 0},       // "\T" is no number
        {"D:\\Track3.cda", Kind::PlayTrack, 3},           // "3." reads as 3
        {"D:\\Track 9.cda", Kind::PlayTrack, 9},
        {"D:\\Track5x.cda", Kind::Nothing, 0},
        {"D:\\Track-1.cda", Kind::Nothing, 0},
        {"D:\\Track00.cda", Kind::Nothing, 0},
        {"\"D:\\Track05.cda\"", Kind::Nothing, 0},           // ends in a quotation mark
        {"D:\\Track05.wav", Kind::Nothing, 0},
        {"Track", Kind::Nothing, 0},
        {"xTRACKcda", Kind::Nothing, 0},
        {std::string(5000, 'a') + "\\Track07.cda", Kind::PlayTrack, 7},
    };
    for (const Case& c : cases) {
        // The trace is cut to 40 characters so the long case does not flood the output.
        SCOPED_TRACE(c.line.substr(0, 40));
        const CommandLineRequest r = ReadCommandLine(c.line);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.track, c.track);
    }
}

namespace {

std::string Command(const char* key) {
    const auto value = modRegEdit::ReadRegValue(HKEY_CLASSES_ROOT, key, "");
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<none>";
}

// Writes both command keys directly, without WriteCommands, so the tests can give IsDefaultPlayer
// and the window hand-made commands.
void SetCommands(const std::string& audio, const std::string& track) {
    modRegEdit::RegValue a = audio, t = track;
    modRegEdit::WriteRegValue(HKEY_CLASSES_ROOT, defaultPlayer::kAudioCDCommandKey, "", a, true);
    modRegEdit::WriteRegValue(HKEY_CLASSES_ROOT, defaultPlayer::kTrackCommandKey, "", t, true);
}

// The system's CD player is a stand-in file in the system folder for as long
// as the test wants it.
class SystemPlayer {
public:
    SystemPlayer() : path_(modWin32Api::GetSystemDir() + "cdplayer.exe") { testkit::WriteFileBytes(path_, "MZ"); }
    // The destructor deletes the file even when an ASSERT ends the test early, because the object
    // is a local and its destructor runs on return.
    ~SystemPlayer() { DeleteFileA(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

TEST(DefaultPlayer, WritesOurCommandsOrTheSystemPlayersAndDetectsOursInAnyCase) {
    SystemPlayer player;
    EXPECT_EQ(defaultPlayer::SystemPlayerFolder(), modWin32Api::GetSystemDir());  // the NT line
    ASSERT_TRUE(defaultPlayer::CanSwitch());
    // The program's own full path: its folder, its exe name, and ".exe".
    const std::string own = rt::AppPath() + "\\" + rt::AppExeName() + ".exe";

    defaultPlayer::WriteCommands(true);
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), own + " /play");
    EXPECT_EQ(Command(defaultPlayer::kTrackCommandKey), own + " %1");
    // IsDefaultPlayer follows whichever set of commands WriteCommands last wrote.
    EXPECT_TRUE(defaultPlayer::IsDefaultPlayer());

    defaultPlayer::WriteCommands(false);
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), player.path() + " /play %1");
    EXPECT_EQ(Command(defaultPlayer::kTrackCommandKey), player.path() + " -play %1");
    EXPECT_FALSE(defaultPlayer::IsDefaultPlayer());

    // The program's name in upper or lower case, in a folder other than its own, still counts as
    // its own. Both commands must name it: once the track command names cdplayer.exe, the answer
    // is false.
    const std::string name = rt::AppExeName();
    std::string lower, upper;
    for (char ch : name) lower += static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    for (char ch : name) upper += static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    SetCommands("C:\\X\\" + upper + ".EXE /PLAY", "c:\\x\\" + lower + ".exe %1");
    EXPECT_TRUE(defaultPlayer::IsDefaultPlayer());
    SetCommands("C:\\X\\" + upper + ".EXE /PLAY", "cdplayer.exe -play %1");
    EXPECT_FALSE(defaultPlayer::IsDefaultPlayer());
}

TEST(DefaultPlayer, CannotSwitchWithoutTheSystemPlayer) {
    DeleteFileA((modWin32Api::GetSystemDir() + "cdplayer.exe").c_str());
    // With cdplayer.exe gone from the system folder, CanSwitch is false.
    EXPECT_FALSE(defaultPlayer::CanSwitch());
}

TEST(DefaultPlayer, TheWindowTicksItsBoxAtLoadAndTheBoxSwitchesOrIsDisabledWithoutTheSystemPlayer) {
    // Window actions that would end the program call this empty function instead; the function
    // saved in before is put back at the end.
    const EndFunction before = SetEndFunction([] {});
    rt::DeleteSetting(rt::AppTitle());
    // Loads from an empty key, so the window opens with the default flags.
    LoadSettings();
    const std::string own = rt::AppPath() + "\\" + rt::AppExeName() + ".exe";
    // The audio command in upper case and in another folder, which IsDefaultPlayer counts as the
    // program's own.
    const std::string upper = "C:\\X\\" + rt::UCase(rt::AppExeName()) + ".EXE /PLAY";
    DeleteFileA((modWin32Api::GetSystemDir() + "cdplayer.exe").c_str());

    // The system's player named but missing: the box loads unticked, and a
    // click disables it and leaves it unticked, since nothing was written.
    SetCommands("C:\\X\\cdplayer.exe /play %1", "C:\\X\\cdplayer.exe -play %1");
    // Show loads the window, and the load reads the command keys to set chkDefaultPlayer.
    quoddle::frmQuoddle* window = &quoddle::ThePlayer();
    window->Show();
    EXPECT_EQ(window->chkDefaultPlayer.Value(), 0);
    EXPECT_TRUE(window->chkDefaultPlayer.Enabled());
    // BM_CLICK goes through the button's own message handling, as a user's click does, rather than
    // through SetValue.
    SendMessageA(window->chkDefaultPlayer.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(window->chkDefaultPlayer.Value(), 0);
    EXPECT_EQ(SendMessageA(window->chkDefaultPlayer.hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(window->chkDefaultPlayer.Enabled());
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), "C:\\X\\cdplayer.exe /play %1");
    EXPECT_EQ(Command(defaultPlayer::kTrackCommandKey), "C:\\X\\cdplayer.exe -play %1");
    window->Unload();

    // Without the system's player the load-time tick finds a file missing:
    // the box is disabled, stays ticked as the commands say, and nothing is written.
    SetCommands(upper, own + " %1");
    // The window is fetched again after Unload before being shown.
    window = &quoddle::ThePlayer();
    window->Show();
    EXPECT_EQ(window->chkDefaultPlayer.Value(), 1);
    EXPECT_FALSE(window->chkDefaultPlayer.Enabled());
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), upper);
    window->Unload();

    // With it, the tick writes the program's commands again and the user's
    // untick the system player's.
    SystemPlayer player;
    window = &quoddle::ThePlayer();
    window->Show();
    EXPECT_TRUE(window->chkDefaultPlayer.Enabled());
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), own + " /play");
    // SetValue(0) runs the box's change handler as a user's untick does, and that handler writes
    // the system player's commands.
    window->chkDefaultPlayer.SetValue(0);
    EXPECT_EQ(Command(defaultPlayer::kAudioCDCommandKey), player.path() + " /play %1");
    EXPECT_EQ(Command(defaultPlayer::kTrackCommandKey), player.path() + " -play %1");
    window->Unload();
    // Puts back the saved end function and removes the stored settings.
    SetEndFunction(before);
    rt::DeleteSetting(rt::AppTitle());
}
