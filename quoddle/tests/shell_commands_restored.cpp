// The player's tests write the shell's play commands; the test program puts
// the registry back as it found it, so a player run later on the same
// machine meets no command that a test wrote.
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <windows.h>

#include <string>
#include <vector>

#include "quoddle/default_player.h"

namespace {

bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// One command key below HKEY_CLASSES_ROOT: the first level of its path that
// was missing, or else its default value as it was (type and bytes).
class SavedCommand {
public:
    explicit SavedCommand(const std::string& path) : path_(path) {
        for (size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
            const std::string level = path.substr(0, end);
            if (!KeyExists(level)) {
                missing_ = level;
                return;
            }
            if (end == std::string::npos) break;
        }
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
        DWORD size = 0;
        if (RegQueryValueExA(key, "", nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            bytes_.resize(size);
            hadValue_ = RegQueryValueExA(key, "", nullptr, &type_, bytes_.data(), &size) == ERROR_SUCCESS;
            bytes_.resize(size);
        }
        RegCloseKey(key);
    }

    void Restore() const {
        if (!missing_.empty()) {
            SHDeleteKeyA(HKEY_CLASSES_ROOT, missing_.c_str());
            return;
        }
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path_.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
        if (hadValue_)
            RegSetValueExA(key, "", 0, type_, bytes_.data(), static_cast<DWORD>(bytes_.size()));
        else
            RegDeleteValueA(key, "");
        RegCloseKey(key);
    }

private:
    std::string path_;
    std::string missing_;
    bool hadValue_ = false;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> bytes_;
};

class ShellCommandsRestored : public ::testing::Environment {
public:
    void SetUp() override {
        saved_.clear();
        for (const char* path : {defaultPlayer::kAudioCDCommandKey, defaultPlayer::kTrackCommandKey})
            saved_.emplace_back(path);
    }
    void TearDown() override {
        for (const SavedCommand& command : saved_) command.Restore();
    }

private:
    std::vector<SavedCommand> saved_;
};

[[maybe_unused]] ::testing::Environment* const kRestored =
    ::testing::AddGlobalTestEnvironment(new ShellCommandsRestored);

}  // namespace
