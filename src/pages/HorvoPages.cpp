// SPDX-License-Identifier: GPL-3.0-or-later
// A loadable SQLite extension with the eponymous table sqlite_dbpage: the raw
// pages of a database file, read through SQLite's own file layer. Debian's
// libsqlite3 is built without that table, which the sqlite3 shell's .recover
// needs; loaded into the shell (".load"), it makes the shell's own recovery
// work on an unchanged system library.
//
//   SELECT data FROM sqlite_dbpage('main') WHERE pgno = 7;
//
// Read only. Pages are read from the main file as it is on disk (a rollback
// journal database; Horvo never uses WAL).
#include <sqlite3ext.h>
// Defines the API pointer that SQLITE_EXTENSION_INIT2 fills when the extension is loaded; every
// sqlite3_ call here goes through it.
SQLITE_EXTENSION_INIT1

#include <cstring>
#include <new>
#include <string>

namespace {

// Column indexes in the order of the declared table: pgno, data, then the hidden schema.
enum Column { ColPgno, ColData, ColSchema };
// Bits of idxNum that tell pagesFilter which arguments arrive in argv. Schema comes first when
// both are present.
enum Plan { HasSchema = 1, HasPgno = 2 };

// base comes first so that the sqlite3_vtab pointer SQLite hands back can be cast to this struct.
// db is the connection the table was connected on.
struct PagesTable {
    sqlite3_vtab base;
    sqlite3 *db;
};

// base comes first for the same cast. pgno..last is the inclusive range still to be returned, so
// pgno > last means done; pageSize and file are set per filter.
struct PagesCursor {
    sqlite3_vtab_cursor base;
    std::string schema;
    sqlite3_file *file = nullptr;
    sqlite3_int64 pageSize = 0;
    sqlite3_int64 pageCount = 0;
    sqlite3_int64 pgno = 1;
    sqlite3_int64 last = 0;
};

// With no xCreate the table is eponymous: this runs for each connection that uses the name,
// without CREATE VIRTUAL TABLE. Only the connection pointer is kept.
int pagesConnect(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **out, char **)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(pgno INTEGER PRIMARY KEY, data BLOB, schema HIDDEN)");
    if (rc != SQLITE_OK)
        return rc;
    auto *table = static_cast<PagesTable *>(sqlite3_malloc(sizeof(PagesTable)));
    if (!table)
        return SQLITE_NOMEM;
    // Zeroed so that base starts with no error text; SQLite fills in the rest.
    std::memset(table, 0, sizeof(PagesTable));
    table->db = db;
    *out = &table->base;
    return SQLITE_OK;
}

int pagesDisconnect(sqlite3_vtab *vtab)
{
    sqlite3_free(vtab);
    return SQLITE_OK;
}

// Equality on schema and on pgno are used; the schema argument is required
// to be honoured (it is the table-valued function's argument).
int pagesBestIndex(sqlite3_vtab *, sqlite3_index_info *info)
{
    // Positions in aConstraint of the usable equalities, -1 when absent.
    int schemaAt = -1, pgnoAt = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &c = info->aConstraint[i];
        if (c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        if (c.iColumn == ColSchema) {
            // Rejecting an unusable schema equality makes SQLite choose another plan, rather than
            // one that scans without the argument.
            if (!c.usable)
                return SQLITE_CONSTRAINT;
            schemaAt = i;
        } else if (c.iColumn == ColPgno && c.usable) {
            pgnoAt = i;
        }
    }
    int plan = 0, arg = 0;
    if (schemaAt >= 0) {
        plan |= HasSchema;
        // argvIndex counts from 1. The schema, when present, takes the first slot and pgno the
        // next, the order in which pagesFilter reads them.
        info->aConstraintUsage[schemaAt].argvIndex = ++arg;
        // omit spares SQLite a second check of a value the cursor already applies.
        info->aConstraintUsage[schemaAt].omit = 1;
    }
    if (pgnoAt >= 0) {
        plan |= HasPgno;
        info->aConstraintUsage[pgnoAt].argvIndex = ++arg;
        info->aConstraintUsage[pgnoAt].omit = 1;
        // A lookup by page number is cheap and yields at most one row.
        info->estimatedCost = 1.0;
        info->estimatedRows = 1;
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    } else {
        // A full scan is costed high, so a plan with a pgno equality wins when one exists.
        info->estimatedCost = 1.0e6;
    }
    // Pages come out in ascending pgno, so an ascending ORDER BY pgno needs no sort.
    if (info->nOrderBy == 1 && info->aOrderBy[0].iColumn == ColPgno && !info->aOrderBy[0].desc)
        info->orderByConsumed = 1;
    info->idxNum = plan;
    return SQLITE_OK;
}

int pagesOpen(sqlite3_vtab *, sqlite3_vtab_cursor **out)
{
    // new is used rather than sqlite3_malloc because the cursor holds a std::string; pagesClose
    // deletes it to match.
    auto *cursor = new (std::nothrow) PagesCursor;
    if (!cursor)
        return SQLITE_NOMEM;
    // Only base is zeroed; the other members keep their initialisers.
    std::memset(&cursor->base, 0, sizeof(cursor->base));
    *out = &cursor->base;
    return SQLITE_OK;
}

int pagesClose(sqlite3_vtab_cursor *cur)
{
    delete reinterpret_cast<PagesCursor *>(cur);
    return SQLITE_OK;
}

sqlite3_int64 pragmaValue(sqlite3 *db, const std::string &schema, const char *pragma)
{
    char *sql = sqlite3_mprintf("PRAGMA \"%w\".%s", schema.c_str(), pragma);
    sqlite3_stmt *st = nullptr;
    sqlite3_int64 value = 0;
    if (sql && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_free(sql);
    return value;
}

bool validPageSize(sqlite3_int64 size)
{
    // Powers of two from 512 to 65536. For example, 4096 & 4095 == 0 passes, while 3000 fails.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

int pagesFilter(sqlite3_vtab_cursor *cur, int plan, const char *, int argc, sqlite3_value **argv)
{
    auto *c = reinterpret_cast<PagesCursor *>(cur);
    sqlite3 *db = reinterpret_cast<PagesTable *>(cur->pVtab)->db;
    int arg = 0;
    c->schema = "main";
    if ((plan & HasSchema) && arg < argc) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_value_text(argv[arg++]));
        if (name)
            c->schema = name;
    }
    c->file = nullptr;
    // Gets the open sqlite3_file of that schema. An unknown name, or a file with no methods (not
    // opened), both end in the error.
    if (sqlite3_file_control(db, c->schema.c_str(), SQLITE_FCNTL_FILE_POINTER, &c->file) != SQLITE_OK || !c->file
        || !c->file->pMethods) {
        cur->pVtab->zErrMsg = sqlite3_mprintf("no such schema: %s", c->schema.c_str());
        return SQLITE_ERROR;
    }
    // The page size from the file's header, else as the connection sees it.
    unsigned char head[2] = { 0, 0 };
    sqlite3_int64 size = 0;
    // The SQLite header holds the page size big-endian at offset 16, where the value 1 means
    // 65536. For example, the bytes 0x10 0x00 give 4096.
    if (c->file->pMethods->xRead(c->file, head, 2, 16) == SQLITE_OK)
        size = head[0] == 0 && head[1] == 1 ? 65536 : (head[0] << 8 | head[1]);
    if (!validPageSize(size))
        size = pragmaValue(db, c->schema, "page_size");
    if (!validPageSize(size))
        size = 4096;
    c->pageSize = size;
    sqlite3_int64 bytes = 0;
    if (c->file->pMethods->xFileSize(c->file, &bytes) != SQLITE_OK)
        bytes = 0;
    // Only whole pages count, so a trailing partial page is left out. A file size that cannot be
    // read gives zero pages and no rows.
    c->pageCount = bytes / size;

    c->pgno = 1;
    c->last = c->pageCount;
    // A pgno outside 1..pageCount sets last to 0 and pgno to 1, so Eof holds at once. With 10
    // pages, asking for 7 gives one row; asking for 12 gives none.
    if ((plan & HasPgno) && arg < argc) {
        const sqlite3_int64 wanted = sqlite3_value_int64(argv[arg]);
        c->pgno = wanted;
        c->last = wanted >= 1 && wanted <= c->pageCount ? wanted : 0;
        if (c->last == 0)
            c->pgno = 1;
    }
    return SQLITE_OK;
}

int pagesNext(sqlite3_vtab_cursor *cur)
{
    ++reinterpret_cast<PagesCursor *>(cur)->pgno;
    return SQLITE_OK;
}

int pagesEof(sqlite3_vtab_cursor *cur)
{
    const auto *c = reinterpret_cast<PagesCursor *>(cur);
    return c->pgno > c->last;
}

int pagesColumn(sqlite3_vtab_cursor *cur, sqlite3_context *ctx, int column)
{
    auto *c = reinterpret_cast<PagesCursor *>(cur);
    switch (column) {
    case ColPgno:
        sqlite3_result_int64(ctx, c->pgno);
        break;
    case ColSchema:
        // SQLITE_TRANSIENT makes SQLite copy the text, since the string belongs to the cursor.
        sqlite3_result_text(ctx, c->schema.c_str(), -1, SQLITE_TRANSIENT);
        break;
    case ColData: {
        void *buffer = sqlite3_malloc64(c->pageSize);
        if (!buffer)
            return SQLITE_NOMEM;
        // Page n starts at byte (n - 1) * pageSize. For example, page 3 with 4096-byte pages
        // starts at 8192.
        const int rc = c->file->pMethods->xRead(c->file, buffer, int(c->pageSize), (c->pgno - 1) * c->pageSize);
        // A short read is accepted because the VFS zero-fills the missing tail, so the page still
        // comes back at full size.
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
            sqlite3_free(buffer);
            return rc;
        }
        // Passing sqlite3_free hands the buffer to SQLite, which frees it when it is done with the
        // value.
        sqlite3_result_blob(ctx, buffer, int(c->pageSize), sqlite3_free);
        break;
    }
    }
    return SQLITE_OK;
}

int pagesRowid(sqlite3_vtab_cursor *cur, sqlite3_int64 *rowid)
{
    *rowid = reinterpret_cast<PagesCursor *>(cur)->pgno;
    return SQLITE_OK;
}

// Only connect, plan, cursor and read callbacks are set. With xUpdate and the transaction entries
// null, the table takes no writes.
sqlite3_module pagesModule = {
    0, // iVersion
    nullptr, // xCreate: eponymous only
    pagesConnect,
    pagesBestIndex,
    pagesDisconnect,
    nullptr,
    pagesOpen,
    pagesClose,
    pagesFilter,
    pagesNext,
    pagesEof,
    pagesColumn,
    pagesRowid,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// Default visibility keeps the entry point exported even when the build hides other symbols.
extern "C" __attribute__((visibility("default"))) int sqlite3_horvopages_init(
    sqlite3 *db, char **, const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    // Registers the module on this connection only. With no xCreate it is eponymous, so
    // sqlite_dbpage works at once as a table or table-valued function.
    return sqlite3_create_module(db, "sqlite_dbpage", &pagesModule, nullptr);
}
