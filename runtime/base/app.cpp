/*
 * Reads the running program's own facts for the rest of the code. It takes the title, description
 * and version from its executable's version resource, the folder and base name of that executable,
 * and the command-line text after the program's name. The resource is read once, on first use,
 * into a function-local static, so later calls share the same strings.
 */
#include "rt/app.h"

#include <windows.h>

#include <vector>

namespace rt {
namespace {

// On failure GetModuleFileNameA returns 0, giving an empty string.
std::string ModuleFileName() {
    char buf[MAX_PATH * 4] = {};
    DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    return std::string(buf, n);
}

struct VersionResource {
    std::string title;
    std::string description;
    Version version;
};

VersionResource LoadVersionResource() {
    VersionResource r;
    std::string file = ModuleFileName();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    // Each failure returns r as built so far, with empty strings, rather than reporting an error.
    if (size == 0) return r;
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, data.data())) return r;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &len) && fixed) {
        // File version major.minor.revision: the two words of the most significant part, then the
        // high word of the least significant one.
        r.version.major = HIWORD(fixed->dwFileVersionMS);
        r.version.minor = LOWORD(fixed->dwFileVersionMS);
        r.version.revision = HIWORD(fixed->dwFileVersionLS);
    }
    auto text = [&](const char* name) {
        // Strings are looked up only under this one fixed block; a resource that keeps them under
        // another yields empty title and description.
        std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
        char* value = nullptr;
        UINT n = 0;
        if (VerQueryValueA(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &n) && value)
            return std::string(value);
        return std::string();
    };
    r.title = text("ProductName");
    r.description = text("Comments");
    return r;
}

const VersionResource& Resource() {
    // Loaded on the first call only, so the references AppTitle and AppDescription return stay
    // valid for the program's life.
    static const VersionResource r = LoadVersionResource();
    return r;
}

}  // namespace

const std::string& AppTitle() { return Resource().title; }
const std::string& AppDescription() { return Resource().description; }
Version AppVersion() { return Resource().version; }

std::string AppTitleWithVersion() {
    Version v = AppVersion();
    return AppTitle() + " " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.revision);
}

std::string AppPath() {
    std::string file = ModuleFileName();
    size_t slash = file.find_last_of('\\');
    if (slash == std::string::npos) return file;
    std::string folder = file.substr(0, slash);
    // "C:\x.exe" leaves "C:", which gets its backslash back so a root comes out as "C:\"; any
    // other folder has none.
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

std::string AppExeName() {
    std::string file = ModuleFileName();
    size_t slash = file.find_last_of('\\');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Only the last dot ends the name: "a.b.exe" gives "a.b".
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Skips the program name as the command line writes it: up to the closing quote if it starts with
// one, else up to the first blank or tab, then the blanks after it. For "C:\p q\x.exe"  -a this
// returns -a.
std::string CommandLineAfterProgram(const std::string& raw) {
    size_t i = 0;
    if (i < raw.size() && raw[i] == '"') {
        size_t close = raw.find('"', 1);
        i = close == std::string::npos ? raw.size() : close + 1;
    } else {
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t') ++i;
    }
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    return raw.substr(i);
}

std::string UnquotedCommandLine(const std::string& line) {
    // A path holds no double quote, so only a pair at both ends can be the shell's.
    const bool onePair = line.size() > 2 && line.front() == '"' && line.find('"', 1) == line.size() - 1;
    // "\"a\" \"b\"" holds an inner quote and is kept whole, and two bare quotes stay as they are
    // since the size must exceed 2.
    return onePair ? line.substr(1, line.size() - 2) : line;
}

std::string AppCommandLine() { return UnquotedCommandLine(CommandLineAfterProgram(GetCommandLineA())); }

}  // namespace rt
