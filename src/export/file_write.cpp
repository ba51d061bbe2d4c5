#include "export/file_write.h"

#include "fileio/atomic_write.h"

namespace nuvelo::exporting {

Status writeFileReplacing(const std::string& path, std::string_view bytes) {
    return fileio::replaceFile(path, bytes);
}

}  // namespace nuvelo::exporting
