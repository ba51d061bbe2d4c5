#include "fileio/atomic_write.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace nuvelo::fileio {

bool replaceFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    if (path.empty()) return false;
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

}  // namespace nuvelo::fileio
