// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/windows/TfrmReports.h"
#include "data/Schema.h"
#include "ui_TfrmReports.h"

#include "common/BackgroundRun.h"
#include "common/DayCount.h"
#include "common/EntryLabel.h"
#include "common/Hourglass.h"
#include "common/StringTable.h"
#include "common/windows/PickerSections.h"
#include "data/DbError.h"
#include "data/RegisterLabels.h"
#include "reports/CorrectionsLogic.h"
#include "reports/PreListModel.h"
#include "reports/ReportOptions.h"
#include "reports/ReportTextFile.h"
#include "reports/windows/TfrmKorrigera.h"
#include "reports/windows/TfrmSetFontAndColor.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalBlocker>

namespace {

// How long typing in a date field may pause before the list follows.
constexpr int kTypingPauseMs = 300;

// The name part of an entry label: the text before its number.
QString nameOf(const QString &label)
{
    // Searches from the end, so only the last " (" splits the label: "Anna (Kontor) (12)" gives
    // "Anna (Kontor)". A label without " (" comes back whole.
    const qsizetype open = label.lastIndexOf(QLatin1String(" ("));
    return open >= 0 ? label.left(open) : label;
}

void paintReport(const ReportLayout &layout, QPrinter *printer)
{
    QPainter p;
    // When the painter cannot start on the printer, nothing is painted and the caller is not told.
    if (!p.begin(printer))
        return; // the engine's own failure; nothing to report
    layout.paint(p, *printer);
    p.end();
}

} // namespace

// The constructor only wires widgets and signals. Nothing is read from the database until
// FormShow. The corrections window is held by reference, so it must outlive this window.
TfrmReports::TfrmReports(
    TDatabase &db, std::function<bool()> checkConnection, TfrmKorrigera &korrigera, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmReports>())
    , m_db(db)
    , m_checkConnection(std::move(checkConnection))
    , m_korrigera(korrigera)
    , m_model(new PreListModel(this))
    , m_pmnuEdit(new QMenu(this))
    , m_build(new BackgroundRun(this))
{
    ui->setupUi(this);
    PickerSections::install(this);
    // Replaces the dialog's decoration with that of a top-level window that can be maximized.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->elPreList->setModel(m_model);
    ui->elPreList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->elPreList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->elPreList->header()->setSortIndicatorShown(true);
    // Column -1 means no column is marked as sorted, so the list starts in the order the build
    // gave.
    ui->elPreList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ui->elPreList->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Focus changes on the currency field are caught in eventFilter, which widens its frame and
    // stores the currency when focus leaves.
    ui->edCurrency->installEventFilter(this);
    QAction *correct = m_pmnuEdit->addAction(tr("&Korrigera..."));
    correct->setObjectName(QStringLiteral("Redigeradennaperiod1"));
    connect(correct, &QAction::triggered, this, &TfrmReports::Redigeradennaperiod1Click);
    connect(ui->elPreList, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { m_pmnuEdit->popup(ui->elPreList->viewport()->mapToGlobal(pos)); });

    for (QDateEdit *d : { ui->dtpFrom, ui->dtpTo }) {
        d->setDisplayFormat(DayCount::shortDateFormat());
        // Adds the width of two digits beyond the size hint, so a date in the short format is not
        // cut off.
        d->setMinimumWidth(d->sizeHint().width() + fontMetrics().horizontalAdvance(QStringLiteral("00")));
    }
    // At least the classic size, larger when the texts of the language need it.
    resize(sizeHint().expandedTo(QSize(651, 363)));
    // Typing in a date field waits for a pause; a choice rebuilds at once.
    // Either way the window stays live and the newest change wins.
    m_rebuildTimer.setSingleShot(true);
    // The timer is single-shot, and every restart pushes its start back. Quick typing therefore
    // starts one build, after the last key.
    connect(&m_rebuildTimer, &QTimer::timeout, this, &TfrmReports::startRebuild);
    m_progressDelay.setInterval(150);
    // Repeats every 150 ms while a build runs, so the bar only appears for builds that last that
    // long. m_usersDone is empty once rebuildDone has run.
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_usersDone)
            showProgress(m_usersDone->load(), m_usersTotal);
    });
    connect(m_build, &BackgroundRun::finished, this, &TfrmReports::rebuildDone);
    // activated fires only on the user's choice, not on changes made in code, so refilling the
    // combos starts no build.
    connect(ui->cbUsers, &QComboBox::activated, this, [this] {
        showColumns();
        scheduleRebuild();
    });
    connect(ui->cbComs, &QComboBox::activated, this, &TfrmReports::cbComsChange);
    connect(ui->cbProjects, &QComboBox::activated, this, [this] {
        showColumns();
        scheduleRebuild();
    });
    // dateChanged fires on each keystroke in the field, hence the typing pause here, unlike the
    // combos.
    connect(ui->dtpFrom, &QDateEdit::dateChanged, this, [this] { scheduleRebuild(kTypingPauseMs); });
    connect(ui->dtpTo, &QDateEdit::dateChanged, this, [this] { scheduleRebuild(kTypingPauseMs); });
    connect(ui->cbIncludeBackup, &QCheckBox::clicked, this, [this] { scheduleRebuild(); });
    connect(ui->cbTimeStyle, &QCheckBox::clicked, this, &TfrmReports::cbTimeStyleClick);
    connect(ui->cbPrintDate, &QCheckBox::clicked, this, &TfrmReports::cbPrintDateClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmReports::btnPrintClick);
    connect(ui->btnSetFontAndColor, &QPushButton::clicked, this, &TfrmReports::btnSetFontAndColorClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // A correction may change periods the list shows. It is only rebuilt while this window is
    // visible.
    connect(&m_korrigera, &TfrmKorrigera::closed, this, [this] {
        if (isVisible())
            scheduleRebuild();
    });
}

// Disconnecting first keeps releaseOwner from triggering the closed handler and scheduling a
// build. Deleting the runner ends its thread before members that queued calls and the build use
// are destroyed.
TfrmReports::~TfrmReports()
{
    // The corrections window may close now: no rebuild after this point.
    disconnect(&m_korrigera, nullptr, this, nullptr);
    m_korrigera.releaseOwner(this);
    m_rebuildTimer.stop();
    delete m_build; // its thread ends before the window goes
    m_build = nullptr;
}

void TfrmReports::prepareAndShow()
{
    FormShow();
    exec();
    // Once the modal loop ends, a corrections window opened from the list no longer belongs to
    // this window.
    m_korrigera.releaseOwner(this);
}

void TfrmReports::FormShow()
{
    const QString all = tr("(Alla)");
    // The blockers keep the refills and date settings below from scheduling builds. The list is
    // built once, at the end, by RebuildPreList.
    const QSignalBlocker b1(ui->cbUsers), b2(ui->cbComs), b3(ui->cbProjects), b4(ui->dtpFrom), b5(ui->dtpTo);
    for (QComboBox *cb : { ui->cbUsers, ui->cbComs, ui->cbProjects }) {
        cb->clear();
        cb->addItem(all);
    }
    try {
        ui->cbUsers->addItems(RegisterLabels::users(m_db));
        ui->cbComs->addItems(RegisterLabels::clients(m_db));
        ui->cbProjects->addItems(RegisterLabels::tasks(m_db));
    } catch (const std::exception &e) {
        showDbError(e);
    }
    const QDate today = QDate::currentDate();
    ui->dtpFrom->setDate(today.addDays(-31));
    ui->dtpTo->setDate(today);

    // Stored options set the check boxes and currency before showColumns and the first build read
    // them through criteria().
    const ReportOptions options = ReportOptions::load();
    ui->cbPrintDate->setChecked(options.printDate);
    ui->cbTimeStyle->setChecked(options.timeStyle);
    ui->edCurrency->setText(options.currency);
    showColumns();
    // Blocks until the build's thread ends, so no build is still reading when the window is shown.
    RebuildPreList();
    ui->cbPrintTo->clear();
    ui->cbPrintTo->addItems({ tr("Skärm"), tr("Skrivare"), tr("Textfil") });
    ui->cbPrintTo->setCurrentIndex(0);
}

// Index 0 is "(Alla)" and leaves the field at its default. A user label without a number gives -1.
// Client and task go by the name part of the label, not by number.
ReportCriteria TfrmReports::criteria() const
{
    ReportCriteria c;
    if (ui->cbUsers->currentIndex() > 0)
        c.userNr = EntryLabel::number(ui->cbUsers->currentText()).value_or(-1);
    if (ui->cbComs->currentIndex() > 0)
        c.clientName = nameOf(ui->cbComs->currentText());
    if (ui->cbProjects->currentIndex() > 0)
        c.taskName = nameOf(ui->cbProjects->currentText());
    c.from = ui->dtpFrom->date();
    c.to = ui->dtpTo->date();
    c.hoursAndMinutes = ui->cbTimeStyle->isChecked();
    c.includeBackup = ui->cbIncludeBackup->isChecked();
    c.currency = ui->edCurrency->text();
    return c;
}

void TfrmReports::showColumns()
{
    // Column visibility follows the current criteria, indexed by PreCol up to PreCol::Count.
    const auto visible = ReportSelection::visibleColumns(criteria());
    for (int c = 0; c < PreCol::Count; ++c)
        ui->elPreList->setColumnHidden(c, !visible[c]);
}

void TfrmReports::RebuildPreList()
{
    // Drops a start the timer is still waiting for, since this call starts one now.
    m_rebuildTimer.stop();
    startRebuild();
    m_build->wait();
}

void TfrmReports::scheduleRebuild(int delayMs)
{
    // A delay of zero or less starts at once. Otherwise the timer is restarted, so each call
    // within the pause moves the start later.
    if (delayMs <= 0) {
        m_rebuildTimer.stop();
        startRebuild();
    } else {
        m_rebuildTimer.start(delayMs);
    }
}

void TfrmReports::waitForRebuild()
{
    // A start still waiting on the timer happens now, so the build that is waited for uses the
    // current criteria.
    if (m_rebuildTimer.isActive()) {
        m_rebuildTimer.stop();
        startRebuild();
    }
    m_build->wait();
}

bool TfrmReports::rebuilding() const
{
    // True both while a start is pending and while the thread reads.
    return m_rebuildTimer.isActive() || m_build->running();
}

// Rows handed over by the build's thread, waiting for the window's.
struct TfrmReports::PageFeed {
    QMutex lock;
    QList<PreListRow> rows;
    QStringList texts;
    // At most one queued takePages per feed is pending. Pages added before it runs ride along with
    // it.
    bool posted = false; // a call to take them is on its way
};

// Each build gets its own result, counter and feed. The members point only to the newest, so posts
// from an older build fail the feed check in takePages.
void TfrmReports::startRebuild()
{
    const ReportCriteria c = criteria();
    m_model->setCaptions(ReportSelection::captions(c.currency));
    auto result = std::make_shared<PreList>();
    auto done = std::make_shared<std::atomic<int>>(0);
    auto feed = std::make_shared<PageFeed>();
    m_built = result;
    m_usersDone = done;
    m_usersTotal = 0;
    m_feed = feed;
    m_feedShown = false;
    if (!m_progressDelay.isActive())
        m_progressDelay.start();
    // The build reads on a connection of its own, off the window's thread;
    // the list shows the first rows as soon as they are read.
    // The runner's thread ends before the window goes (destructor).
    TfrmReports *window = this;
    m_build->start(
        m_db.databaseName(), [c, result, done, feed, window](TDatabase &db, const std::atomic<bool> &cancelled) {
            PreListProgress control;
            // Only the count of users done is kept. The total argument is ignored, so showProgress
            // falls back on the users combo.
            control.progress = [done](int usersDone, int) { done->store(usersDone); };
            control.cancelled = [&cancelled] { return cancelled.load(); };
            control.page = [&](QList<PreListRow> &&rows, QStringList &&texts) {
                const QMutexLocker hold(&feed->lock);
                feed->rows += std::move(rows);
                feed->texts += std::move(texts);
                // Only the first page after a take posts a call, and none is posted once the build
                // is cancelled.
                if (!std::exchange(feed->posted, true) && !cancelled)
                    QMetaObject::invokeMethod(
                        window, [window, feed] { window->takePages(feed); }, Qt::QueuedConnection);
            };
            *result = ReportSelection::build(db, c, &control);
        });
}

// Pages are drained under the lock and posted is cleared, so the next page posts again. Work on
// the model happens outside the lock.
void TfrmReports::takePages(const std::shared_ptr<PageFeed> &feed)
{
    if (feed != m_feed)
        return; // from a build that was overtaken
    QList<PreListRow> rows;
    QStringList texts;
    {
        const QMutexLocker hold(&feed->lock);
        rows = std::exchange(feed->rows, {});
        texts = std::exchange(feed->texts, {});
        feed->posted = false;
    }
    if (m_feedShown) {
        m_model->appendRows(std::move(rows), texts);
        return;
    }
    // Until some rows arrive, the old list stays on screen instead of a blank one.
    if (rows.isEmpty() && texts.isEmpty())
        return;
    // The first rows of the new list replace the old list; its totals are
    // known when the reading ends.
    PreList first;
    first.visible = ReportSelection::visibleColumns(criteria());
    first.texts = std::move(texts);
    first.rows = std::move(rows);
    // The old list is replaced by the first pages. The totals are cleared because they belong to
    // the old list until finishGrowing.
    m_model->startGrowing(std::move(first));
    m_feedShown = true;
    ui->elPreList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ui->lblTotTime->clear();
    ui->lblTotArvode->clear();
}

// The bar is created lazily as a child of the tree and placed half as wide as the viewport, in its
// middle.
void TfrmReports::showProgress(int done, int total)
{
    if (!m_progress) {
        m_progress = new QProgressBar(ui->elPreList);
        m_progress->setObjectName(QStringLiteral("pbPreList"));
        m_progress->setTextVisible(false);
    }
    // Without a total, the range is the number of users: 1 when one is chosen, else the combo's
    // entries less "(Alla)", at least 1. Five entries give a range of 4.
    const int users = ui->cbUsers->currentIndex() > 0 ? 1 : qMax(1, ui->cbUsers->count() - 1);
    m_progress->setRange(0, total > 0 ? total : users);
    m_progress->setValue(qMin(done, m_progress->maximum()));
    const QRect area = ui->elPreList->viewport()->geometry();
    const int h = m_progress->sizeHint().height();
    m_progress->setGeometry(
        area.left() + area.width() / 4, area.top() + area.height() / 2 - h / 2, area.width() / 2, h);
    m_progress->show();
    ui->elPreList->viewport()->setCursor(Qt::BusyCursor);
}

// The members are moved out, so later page posts from this build fail the feed check.
void TfrmReports::rebuildDone(bool ok, const QString &error)
{
    m_progressDelay.stop();
    if (m_progress)
        m_progress->hide();
    ui->elPreList->viewport()->unsetCursor();
    std::shared_ptr<PreList> built = std::move(m_built);
    m_usersDone.reset();
    const std::shared_ptr<PageFeed> feed = std::move(m_feed);
    // A failed or empty build leaves an empty list and no totals, and shows the runner's error
    // text.
    if (!ok || !built) {
        m_model->setList({});
        ui->lblTotTime->clear();
        ui->lblTotArvode->clear();
        QMessageBox::critical(this, QStringLiteral("Horvo"), error);
        return;
    }
    // The pages not taken yet, then the totals of the whole list.
    m_feed = feed;
    takePages(feed);
    m_feed.reset();
    // When pages were shown, only the totals are added. Otherwise the whole list arrives at once.
    if (m_feedShown) {
        m_model->finishGrowing(*built);
    } else {
        m_model->setList(std::move(*built));
        ui->elPreList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    ui->lblTotTime->setText(m_model->list().totalTime);
    ui->lblTotArvode->setText(m_model->list().totalFee);
    for (int col = 0; col < PreCol::Count; ++col) {
        // Columns are fitted only below 2000 rows, and never the note column.
        if (col != PreCol::Note && m_model->rowCount() < 2000)
            ui->elPreList->resizeColumnToContents(col);
    }
}

void TfrmReports::loadTasks(std::optional<int> client)
{
    // Can throw; the caller shows the error. Any task choice falls back to "(Alla)".
    const QStringList tasks = RegisterLabels::tasksForClient(m_db, client);
    const QSignalBlocker block(ui->cbProjects);
    ui->cbProjects->clear();
    ui->cbProjects->addItem(tr("(Alla)"));
    ui->cbProjects->addItems(tasks);
    ui->cbProjects->setCurrentIndex(0);
}

void TfrmReports::cbComsChange()
{
    std::optional<int> client;
    // "(Alla)" leaves client empty. A client label without a number uses Schema::kGeneralTask.
    if (ui->cbComs->currentIndex() > 0)
        client = EntryLabel::number(ui->cbComs->currentText()).value_or(Schema::kGeneralTask);
    try {
        loadTasks(client);
    } catch (const std::exception &e) {
        showDbError(e);
    }
    showColumns();
    scheduleRebuild();
}

void TfrmReports::cbPrintDateClick()
{
    // No rebuild: the print date only changes the printed output, not the rows.
    if (!ReportOptions::savePrintDate(ui->cbPrintDate->isChecked()))
        choiceNotStored();
}

void TfrmReports::cbTimeStyleClick()
{
    if (!ReportOptions::saveTimeStyle(ui->cbTimeStyle->isChecked()))
        choiceNotStored();
    // The time style changes the rows' texts through hoursAndMinutes, so the list is rebuilt even
    // when saving fails.
    scheduleRebuild();
}

void TfrmReports::edCurrencyExit()
{
    // Runs on every focus loss, so the currency is saved and the list rebuilt even when the text
    // did not change.
    if (!ReportOptions::saveCurrency(ui->edCurrency->text()))
        choiceNotStored();
    scheduleRebuild();
}

void TfrmReports::choiceNotStored()
{
    // The report still follows the choice; only the next showing will not.
    QMessageBox::warning(this, QStringLiteral("Horvo"),
        tr("Valet kunde inte sparas i inställningarna. Rapporten följer det, men det gäller inte nästa gång."));
}

bool TfrmReports::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->edCurrency) {
        if (e->type() == QEvent::FocusIn)
            ui->Shape3->setLineWidth(2);
        else if (e->type() == QEvent::FocusOut) {
            ui->Shape3->setLineWidth(1);
            edCurrencyExit();
        }
    }
    // Events are never consumed, so the field still handles its own focus changes.
    return QDialog::eventFilter(watched, e);
}

void TfrmReports::Redigeradennaperiod1Click()
{
    // Only checks the connection when a check was given.
    if (m_checkConnection && !m_checkConnection()) {
        message(Str(TextId::NoConnection));
        return;
    }
    const QModelIndex current = ui->elPreList->currentIndex();
    // A current index alone is not enough. Its row must also be selected.
    if (!current.isValid() || !ui->elPreList->selectionModel()->isRowSelected(current.row(), QModelIndex())) {
        message(tr("En tidsperiod måste väljas först."));
        return;
    }
    const PreListRow &row = m_model->list().rows.at(current.row());
    QString label;
    try {
        // By number: two users may share the first name the list shows.
        label = RegisterLabels::user(m_db, row.userNr);
    } catch (const std::exception &e) {
        showDbError(e);
        return;
    }
    // Opens without blocking, with this window as owner, so it takes input while this window is
    // modal.
    m_korrigera.showFor(label, DayCount::toDate(row.start), this);
}

// Copies what the window shows: combo texts including "(Alla)", the columns the view leaves
// visible, and the total labels.
ReportContent TfrmReports::reportContent() const
{
    ReportContent c;
    c.user = ui->cbUsers->currentText();
    c.client = ui->cbComs->currentText();
    c.task = ui->cbProjects->currentText();
    c.from = ui->dtpFrom->date();
    c.to = ui->dtpTo->date();
    c.printDate = ui->cbPrintDate->isChecked();
    c.today = QDate::currentDate();
    c.captions = m_model->captions();
    for (int col = 0; col < PreCol::Count; ++col)
        c.visible[col] = !ui->elPreList->isColumnHidden(col);
    const PreList &list = m_model->list();
    c.rows.reserve(list.rows.size());
    for (qsizetype i = 0; i < list.rows.size(); ++i)
        c.rows.append(list.cells(i));
    c.totalTime = ui->lblTotTime->text();
    c.totalFee = ui->lblTotArvode->text();
    return c;
}

void TfrmReports::btnPrintClick()
{
    // The output shows what the criteria say, not a list still being built.
    waitForRebuild();
    // The indexes follow the order FormShow gives cbPrintTo: 0 screen, 1 printer, 2 text file.
    const int to = ui->cbPrintTo->currentIndex();
    if (to == 2) {
        QFileDialog dlg(this);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(QStringLiteral("txt"));
        dlg.setNameFilter(QStringLiteral("Textfile (*.txt)"));
        dlg.selectFile(QStringLiteral("Report.txt"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        QString error;
        // The busy cursor lasts only while the file is written, not while the dialog is open.
        Hourglass wait;
        if (!ReportTextFile::write(dlg.selectedFiles().first(), reportContent(), &error))
            QMessageBox::critical(this, QStringLiteral("Horvo"), error);
        return;
    }
    std::unique_ptr<ReportLayout> layout;
    {
        Hourglass wait;
        layout = std::make_unique<ReportLayout>(reportContent(), ReportFonts::load());
    }
    QPrinter printer(QPrinter::HighResolution);
    ReportLayout::setupPage(printer);
    printer.setDocName(tr("Rapport"));
    if (to == 0) {
        QPrintPreviewDialog preview(&printer, this);
        preview.setWindowTitle(tr("Rapport"));
        connect(
            &preview, &QPrintPreviewDialog::paintRequested, this, [&layout](QPrinter *p) { paintReport(*layout, p); });
        preview.exec();
    } else {
        QPrintDialog dlg(&printer, this);
        if (dlg.exec() == QDialog::Accepted)
            paintReport(*layout, &printer);
    }
}

void TfrmReports::btnSetFontAndColorClick()
{
    // Created once as a child of this window and reused on each click.
    if (!m_fonts)
        m_fonts = new TfrmSetFontAndColor(this);
    m_fonts->prepareAndShow();
}

void TfrmReports::message(const QString &text)
{
    QMessageBox::information(this, QStringLiteral("Horvo"), text);
}

void TfrmReports::showDbError(const std::exception &e)
{
    const auto *db = dynamic_cast<const DbError *>(&e);
    // A DbError gives its own message. Any other exception's what() is decoded as local 8-bit
    // text.
    QMessageBox::critical(this, QStringLiteral("Horvo"), db ? db->message() : QString::fromLocal8Bit(e.what()));
}
