/*
 * Produces the text of a file row's size, modified and attribute cells. ListedFileFacts takes a
 * file's length, last write time and attributes from a directory entry when rt::ListingSpeaksFor
 * accepts the entry and the name may not name a device; otherwise ReadFileFacts queries the file
 * system by path. The cell functions return an empty string when row.facts.Read() is false.
 */
#include "filelist/row_cells.h"

#include "rt/format.h"

namespace filelist {

FileFacts ReadFileFacts(const std::string& path) {
    FileFacts facts;
    WIN32_FILE_ATTRIBUTE_DATA data;
    // On a path rt::NameablePath rejects, or a failed attribute query, the default-constructed
    // facts are returned unchanged.
    if (!rt::NameablePath(path) || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return facts;
    // Joins the two 32-bit halves of the size: high 1 and low 5 give 4294967301.
    facts.length = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    facts.lastWrite = data.ftLastWriteTime;
    facts.attributes = data.dwFileAttributes;
    return facts;
}

FileFacts ListedFileFacts(const std::string& folder, const rt::DirEntry& entry) {
    if (!rt::ListingSpeaksFor(folder, entry) || rt::MayNameDevice(entry.name))
        return ReadFileFacts(folder + entry.name);
    FileFacts facts;
    facts.length = entry.size;
    facts.lastWrite = entry.lastWrite;
    facts.attributes = entry.attributes;
    return facts;
}

std::string SizeCell(const FileRow& row) { return row.facts.Read() ? rt::FormatZeroPadded(row.facts.length) : ""; }

std::string ModifiedCell(const FileRow& row) {
    SYSTEMTIME local;
    return row.facts.Read() && rt::ToLocalTime(row.facts.lastWrite, local) ? rt::FormatGeneralDate(local) : "";
}

// Letters always come out in A, H, R, S order, whatever the flag order: hidden, read-only and
// archive give "AHR". Other attribute bits add nothing.
std::string AttributeLettersOf(unsigned long attrs) {
    std::string letters;
    if (attrs & FILE_ATTRIBUTE_ARCHIVE) letters += 'A';
    if (attrs & FILE_ATTRIBUTE_HIDDEN) letters += 'H';
    if (attrs & FILE_ATTRIBUTE_READONLY) letters += 'R';
    if (attrs & FILE_ATTRIBUTE_SYSTEM) letters += 'S';
    return letters;
}

std::string AttributeLetters(const FileRow& row) {
    return row.facts.Read() ? AttributeLettersOf(row.facts.attributes) : "";
}

}  // namespace filelist
