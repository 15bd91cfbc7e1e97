// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportSelection.h"

#include <QAbstractTableModel>
#include <QStringList>

// The pre-list as a table model for a tree view: fast with hundreds of
// thousands of rows, sorted in place by any column with the list sort rule.
// It holds the rows in their compact form; cell texts are looked up, never
// made, when the view asks for them.
class PreListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PreListModel(QObject *parent = nullptr);

    // Replaces all rows (unsorted: the order of the selection).
    void setList(PreList list);
    const PreList &list() const { return m_list; }
    void setCaptions(const QStringList &captions);
    QStringList captions() const { return m_captions; }

    // The column last sorted by (0 at start).
    int sortColumn() const { return m_sortColumn; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    PreList m_list;
    QStringList m_captions;
    int m_sortColumn = 0;
};
