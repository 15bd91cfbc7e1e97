// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/HelpText.h"
#include "common/UserDialogs.h"
#include "data/SqliteTools.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class TDatabase;

// The database settings window without widgets: the database path (used
// from the next start), the file's size, compaction and repair. Compaction
// and repair act on the file named in the path field and close and reopen
// the main connection around their work.
class DatabaseSettings {
    Q_DECLARE_TR_FUNCTIONS(DatabaseSettings)
public:
    DatabaseSettings(TDatabase &dbMain, UserDialogs &ui);

    // The path as shown: a server URL without its password. The password
    // stays in the logic (dbPath()) while other parts of the URL are edited.
    QString eddbPath;
    bool btnApplyEnabled = false;
    QString lbldbSize;
    // Compaction and repair work on a database file; a server database is
    // maintained by its server.
    bool toolsEnabled = true;
    // How long compaction and repair wait for another program's lock.
    int busyTimeoutMs = 10000;

    void FormShow();
    void eddbPathChange(const QString &text);
    // A file chosen in the browse dialog.
    void Browsed(const QString &path);
    // Where the browse dialog starts: the folder of the path field.
    QString BrowseFolder() const;
    // Writes dbPath after checking the file. True when written.
    bool btnApplyClick();
    bool btnCompressClick();
    bool btnRepairClick();

    // The database path with a server password kept from the store.
    QString dbPath() const { return m_dbPath; }

    // The repair's report for the user: per table what was recovered, and
    // plainly whether rows may be missing.
    static QString RepairReport(const SqliteTools::RepairResult &result);

    // "<bytes> byte" for an existing file, else "Okänt".
    static QString SizeText(const QString &path);
    static HelpText Help();

private:
    bool confirmed();
    enum class ToolRun { Declined, Failed, Done };
    // Asks, closes the main connection, runs work under the wait cursor and
    // opens the connection again; a failure's text goes to error.
    ToolRun runTool(const QString &doing, const std::function<void()> &work, QString *error);
    void reopenMain();
    void refresh();

    QString m_dbPath;
    TDatabase &m_dbMain;
    UserDialogs &m_ui;
};
