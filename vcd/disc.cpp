/*
 * Finds the file that describes the virtual disc, from an environment variable or else a registry
 * value, reads it whole and parses one track per line into a Disc. Each track is a length in
 * frames, maybe marked as data; track 1 starts at kFirstTrackFrame and each later one starts where
 * the one before it ends. Any unreadable file or line gives an empty Disc.
 */
#include "disc.h"

#include <sstream>

namespace vcd {
namespace {

// Longest description read: far more than 99 track lines need.
constexpr DWORD kMaxFileSize = 64 * 1024;
// Every position must fit the two-digit minutes of the replies.
constexpr DWORD kMaxDiscFrames = 100 * kFramesPerMinute - 1;
// The highest track number the replies can give.
constexpr int kMaxTracks = 99;

const char kEnvironmentName[] = "FILETOOLS_VCD_DISC";
const char kRegistryKey[] = "Software\\Filetools\\VirtualCD";
const char kRegistryValue[] = "DiscFile";

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Accepts one to three decimal digits only, so a value never passes 999.
bool ReadNumber(const std::string& s, DWORD& value) {
    if (s.empty() || s.size() > 3) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// mm:ss:ff or mm:ss, seconds below 60 and frames below 75; 0 when it does not read.
DWORD ReadTrackLength(const std::string& line) {
    std::vector<DWORD> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, ':')) {
        DWORD value = 0;
        if (!ReadNumber(part, value)) return 0;
        parts.push_back(value);
    }
    if (parts.size() == 2) parts.push_back(0);
    if (parts.size() != 3 || parts[1] >= 60 || parts[2] >= kFramesPerSecond) return 0;
    // 4:30:10 gives 4 minutes, 30 seconds and 10 frames, all counted in frames; a length of 0:00
    // gives 0 and so also reads as bad.
    return parts[0] * kFramesPerMinute + parts[1] * kFramesPerSecond + parts[2];
}

// A track line: its length, then nothing or the word "data".
bool ReadTrack(const std::string& line, Track& track) {
    const auto blank = line.find_first_of(" \t");
    // Whatever follows the first blank is the kind; it must be empty or "data" in any case.
    const std::string kind = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
    if (!kind.empty() && lstrcmpiA(kind.c_str(), "data") != 0) return false;
    track.frames = ReadTrackLength(line.substr(0, blank));
    track.data = !kind.empty();
    return track.frames != 0;
}

bool ReadFileText(const std::string& path, std::string& text) {
    // Opened with write sharing so the file can be read while another program has it open for
    // writing.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const DWORD size = GetFileSize(file, nullptr);
    // Files larger than kMaxFileSize are refused; an empty file reads as empty text.
    bool ok = size != INVALID_FILE_SIZE && size <= kMaxFileSize;
    if (ok) {
        text.assign(size, '\0');
        DWORD read = 0;
        ok = size == 0 || (ReadFile(file, text.data(), size, &read, nullptr) && read == size);
    }
    CloseHandle(file);
    return ok;
}

std::string EnvironmentDiscFile() {
    char path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA(kEnvironmentName, path, sizeof path);
    // A result as large as the buffer means the value didn't fit, so it is treated as missing.
    return n > 0 && n < sizeof path ? std::string(path, n) : std::string();
}

std::string RegistryDiscFile() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRegistryKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return "";
    char path[MAX_PATH] = {};
    // One byte less than the buffer keeps a zero at the end even when the stored value has no
    // terminator.
    DWORD size = sizeof path - 1;
    DWORD type = 0;
    const LONG rc = RegQueryValueExA(key, kRegistryValue, nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_SZ ? std::string(path) : std::string();
}

}  // namespace

DWORD Disc::totalFrames() const {
    DWORD total = 0;
    for (const Track& track : trackList) total += track.frames;
    return total;
}

// Adds the lengths of every track before the given one; track 1, or any number below it, starts at
// kFirstTrackFrame.
DWORD Disc::trackStart(int track) const {
    DWORD frame = kFirstTrackFrame;
    for (int i = 1; i < track; ++i) frame += trackFrames(i);
    return frame;
}

// Frames before the first track count as track 1, and frames past the end count as the last track.
int Disc::trackAt(DWORD frame) const {
    int track = 1;
    DWORD start = kFirstTrackFrame;
    for (int i = 1; i < tracks(); ++i) {
        start += trackFrames(i);
        if (frame < start) break;
        track = i + 1;
    }
    return track;
}

Disc ParseDisc(const std::string& text) {
    Disc disc;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        // Blank lines and lines starting with ';' are skipped.
        if (line.empty() || line[0] == ';') continue;
        Track track;
        // A bad line, or a track beyond the 99th, rejects the whole disc.
        if (!ReadTrack(line, track) || disc.tracks() == kMaxTracks) return {};
        disc.trackList.push_back(track);
        // Checked after each track, so no accepted disc ends past the last frame the two-digit
        // minutes can show.
        if (disc.end() > kMaxDiscFrames) return {};
    }
    return disc;
}

Disc LoadDisc() {
    std::string path = EnvironmentDiscFile();
    // The environment variable, when set, takes precedence over the registry value.
    if (path.empty()) path = RegistryDiscFile();
    std::string text;
    if (path.empty() || !ReadFileText(path, text)) return {};
    return ParseDisc(text);
}

}  // namespace vcd
