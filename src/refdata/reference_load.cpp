#include "refdata/reference_load.h"

#include "refdata/reference_schema.h"

namespace nuvelo::refdata {

const char* const kOpenMemoryFailed = "打开内存数据库失败！";
const char* const kAttachFailed = "将磁盘数据库附加到内存数据库失败！";

namespace {

Status fail(const std::string& message, const LoadMessageSink& sink) {
    if (sink) sink(message);
    return Status::failure(message);
}

}  // namespace

Status loadReferenceData(NameDb& db, const std::string& dbPath, const LoadMessageSink& sink,
                         const std::optional<TableNames>& only) {
    auto chosen = [&only](const TableSchema& table) { return !only || only->count(table.name) != 0; };
    if (!db.openMemory()) return fail(kOpenMemoryFailed, sink);

    Status step;
    for (const TableSchema& table : referenceTables()) {
        if (!chosen(table)) continue;
        if ((step = db.createTable(table.name, table.fields)).failed()) {
            db.close();
            return fail(step.message(), sink);
        }
    }
    if (db.attach(dbPath, "new_db").failed()) {
        db.close();
        return fail(kAttachFailed, sink);
    }
    db.begin();
    for (const TableSchema& table : referenceTables()) {
        if (!chosen(table)) continue;
        if ((step = db.exec("insert into " + table.name + " select * from new_db." + table.name)).failed()) {
            db.rollback();
            db.close();
            return fail(step.message(), sink);
        }
    }
    db.commit();
    // Past the copy the data is complete: a file left attached costs only its
    // handle, a missing index only speed (and the index of a table left out
    // is not needed).
    db.detach("new_db").ignoreError();
    db.exec("CREATE INDEX NewIndex1 on NV_CNWord(汉字 ASC)").ignoreError();
    db.exec("CREATE INDEX NewIndex2 on NV_八一灵动数(Id ASC)").ignoreError();
    db.exec("CREATE INDEX NewIndex3 on NV_三才配置(三才 ASC)").ignoreError();
    // Lookups by character in the tables of our own.
    db.exec("CREATE INDEX IndexStandardChar on NV_规范汉字(汉字 ASC)").ignoreError();
    db.exec("CREATE INDEX IndexSourceChar on NV_出处索引(字 ASC)").ignoreError();
    db.exec("CREATE INDEX IndexUnfitChar on NV_不宜字(字 ASC)").ignoreError();
    return Status();
}

}  // namespace nuvelo::refdata
