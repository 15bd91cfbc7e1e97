// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/TfrmMain.h"
#include "ui_TfrmMain.h"

#include "HorvoVersion.h"
#include "common/Hourglass.h"
#include "data/Database.h"
#include "installer/InstallPlan.h"
#include "installer/SetupPaths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

namespace Installer {

namespace {

    // Title of every message box the wizard shows.
    const QString kCaption = QStringLiteral("Install Horvo");

    // Shown read-only on the Agreement page; Next stays disabled there until cbAccept is ticked.
    const QString kAgreement = QStringLiteral(
        "Horvo records working time per client and task.\n\n"
        "Horvo is free software: you can redistribute it and/or modify it under the terms of the GNU General "
        "Public License as published by the Free Software Foundation, either version 3 of the License, or (at "
        "your option) any later version (GPL-3.0-or-later).\n\n"
        "Horvo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
        "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public "
        "License for more details: https://www.gnu.org/licenses/gpl-3.0.html\n\n"
        "Keep copies of your time database: the authors are not liable for lost data or for any damage arising "
        "from the use of the program.\n\n"
        "By ticking \"I accept the agreement\" you confirm that you have read these terms.");

} // namespace

// The source defaults to the installer's own folder; it is passed through setSourceFolder below so
// that a package install is detected at start-up too.
TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_sourceFolder(QCoreApplication::applicationDirPath())
{
    m_ui->setupUi(this);
    // Scaled to 64 pixels with its aspect ratio kept.
    m_ui->imgIcon->setPixmap(
        QPixmap(InstallSteps::iconResource()).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_ui->memAgreement->setPlainText(kAgreement);
    m_ui->lblWelcome->setText(
        QStringLiteral("Welcome to the installation of Horvo %1").arg(QStringLiteral(HORVO_VERSION)));
    // The error and notes labels and Finish appear only after install() has run.
    m_ui->lblInstallError->hide();
    m_ui->lblNotes->hide();
    m_ui->btnFinish->hide();

    // Program and database apart by default: the user's data outlives the program.
    m_ui->edInstallFolder->setText(Setup::defaultInstallFolder());
    m_ui->eddbPath->setText(Setup::defaultDatabaseFolder());
    // Called after the default folder is set, so a package's folder replaces it.
    setSourceFolder(m_sourceFolder);

    connect(m_ui->btnNext, &QPushButton::clicked, this, &TfrmMain::btnNextClick);
    connect(m_ui->btnPrior, &QPushButton::clicked, this, &TfrmMain::btnPriorClick);
    connect(m_ui->btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);
    connect(m_ui->btnFinish, &QPushButton::clicked, this, &TfrmMain::btnFinishClick);
    connect(m_ui->CorelButton1, &QPushButton::clicked, this, &TfrmMain::CorelButton1Click);
    connect(m_ui->CorelButton2, &QPushButton::clicked, this, &TfrmMain::CorelButton2Click);
    connect(m_ui->rbFirstInstall, &QRadioButton::clicked, this, &TfrmMain::rbFirstInstallClick);
    connect(m_ui->rbConnect, &QRadioButton::clicked, this, &TfrmMain::rbConnectClick);
    // toggled, not clicked, so a change of the box made in code also updates Next.
    connect(m_ui->cbAccept, &QCheckBox::toggled, this, &TfrmMain::updateNext);

    showPage(Welcome);
    // At least the designed client area; larger when the desktop's font needs it.
    setFixedSize(sizeHint().expandedTo(QSize(359, 326)));
    // Centred after setFixedSize, so rect() already has the final size; with no primary screen the
    // position is left as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here, where Ui::TfrmMain is complete, as std::unique_ptr needs for its deletion.
TfrmMain::~TfrmMain() = default;

void TfrmMain::setSourceFolder(const QString &folder)
{
    m_sourceFolder = folder;
    // An installed package stays where the package manager put it.
    const bool packaged = Setup::isPackageInstall(folder);
    // When the field is disabled, the previous source was a package; going back to a plain source
    // then restores the default folder instead of leaving the package's.
    if (packaged)
        m_ui->edInstallFolder->setText(Setup::normaliseFolder(folder));
    else if (!m_ui->edInstallFolder->isEnabled())
        m_ui->edInstallFolder->setText(Setup::defaultInstallFolder());
    // Must follow the setText above, which reads the field's previous enabled state.
    m_ui->edInstallFolder->setEnabled(!packaged);
    m_ui->CorelButton1->setEnabled(!packaged);
    m_ui->edInstallFolder->setToolTip(packaged
            ? QStringLiteral("Horvo is installed by the system's package manager. The installation "
                             "sets up your database and shortcut only.")
            : QString());
}

void TfrmMain::showPage(int page)
{
    m_ui->nbMain->setCurrentIndex(page);
    // Prior works on Agreement, Choices and Ready only: there is nothing before Welcome, and
    // Copying and Done allow no way back.
    m_ui->btnPrior->setEnabled(page >= Agreement && page <= Ready);
    updateNext();
    // The keyboard goes to the page's first control, on a page without one to Next.
    QWidget *shown = m_ui->nbMain->currentWidget();
    // Walks the focus chain from the page widget and stops at the first widget outside the page;
    // the first enabled, visible, tab-focusable control gets the focus.
    for (QWidget *w = shown->nextInFocusChain(); w && shown->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (m_ui->btnNext->isEnabled())
        m_ui->btnNext->setFocus(Qt::TabFocusReason);
}

void TfrmMain::updateNext()
{
    const int page = m_ui->nbMain->currentIndex();
    // Next is enabled on pages 0 to 3 (Welcome to Ready), and on Agreement only while cbAccept is
    // ticked; on Copying (4) and Done (5) it is always disabled.
    m_ui->btnNext->setEnabled(page <= Ready && (page != Agreement || m_ui->cbAccept->isChecked()));
}

void TfrmMain::btnNextClick()
{
    switch (m_ui->nbMain->currentIndex()) {
    case Welcome:
        showPage(Agreement);
        break;
    case Agreement:
        // Checked again because this public method can also be called directly, with Next
        // disabled.
        if (m_ui->cbAccept->isChecked())
            showPage(Choices);
        break;
    case Choices:
        if (checkChoices())
            showPage(Ready);
        break;
    case Ready:
        // Next on Ready runs the installation; the folders were already checked when Choices was
        // left.
        install();
        break;
    default:
        break;
    }
}

void TfrmMain::btnPriorClick()
{
    const int page = m_ui->nbMain->currentIndex();
    // Moves one page back, e.g. from Choices (2) to Agreement (1).
    if (page >= Agreement && page <= Ready)
        showPage(page - 1);
}

bool TfrmMain::checkChoices()
{
    InstallPlan plan;
    plan.installFolder = m_ui->edInstallFolder->text();
    plan.databaseFolder = m_ui->eddbPath->text();
    plan.database
        = m_ui->rbConnect->isChecked() ? InstallPlan::Database::Connect : InstallPlan::Database::FirstInstallation;
    // The hourglass lives only inside the lambda, so it is gone before any message box opens.
    const PlanCheck check = [&] {
        Hourglass wait;
        return InstallChecks::check(plan);
    }();
    // The fields show the folders as far as they were checked.
    if (!plan.installFolder.isEmpty() && plan.installFolder.endsWith(u'/'))
        m_ui->edInstallFolder->setText(plan.installFolder);
    if (!plan.databaseFolder.isEmpty() && plan.databaseFolder.endsWith(u'/'))
        m_ui->eddbPath->setText(plan.databaseFolder);
    // A field is left as typed when plan holds an empty folder or one without the final '/'.
    if (check.ok)
        return true;
    message(kCaption, check.message);
    // The failed field gets the focus so that it can be corrected at once.
    if (check.focus == PlanCheck::Field::InstallFolder)
        m_ui->edInstallFolder->setFocus();
    else if (check.focus == PlanCheck::Field::DatabaseFolder)
        m_ui->eddbPath->setFocus();
    return false;
}

void TfrmMain::install()
{
    // The plan is rebuilt from the fields, which checkChoices left showing the checked folders.
    InstallPlan plan;
    plan.installFolder = m_ui->edInstallFolder->text();
    plan.databaseFolder = m_ui->eddbPath->text();
    plan.database
        = m_ui->rbConnect->isChecked() ? InstallPlan::Database::Connect : InstallPlan::Database::FirstInstallation;
    plan.createShortcuts = m_ui->cbCreateShortcut->isChecked();

    // Exit is hidden, so from here closing goes only through closeEvent, which asks unless Finish
    // is visible.
    m_ui->btnPrior->setEnabled(false);
    m_ui->btnNext->setEnabled(false);
    m_ui->btnExit->hide();
    m_ui->nbMain->setCurrentIndex(Copying);
    // repaint paints at once, so the Copying page is on screen while run() holds the event loop.
    repaint();
    {
        Hourglass wait;
        m_result = InstallSteps::run(plan, m_sourceFolder);
    }
    // Each warning gets its own box, on success and on failure alike.
    for (const QString &warning : m_result.warnings)
        message(kCaption, warning);
    // Finish stays hidden on failure, so closeEvent still asks before the window closes.
    if (!m_result.ok) {
        // No way on but the close box, which asks before closing.
        m_ui->lblCopying->setText(QStringLiteral("The installation failed. Horvo is not completely installed."));
        m_ui->lblInstallError->setText(m_result.error);
        m_ui->lblInstallError->show();
        // The only control left: a screen reader reads the reason from it.
        m_ui->lblInstallError->setFocus();
        message(kCaption, QStringLiteral("The installation failed.\n\n%1").arg(m_result.error), true);
        return;
    }

    // Warnings only come from the shortcut step, hence the count given in the wording.
    QStringList notes;
    if (!m_result.warnings.isEmpty())
        notes << QStringLiteral("Not everything was done: %1 shortcut problem(s) were reported.")
                     .arg(m_result.warnings.size());
    // dbPathKept means the settings store already named another database; the note shows that
    // stored path.
    if (m_result.dbPathKept)
        notes << QStringLiteral("Horvo keeps using the database of the earlier installation:\n%1\n"
                                "The database settings in Horvo change it.")
                     .arg(TDatabase::displayName(m_result.dbPath));
    // The notes label is shown only when there is something to say.
    m_ui->lblNotes->setText(notes.join(QStringLiteral("\n\n")));
    m_ui->lblNotes->setVisible(!notes.isEmpty());
    m_ui->nbMain->setCurrentIndex(Done);
    m_ui->btnFinish->show();
    m_ui->btnFinish->setFocus();
}

void TfrmMain::btnExitClick()
{
    close();
}

void TfrmMain::btnFinishClick()
{
    close();
}

void TfrmMain::CorelButton1Click()
{
    // An empty answer means the dialog was cancelled; the field then keeps its text.
    const QString folder = browse(QStringLiteral("Choose installation folder"), m_ui->edInstallFolder->text());
    if (!folder.isEmpty())
        m_ui->edInstallFolder->setText(folder);
}

void TfrmMain::CorelButton2Click()
{
    const QString folder = browse(QStringLiteral("Choose database folder"), m_ui->eddbPath->text());
    if (!folder.isEmpty())
        m_ui->eddbPath->setText(folder);
}

void TfrmMain::rbFirstInstallClick()
{
    // The '&' marks the label's keyboard mnemonic.
    m_ui->lbldbPath->setText(QStringLiteral("Put &database here:"));
}

void TfrmMain::rbConnectClick()
{
    m_ui->lbldbPath->setText(QStringLiteral("Path to existing &database:"));
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter works as in a dialog: the focused button, else the wizard's way on.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Only a push button inside this window is clicked; otherwise Next moves on, and on Done (with
    // Next disabled) Finish closes the wizard.
    if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget()); focused && isAncestorOf(focused))
        focused->click();
    else if (m_ui->btnNext->isEnabled())
        m_ui->btnNext->click();
    else if (m_ui->btnFinish->isVisible())
        m_ui->btnFinish->click();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Finish is visible only after a successful run, so the window closes without a question.
    if (m_ui->btnFinish->isVisible()) {
        event->accept();
        return;
    }
    // Any answer other than yes keeps the window open.
    if (!ask(QStringLiteral("Cancel installation?"),
            QStringLiteral("Horvo is not installed.\nDo you want to cancel the installation ?"))) {
        event->ignore();
        return;
    }
    message(kCaption, QStringLiteral("Installation canceled!"));
    event->accept();
}

void TfrmMain::message(const QString &caption, const QString &text, bool isError)
{
    // A hook set by the caller replaces both kinds of box, so isError plays no part then.
    if (onMessage)
        onMessage(caption, text);
    else if (isError)
        QMessageBox::critical(this, caption, text);
    else
        QMessageBox::information(this, caption, text);
}

bool TfrmMain::ask(const QString &caption, const QString &text)
{
    if (onAsk)
        return onAsk(caption, text);
    // Only Yes counts; any other way out of the box answers false.
    return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString TfrmMain::browse(const QString &title, const QString &start)
{
    if (onBrowse)
        return onBrowse(title, start);
    // The nearest existing folder of the field, else the home folder.
    QDir dir(start.trimmed().isEmpty() ? QDir::homePath() : start.trimmed());
    while (!dir.exists() && !dir.isRoot())
        dir.setPath(QFileInfo(dir.path()).path());
    return QFileDialog::getExistingDirectory(this, title, dir.path(), QFileDialog::ShowDirsOnly);
}

} // namespace Installer
