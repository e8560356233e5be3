#pragma once
// The check of every record of a metafile before the platform's player,
// which trusts them, plays it: each record holds what it says it holds (its
// points, strings, tables and bitmaps within its own size), names only
// objects of the table the header declares, and draws within what the
// picture's frame can hold.
#include <cstdint>

#include "metafile_space.h"
#include "picture_bytes.h"

namespace rt {

// The records of an enhanced metafile from `first` (past the header) to the
// end record, or to the end of the bytes; `handles` is the header's count of
// object slots, the metafile's own first among them.
bool IsSoundEnhRecords(const PictureBytes& records, size_t first, uint32_t handles, DrawingSpace space,
                       uint64_t mostPixels);

// The records of a Windows metafile after its 18-byte header, to the end
// record or to the end of the bytes; `objects` is the header's count of
// object slots.
bool IsSoundMetaRecords(const PictureBytes& records, uint32_t objects, DrawingSpace space, uint64_t mostPixels);

}  // namespace rt
