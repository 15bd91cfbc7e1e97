// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/PreListModel.h"

PreListModel::PreListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void PreListModel::setList(PreList list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

void PreListModel::setCaptions(const QStringList &captions)
{
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, PreCol::Count - 1);
}

int PreListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.rows.size());
}

int PreListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : PreCol::Count;
}

QVariant PreListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.rows.size())
        return QVariant();
    const int c = index.column();
    if (role == Qt::DisplayRole)
        return m_list.cell(index.row(), c);
    if (role == Qt::TextAlignmentRole && (c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant PreListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    return QVariant();
}

void PreListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= PreCol::Count)
        return;
    m_sortColumn = column;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QList<int> newToOld = ReportSelection::sortOrder(m_list, column, order == Qt::DescendingOrder);
    QList<int> oldToNew(newToOld.size());
    QList<PreListRow> sorted;
    sorted.reserve(m_list.rows.size());
    for (int i = 0; i < newToOld.size(); ++i) {
        oldToNew[newToOld[i]] = i;
        sorted.append(std::move(m_list.rows[newToOld[i]]));
    }
    m_list.rows = std::move(sorted);
    // The view's selection and current row follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after.append(index(oldToNew.value(i.row(), i.row()), i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
