// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary settings store and an empty Horvo database, made for one test
// and removed with it.
#include "data/Database.h"
#include "data/Schema.h"

#include <QTemporaryDir>

struct TempStore {
    QTemporaryDir dir;
    QString dbFile;

    TempStore()
    {
        qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("test.registry")).toUtf8());
        dbFile = dir.filePath(QStringLiteral("TimeData.mdb"));
        Schema::CreateNewDatabaseFile(dbFile);
    }
    void open(TDatabase &db) const
    {
        db.setDatabaseName(dbFile);
        db.connect();
    }
};
