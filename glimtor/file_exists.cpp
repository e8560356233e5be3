#include "glimtor/file_exists.h"

#include <windows.h>

#include "rt/files.h"
#include "rt/handles.h"

namespace modWin32Api {

bool FileExists(const std::string& path) {
    if (!rt::NameablePath(path)) return false;
    // Sharing writes too: a file another program is writing still exists.
    const rt::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

}  // namespace modWin32Api
