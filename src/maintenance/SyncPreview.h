// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "maintenance/SyncLogic.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TDatabase;

// What a synchronisation will add to one database, as the preview's lines:
// eight per period, numbered from 1, or the one line saying there is nothing
// to synchronise. Lines are made when they are shown, not before; the names
// are looked up once per number when the preview is made.
class SyncPreview {
public:
    SyncPreview() = default;
    // Looks up the names of the periods' users, clients and tasks in db (the
    // database in use); a number not found gives an empty name. Throws DbError.
    SyncPreview(TDatabase &db, QList<SyncPeriod> rows);

    int lineCount() const;
    QString line(int i) const;
    QStringList lines() const; // all of them

private:
    QList<SyncPeriod> m_rows;
    QHash<int, QString> m_users, m_clients, m_tasks;
};

// The preview's lines for a list view: only the lines on screen are made.
class SyncPreviewModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setPreview(SyncPreview preview);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    SyncPreview m_preview;
};
