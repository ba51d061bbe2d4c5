#include "report/page_file.h"

#include "fileio/atomic_write.h"
#include "text/gbk.h"

namespace nuvelo::report {

PageWrite writePageFile(const std::string& path, const std::string& bytes) {
    PageWrite result;
    result.ok = fileio::replaceFile(path, bytes);
    if (!result.ok) result.message = "无法写入页面文件：" + text::toGbk(path);
    return result;
}

}  // namespace nuvelo::report
