// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class QTreeView;

// Rows of texts per column, the first column being the row's own text (a
// record's number). Sorting uses SortCompare: numbers as numbers, other texts
// without regard to letter case; equal rows keep their order.
class SortableListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SortableListModel(QObject *parent = nullptr);

    void setHeaders(const QStringList &titles);
    void setRows(const QList<QStringList> &rows);
    const QList<QStringList> &rows() const { return m_rows; }
    QStringList rowTexts(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QStringList(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

// Makes a QTreeView one of the program's multi-column lists: whole rows,
// single selection, a click on a column title sorts ascending by that column.
// selected() tells the texts of the row the operator selects.
class SortableList : public QObject {
    Q_OBJECT
public:
    explicit SortableList(QTreeView *view);

    SortableListModel *model() const { return m_model; }
    QTreeView *view() const { return m_view; }
    void setHeaders(const QStringList &titles);
    // Widths of the first columns, kept when the rows are replaced.
    void setColumnWidths(const QList<int> &widths);
    // Replaces the rows; nothing is selected afterwards and no signal is sent.
    void setRows(const QList<QStringList> &rows);
    void sortByColumn(int column);
    // Selects the row (as a click does, selected() is sent).
    void selectRow(int row);

signals:
    void selected(const QStringList &rowTexts);

private:
    void applyWidths();
    QTreeView *m_view;
    QList<int> m_widths;
    SortableListModel *m_model;
};
