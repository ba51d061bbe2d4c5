// Writing a finished page to disk.
#pragma once

#include <string>

#include "status/status.h"

namespace nuvelo::report {

// Replaces the file at `path` (UTF-8 file-system path) with `bytes`, exactly
// as given (GBK, no byte-order mark). The bytes go to a temporary file in the
// same folder first and are then renamed over the target, so a page view
// never reads half a page. A failure says "无法写入页面文件：" and the file.
Status writePageFile(const std::string& path, const std::string& bytes);

}  // namespace nuvelo::report
