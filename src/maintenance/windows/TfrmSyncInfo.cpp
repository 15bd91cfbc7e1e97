// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/windows/TfrmSyncInfo.h"
#include "ui_TfrmSyncInfo.h"

#include "maintenance/SyncPreview.h"

#include <QResizeEvent>

// Both models are children of the dialog and are deleted with it.
TfrmSyncInfo::TfrmSyncInfo(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TfrmSyncInfo>())
    , m_lines1(new SyncPreviewModel(this))
    , m_lines2(new SyncPreviewModel(this))
{
    ui->setupUi(this);
    // Lines are made only as they scroll into view.
    ui->lb1->setModel(m_lines1);
    ui->lb2->setModel(m_lines2);
    for (QListView *lb : { ui->lb1, ui->lb2 }) {
        // Uniform sizes let the view size all rows from one item instead of making every line.
        lb->setUniformItemSizes(true);
        lb->setSelectionMode(QAbstractItemView::SingleSelection);
        // With no horizontal scrolling, long lines are cut with an ellipsis at the right.
        lb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lb->setTextElideMode(Qt::ElideRight);
    }
    setMinimumSize(320, 260);
    resize(439, 480);
    connect(ui->btnApply, &QPushButton::clicked, this, &TfrmSyncInfo::btnApplyClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmSyncInfo::btnCloseClick);
}

TfrmSyncInfo::~TfrmSyncInfo() = default;

void TfrmSyncInfo::fill(const QString &db1, const SyncPreview &lines1, const QString &db2, const SyncPreview &lines2)
{
    // Cleared on each fill so that an answer from an earlier showing never carries over.
    Tag = 0;
    m_db1 = db1;
    m_db2 = db2;
    // Each model takes its own copy of the preview and resets, so its view asks again for the new
    // line count.
    m_lines1->setPreview(lines1);
    m_lines2->setPreview(lines2);
    ui->btnApply->setFocus();
    // Placed again so that the new names are elided for the labels' current widths.
    placeControls();
}

void TfrmSyncInfo::btnApplyClick()
{
    Tag = 1;
    accept();
}

void TfrmSyncInfo::btnCloseClick()
{
    Tag = 0;
    reject();
}

void TfrmSyncInfo::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // placeControls() runs from here and from fill(), so the layout follows every size change and
    // every new pair of names.
    placeControls();
}

void TfrmSyncInfo::showName(QLabel *label, const QString &name)
{
    // A long path keeps its end, where the file name is; the whole path is the hint.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideMiddle, label->width()));
    label->setToolTip(name);
}

// Each list is half the width less 20, the right one 20 to the right of the
// left one; both end 80 above the bottom, where the question and the buttons are.
void TfrmSyncInfo::placeControls()
{
    const int w = width();
    const int h = height();
    const int margin = 8;
    // Example at width 439: listW = 219 - 20 = 199, rightX = 8 + 199 + 20 = 227, and the right
    // list ends at 426.
    const int listW = w / 2 - 20;
    const int rightX = margin + listW + 20;
    const int line = fontMetrics().height() + 2;
    // The headings wrap, so both get the height the taller one needs at the list width.
    const int headH = qMax(ui->Label1->heightForWidth(listW), ui->Label2->heightForWidth(listW));
    ui->Label1->setGeometry(margin, margin, listW, headH);
    ui->Label2->setGeometry(rightX, margin, listW, headH);
    ui->lbldb1->setGeometry(margin, margin + headH, listW, line);
    ui->lbldb2->setGeometry(rightX, margin + headH, listW, line);
    showName(ui->lbldb1, m_db1);
    showName(ui->lbldb2, m_db2);
    const int listTop = margin + headH + line + 4;
    // Example: at height 480 with a list top of 60, each list is 480 - 60 - 80 = 340 high.
    const int listH = h - listTop - 80;
    ui->lb1->setGeometry(margin, listTop, listW, listH);
    ui->lb2->setGeometry(rightX, listTop, listW, listH);

    const int right = rightX + listW;
    const QSize apply = ui->btnApply->sizeHint().expandedTo(QSize(75, 0));
    const QSize cancel = ui->btnClose->sizeHint().expandedTo(QSize(75, 0));
    // The buttons sit on the bottom margin, right-aligned to the right list's edge, each at least
    // 75 wide. Close sits 6 to the left of Apply.
    const int buttonY = h - margin - apply.height();
    ui->btnApply->setGeometry(right - apply.width(), buttonY, apply.width(), apply.height());
    ui->btnClose->setGeometry(right - apply.width() - 6 - cancel.width(), buttonY, cancel.width(), cancel.height());
    const int questionTop = listTop + listH + 6;
    // The question fills the gap between the lists and the buttons but keeps at least one line's
    // height.
    ui->Label3->setGeometry(margin, questionTop, right - margin, qMax(line, buttonY - questionTop - 4));
}
