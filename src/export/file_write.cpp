#include "export/file_write.h"

#include "fileio/atomic_write.h"
#include "text/gbk.h"

namespace nuvelo::exporting {
namespace {

WriteResult failure(const std::string& path) {
    // The path is UTF-8; the message is GBK like every core text.
    std::string shown = text::toGbk(path);
    return {false, "无法写入文件：" + (shown.empty() ? std::string("?") : shown)};
}

}  // namespace

WriteResult writeFileReplacing(const std::string& path, std::string_view bytes) {
    if (!fileio::replaceFile(path, bytes)) return failure(path);
    return {true, {}};
}

}  // namespace nuvelo::exporting
