#include "report/page_file.h"

#include "fileio/atomic_write.h"
#include "text/gbk.h"

namespace nuvelo::report {

Status writePageFile(const std::string& path, const std::string& bytes) {
    if (fileio::replaceFile(path, bytes).ok()) return Status();
    return Status::failure("无法写入页面文件：" + text::toGbk(path));
}

}  // namespace nuvelo::report
