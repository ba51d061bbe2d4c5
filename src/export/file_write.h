// Writing an exported list or an article file in one piece
// (fileio::replaceFile), with a message when it failed.
#pragma once

#include <string>
#include <string_view>

#include "status/status.h"

namespace nuvelo::exporting {

// Writes `bytes` to `path` (a UTF-8 file-system path), replacing the file.
// The folder must exist. A failure says "无法写入文件：" and the file.
Status writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace nuvelo::exporting
