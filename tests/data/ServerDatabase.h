// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch databases on a PostgreSQL server for tests and benchmarks. The
// server is named by a URL whose database serves as the maintenance database
// (scripts/pg-cluster.sh prints one); its user may create databases.
#include "data/Database.h"

#include <QCoreApplication>
#include <QUrl>
#include <atomic>

// The server the data tests run against as well: HORVO_TEST_PG_URL, or empty
// for SQLite only.
inline QString testServerUrl()
{
    return qEnvironmentVariable("HORVO_TEST_PG_URL");
}

// A new, empty database on the server (no Horvo tables), dropped again with
// everything in it when the object goes.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const QString &serverUrl, const QString &prefix = QStringLiteral("horvo_t"))
        : m_serverUrl(serverUrl)
    {
        static std::atomic<int> serial { 0 };
        m_name = QStringLiteral("%1_%2_%3").arg(prefix).arg(QCoreApplication::applicationPid()).arg(++serial);
        maintenance([&](TDatabase &db) {
            db.execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
            db.execDirect(QStringLiteral("CREATE DATABASE %1").arg(m_name));
        });
        QUrl url(serverUrl);
        url.setPath(QLatin1Char('/') + m_name);
        m_url = url.toString();
    }

    ~ScratchDatabase()
    {
        try {
            maintenance([&](TDatabase &db) {
                db.execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
            });
        } catch (const DbError &) {
        }
    }

    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    QString url() const { return m_url; } // the server URL with this database
    QString name() const { return m_name; }

private:
    template <typename F> void maintenance(F run)
    {
        TDatabase db(QStringLiteral("maintenance"));
        db.setDatabaseName(m_serverUrl);
        db.connect(TDatabase::Tables::Optional);
        run(db);
        db.disconnect();
    }

    QString m_serverUrl, m_name, m_url;
};
