#include "build_context.h"

namespace nuvelo::dbbuild {

bool insertRow(BuildContext& ctx, const std::string& table, const std::vector<std::string>& values,
               std::string& error) {
    std::string sql = "insert into " + table + " values (";
    for (std::size_t i = 0; i < values.size(); ++i) sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(ctx.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(ctx.db);
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), values[i].data(), static_cast<int>(values[i].size()),
                          SQLITE_TRANSIENT);
    bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) error = table + ": " + sqlite3_errmsg(ctx.db);
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace nuvelo::dbbuild
