#pragma once
// The list file: plain text, one full path per line, lines ended by CR LF.
#include <string>

namespace filelist {

// No path is longer: the platform's paths hold at most 32,767 characters. A
// longer line is never taken, and no more of it is read into memory (a file
// without line ends may be larger than memory).
constexpr size_t kLongestListLine = 32767;

// Is a line of a list file a path to take? Trimmed of blanks it must not be
// empty, and either its characters 2 and 3 are ":\" (a drive path) or its
// first two are "\\" (a network path). The untrimmed line is what is taken.
bool IsListFileLine(const std::string& line);

}  // namespace filelist
