// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/windows/TfrmCopyOldData.h"
#include "ui_TfrmCopyOldData.h"

#include "common/DayCount.h"
#include "common/windows/PickerSections.h"

#include <QSignalBlocker>

// m_dialogs must exist before m_logic, which is given a reference to it; the member order in the
// header provides that.
TfrmCopyOldData::TfrmCopyOldData(TDatabase &db, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TfrmCopyOldData>())
    , m_dialogs(this)
    , m_logic(db, m_dialogs)
{
    m_ui->setupUi(this);
    // expandedTo keeps the layout's size hint but never goes below the given size.
    setFixedSize(sizeHint().expandedTo(QSize(241, 111)));
    m_ui->cbCopyUser->setToolTip(m_ui->Label1->toolTip());
    m_ui->dtpCopy->setToolTip(m_ui->Label2->toolTip());
    m_ui->dtpCopy->setDisplayFormat(DayCount::shortDateFormat());
    PickerSections::install(this);
    // activated fires only on a user's choice, not on setCurrentIndex, so fromLogic() cannot feed
    // back into the logic.
    connect(m_ui->cbCopyUser, &QComboBox::activated, this, [this](int index) {
        m_logic.cbCopyUserIndex = index;
        m_logic.cbCopyUserChange();
        fromLogic();
    });
    // The date goes straight to the logic. fromLogic() blocks this signal while it writes the
    // logic's date back.
    connect(m_ui->dtpCopy, &QDateEdit::dateChanged, this, [this](const QDate &d) { m_logic.dtpCopy = d; });
    connect(m_ui->CorelButton1, &QPushButton::clicked, this, [this] {
        m_logic.CorelButton1Click();
        fromLogic();
    });
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmCopyOldData::~TfrmCopyOldData() = default;

void TfrmCopyOldData::FormShow()
{
    // The logic gets today's date to set up its starting values.
    m_logic.FormShow(QDate::currentDate());
    fromLogic();
}

void TfrmCopyOldData::prepareAndShow()
{
    FormShow();
    exec();
}

void TfrmCopyOldData::fromLogic()
{
    const QSignalBlocker block(m_ui->cbCopyUser);
    // The list is rebuilt only when the count differs. Otherwise its texts are updated in place,
    // which keeps the current item.
    if (m_ui->cbCopyUser->count() != m_logic.cbCopyUser.size()) {
        m_ui->cbCopyUser->clear();
        m_ui->cbCopyUser->addItems(m_logic.cbCopyUser);
    } else {
        for (int i = 0; i < m_logic.cbCopyUser.size(); ++i)
            m_ui->cbCopyUser->setItemText(i, m_logic.cbCopyUser.at(i));
    }
    m_ui->cbCopyUser->setCurrentIndex(m_logic.cbCopyUserIndex);
    // Blocked so that setting the date does not write it back into m_logic.dtpCopy through
    // dateChanged.
    const QSignalBlocker blockDate(m_ui->dtpCopy);
    m_ui->dtpCopy->setDate(m_logic.dtpCopy);
}
