// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/TfrmImportData.h"
#include "ui_TfrmImportData.h"

#include <QFileDialog>
#include <QFileInfo>

// The window is a fixed-size tool window, and m_logic works from the main database handed in.
TfrmImportData::TfrmImportData(const TDatabase &dbMain, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::TfrmImportData>())
    , m_dialogs(this)
    , m_logic(dbMain)
{
    ui->setupUi(this);
    // The size is the layout's hint, but never smaller than 323 by 103.
    setFixedSize(sizeHint().expandedTo(QSize(323, 103)));
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TfrmImportData::btnBrowseClick);
    connect(ui->cbOnlyNew, &QCheckBox::clicked, this, [this](bool on) { m_logic.cbOnlyNewClick(on); });
    // The logic's handler runs first, and the window then closes with reject.
    connect(ui->CorelButton1, &QPushButton::clicked, this, [this] {
        m_logic.CorelButton1Click();
        reject();
    });
    connect(ui->CorelButton2, &QPushButton::clicked, this, &TfrmImportData::CorelButton2Click);
}

TfrmImportData::~TfrmImportData() = default;

// Every time the window is shown, the logic sets its starting values, and the path and the check
// box are filled from them.
void TfrmImportData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_logic.FormShow();
    ui->edImportPath->setText(m_logic.edImportPath);
    ui->cbOnlyNew->setChecked(m_logic.cbOnlyNew);
}

void TfrmImportData::btnBrowseClick()
{
    const QString current = ui->edImportPath->text();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    // The browse dialog starts in the folder of the current path, with the data file's name filled
    // in: a current "C:\data\a.mdb" starts at "C:/data/TimeData.mdb". With an empty path, it
    // starts from the name alone.
    const QString start = folder.isEmpty() ? QStringLiteral("TimeData.mdb") : folder + QStringLiteral("/TimeData.mdb");
    const QString file
        = QFileDialog::getOpenFileName(this, QString(), start, QStringLiteral("Datafile (TimeData.mdb)"));
    // A cancelled browse returns an empty name, which leaves the path as it was.
    if (!file.isEmpty())
        ui->edImportPath->setText(QDir::toNativeSeparators(file));
}

void TfrmImportData::CorelButton2Click()
{
    // The typed path and the check box go into the logic before its handler runs. Only a true
    // answer closes the window with accept; otherwise it stays open.
    m_logic.edImportPath = ui->edImportPath->text();
    m_logic.cbOnlyNew = ui->cbOnlyNew->isChecked();
    if (m_logic.CorelButton2Click(m_dialogs))
        accept();
}
