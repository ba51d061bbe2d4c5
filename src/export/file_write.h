// Writing an exported list or an article file in one piece
// (fileio::replaceFile), with a message when it failed.
#pragma once

#include <string>
#include <string_view>

namespace nuvelo::exporting {

struct WriteResult {
    bool ok = false;
    std::string message;  // GBK; empty on success
};

// Writes `bytes` to `path` (a UTF-8 file-system path), replacing the file.
// The folder must exist. Failures come back as a message naming the file.
WriteResult writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace nuvelo::exporting
