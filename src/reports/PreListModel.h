// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportSelection.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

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
    // A list that grows while it is read: start replaces the rows with the
    // first page, append adds the next pages below, finish takes the totals
    // of the whole list. Rows that arrive after the user sorted wait until
    // finish, which sorts them in by the same column.
    void startGrowing(PreList firstPage);
    void appendRows(QList<PreListRow> &&rows, const QStringList &newTexts);
    void finishGrowing(const PreList &totals);
    bool growing() const { return m_growing; }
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
    bool m_growing = false;
    std::optional<Qt::SortOrder> m_sortedWhileGrowing;
    QList<PreListRow> m_heldBack; // arrived after a sort while growing
};
