/*
 * Lists the drive letters present and, for one letter, gives its display text, whether it is
 * ready, and its current folder. Readiness goes through DriveReady, which asks the probe set by
 * SetDriveReadyProbe when there is one and otherwise queries the volume. Each direct volume or
 * folder query turns off the platform's critical-error dialog and restores the previous mode
 * afterwards.
 */
#include "rt/drives.h"

#include <windows.h>

#include <cctype>

#include "rt/paths.h"

namespace rt {
namespace {

// Shared probe, empty until SetDriveReadyProbe fills it; an empty std::function tests false, so
// DriveReady then asks the platform.
std::function<bool(char)>& Probe() {
    static std::function<bool(char)> probe;
    return probe;
}

// Root('d') gives "D:\", upper case whatever case is passed in.
std::string Root(char letter) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) + ":\\";
}

// Can the folder be reached? A drive can be present while its folders
// cannot (a mapped folder that was removed, a network drive that is
// disconnected).
Error FolderError(const std::string& path) {
    UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    DWORD attributes = GetFileAttributesA(path.c_str());
    // The error code is taken straight after the failed call, before the mode is restored.
    DWORD err = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
    SetErrorMode(old);
    if (attributes == INVALID_FILE_ATTRIBUTES) return Error{err, ErrorText(err)};
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Error{ERROR_DIRECTORY, ErrorText(ERROR_DIRECTORY)};
    return NoError();
}

bool PlatformReady(char letter) {
    std::string root = Root(letter);
    UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    DWORD serial = 0, maxLen = 0, flags = 0;
    BOOL ok = GetVolumeInformationA(root.c_str(), nullptr, 0, &serial, &maxLen, &flags, nullptr, 0);
    DWORD err = ok ? 0 : GetLastError();
    SetErrorMode(old);
    // Only ERROR_NOT_READY means not ready; any other failure, a refused access say, still counts
    // the drive as ready.
    return ok || err != ERROR_NOT_READY;
}

}  // namespace

std::vector<char> DriveLetters() {
    std::vector<char> letters;
    DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit i of the mask is the letter 'a' + i, so letters come back in lower case and in
        // alphabetical order.
        if (mask & (1u << i)) letters.push_back(static_cast<char>('a' + i));
    }
    return letters;
}

std::string DriveDisplayText(char letter) {
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::string text = std::string(1, lower) + ":";
    std::string root = Root(letter);
    // A network drive shows its remote name in brackets instead of a volume label, and is never
    // probed for readiness.
    if (GetDriveTypeA(root.c_str()) == DRIVE_REMOTE) {
        char remote[MAX_PATH] = {};
        DWORD len = sizeof remote;
        std::string local = root.substr(0, 2);
        if (WNetGetConnectionA(local.c_str(), remote, &len) == NO_ERROR) return text + " [" + remote + "]";
        return text;
    }
    // A drive that is not ready shows only its letter, such as "a:", without asking for a label.
    if (!DriveReady(letter)) return text;
    char label[MAX_PATH + 1] = {};
    UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    BOOL ok = GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    SetErrorMode(old);
    if (ok && label[0]) text += std::string(" [") + label + "]";
    return text;
}

bool DriveReady(char letter) {
    if (Probe()) return Probe()(letter);
    return PlatformReady(letter);
}

Error DriveCurrentFolder(char letter, std::string& folder) {
    if (!DriveReady(letter)) return Error{ERROR_NOT_READY, ErrorText(ERROR_NOT_READY)};
    std::string spec = Root(letter).substr(0, 2);
    char buf[MAX_PATH * 4] = {};
    DWORD n = GetFullPathNameA(spec.c_str(), sizeof buf, buf, nullptr);
    // A bare "D:" resolves to that drive's current folder; a failure or an answer too long for the
    // buffer falls back to the root.
    std::string current = (n > 0 && n < sizeof buf) ? std::string(buf, n) : Root(letter);
    // Some platforms answer the current folder with a trailing "\"; only a root keeps one.
    current = WithoutBackslash(current);
    Error err = FolderError(current);
    // A current folder that was removed leaves the drive's root, which may
    // still be reached.
    if (err && current != Root(letter) && !FolderError(Root(letter))) {
        current = Root(letter);
        err = NoError();
    }
    // folder is set only on success; on any error it keeps what the caller passed in.
    if (!err) folder = current;
    return err;
}

void SetDriveReadyProbe(std::function<bool(char)> probe) { Probe() = std::move(probe); }

}  // namespace rt
