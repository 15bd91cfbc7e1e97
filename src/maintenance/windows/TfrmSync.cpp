// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/windows/TfrmSync.h"
#include "ui_TfrmSync.h"

#include "data/Database.h"

#include "common/windows/Tfrmhelp.h"
#include "maintenance/windows/TfrmSyncInfo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalBlocker>

TfrmSync::TfrmSync(TDatabase &dbMain, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , WindowDialogs<SyncUi>(this)
    , ui(std::make_unique<Ui::TfrmSync>())
    , m_info(std::make_unique<TfrmSyncInfo>(this))
    , m_logic(dbMain)
{
    // Names the progress window before anything can show it.
    setProgressName(QStringLiteral("pdSync"));
    ui->setupUi(this);
    setFixedSize(sizeHint().expandedTo(QSize(316, 266)));
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TfrmSync::btnBrowseClick);
    // Radio clicks go straight to the logic. FormShow() sets the checked button with setChecked,
    // which does not emit clicked, so no call comes back.
    connect(ui->rbImport, &QRadioButton::clicked, this, [this] { m_logic.TypeClick(SyncType::Import); });
    connect(ui->rbSync, &QRadioButton::clicked, this, [this] { m_logic.TypeClick(SyncType::Sync); });
    connect(ui->rbExport, &QRadioButton::clicked, this, [this] { m_logic.TypeClick(SyncType::Export); });
    connect(ui->cbPreview, &QCheckBox::clicked, this, [this](bool on) { m_logic.cbPreviewClick(on); });
    connect(ui->btnSync, &QPushButton::clicked, this, &TfrmSync::btnSyncClick);
    connect(ui->btnHelp, &QPushButton::clicked, this, &TfrmSync::btnHelpClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSync::~TfrmSync() = default;

void TfrmSync::prepareAndShow()
{
    // show() comes first so that the window is on screen when FormShow() ends with the logic's
    // first-show message. exec() then runs it modally.
    show();
    FormShow();
    exec();
}

void TfrmSync::FormShow()
{
    // A path typed at an earlier showing stays unless one is remembered. A
    // server password is never shown; it stays in the logic.
    m_logic.edsyncpath = TDatabase::withPasswordOf(ui->edsyncpath->text(), m_logic.edsyncpath);
    // The logic fills its user list, index, path, preview flag and type, which the lines below
    // copy into the controls.
    m_logic.FormShow(*this);
    // Cleared first so that a second showing does not append the users again.
    ui->cbUsers->clear();
    ui->cbUsers->addItems(m_logic.cbUsers);
    ui->cbUsers->setCurrentIndex(m_logic.cbUsersIndex);
    // The field gets only the display form of the path. The next read merges it back through
    // withPasswordOf with the logic's full value.
    ui->edsyncpath->setText(TDatabase::displayName(m_logic.edsyncpath));
    ui->cbPreview->setChecked(m_logic.cbPreview);
    switch (m_logic.type) {
    case SyncType::Import:
        ui->rbImport->setChecked(true);
        break;
    case SyncType::Sync:
        ui->rbSync->setChecked(true);
        break;
    case SyncType::Export:
        ui->rbExport->setChecked(true);
        break;
    }
    m_logic.FirstShowMessage(*this);
}

void TfrmSync::btnBrowseClick()
{
    const QString current = ui->edsyncpath->text();
    // The file dialog starts in the folder of the typed path, or with only the file name when the
    // field is empty.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString start = folder.isEmpty() ? QStringLiteral("TimeData.mdb") : folder + QStringLiteral("/TimeData.mdb");
    const QString file = QFileDialog::getOpenFileName(this, QString(), start, tr("Datafil (TimeData.mdb)"));
    if (!file.isEmpty())
        ui->edsyncpath->setText(QDir::toNativeSeparators(file));
}

void TfrmSync::btnSyncClick()
{
    m_logic.edsyncpath = TDatabase::withPasswordOf(ui->edsyncpath->text(), m_logic.edsyncpath);
    // qMax turns the -1 of an empty combo box into 0.
    m_logic.cbUsersIndex = qMax(0, ui->cbUsers->currentIndex());
    m_logic.cbPreview = ui->cbPreview->isChecked();
    m_logic.btnSyncClick(*this);
}

void TfrmSync::btnHelpClick()
{
    Tfrmhelp *help = m_help;
    if (!help) {
        // Made on the first click without a shared window, and kept for later clicks.
        if (!m_ownHelp)
            m_ownHelp = std::make_unique<Tfrmhelp>();
        help = m_ownHelp.get();
    }
    help->showHelp(Sync::help());
}

void TfrmSync::hideEvent(QHideEvent *e)
{
    // Every hide, whether by Close, Escape or the end of exec(), tells the logic that the window
    // closed.
    m_logic.FormClose();
    QDialog::hideEvent(e);
}

bool TfrmSync::preview(const QString &lbldb1, const SyncPreview &lb1, const QString &lbldb2, const SyncPreview &lb2)
{
    // fill() resets Tag to 0, so the window reads as "no" unless the apply button was pressed.
    m_info->fill(lbldb1, lb1, lbldb2, lb2);
    if (onPreview)
        onPreview(*m_info);
    else
        m_info->exec();
    return m_info->Tag == 1;
}
