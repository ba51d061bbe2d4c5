// Writing a whole file in one piece.
//
// The settings file, the pages and the exported lists all replace their
// earlier file this way: the bytes go to a temporary file beside the target
// (the target's name with ".tmp" and the process id), are flushed to the
// disk and then renamed over the target. A reader never sees a half-written
// file, and a failed write leaves the old one in place.
#pragma once

#include <string>
#include <string_view>

#include "status/status.h"

namespace nuvelo::fileio {

// Writes `bytes` to `path` (a UTF-8 file-system path), replacing the file.
// The folder must exist. When any step failed, the old file is untouched, no
// temporary file is left and the status says "无法写入文件：" and the file.
Status replaceFile(const std::string& path, std::string_view bytes);

}  // namespace nuvelo::fileio
