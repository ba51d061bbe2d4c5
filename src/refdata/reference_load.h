// The start-up load: copies the reference file into the in-memory NameDb.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "refdata/name_db.h"

namespace nuvelo::refdata {

// Receives the one message a failed load shows (GBK text).
using LoadMessageSink = std::function<void(const std::string& message)>;

extern const char* const kOpenMemoryFailed;  // "打开内存数据库失败！"
extern const char* const kAttachFailed;      // "将磁盘数据库附加到内存数据库失败！"

// Names of reference tables (GBK, as in reference_schema.h).
using TableNames = std::set<std::string>;

// Opens `db` in memory, creates the ten tables, copies every table of the
// file at `dbPath` (UTF-8 path) in one transaction, detaches the file and
// builds the lookup indexes; with `only`, just the named tables (none for an
// empty set: the file is still attached and detached). On failure `db` is
// left closed (except when the in-memory open itself failed), the message is
// passed to `sink` once and returned in the status. Runs on the caller's
// thread; readers may query `db` meanwhile.
Status loadReferenceData(NameDb& db, const std::string& dbPath, const LoadMessageSink& sink = {},
                         const std::optional<TableNames>& only = std::nullopt);

}  // namespace nuvelo::refdata
