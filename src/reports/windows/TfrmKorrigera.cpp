// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/windows/TfrmKorrigera.h"
#include "ui_TfrmKorrigera.h"

#include "common/DayCount.h"
#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "common/windows/PickerSections.h"
#include "data/DbError.h"
#include "data/RegisterLabels.h"
#include "reports/ReportOptions.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

namespace {

// The paused time as the time field shows it (the list's whole seconds).
QTime timeOfDuration(DayTime duration)
{
    // Zero or negative durations show as 00:00. A pause of a day or more wraps because a QTime
    // holds one day: 25 h shows 01:00.
    const qint64 secs = DurationSeconds(0, duration, 0);
    return secs <= 0 ? QTime(0, 0) : QTime(0, 0).addSecs(int(secs % 86400));
}

DayTime combine(const QDate &d, const QTime &t)
{
    return DayCount::fromQDateTime(QDateTime(d, t));
}

} // namespace

// askPassword gets a user number and must return 1 to let that user's list open; see
// cbUsersChange.
TfrmKorrigera::TfrmKorrigera(TDatabase &db, std::function<int(int)> askPassword, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmKorrigera>())
    , m_db(db)
    , m_askPassword(std::move(askPassword))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumWidth(583);
    ui->elkorrlist->setColumnCount(KorrCol::Count);
    // The price caption is a placeholder in KorrCol order until FormShow puts the stored currency
    // in its place.
    ui->elkorrlist->setHeaderLabels({ Str(TextId::ColTimeIn), Str(TextId::ColTimeOut), Str(TextId::ColWorked),
        Str(TextId::ColClient), Str(TextId::ColTask), QStringLiteral("USD/h"), Str(TextId::ColFee),
        Str(TextId::ColNote), Str(TextId::ColPaused) });
    ui->elkorrlist->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QDateEdit *d : { ui->dtpDate, ui->dtpDateFrom, ui->dtpDateTo }) {
        d->setDisplayFormat(DayCount::shortDateFormat());
        // Each date field is widened by two digits beyond its size hint.
        d->setMinimumWidth(d->sizeHint().width() + fontMetrics().horizontalAdvance(QStringLiteral("00")));
    }
    // The price field and the note get focus frames from eventFilter; the list gets the Delete key
    // there.
    ui->edSekperhour->installEventFilter(this);
    PickerSections::install(this);
    ui->memAnteckning->installEventFilter(this);
    ui->elkorrlist->installEventFilter(this);

    // QComboBox::activated fires only on a user's choice, so setting cbUsers from code never asks
    // for a password.
    connect(ui->cbUsers, &QComboBox::activated, this, [this] { cbUsersChange(); });
    connect(ui->dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    // A chosen row: the list makes its first row current when it gets the
    // focus, which must not fill the fields.
    connect(ui->elkorrlist, &QTreeWidget::itemSelectionChanged, this, [this] { elkorrlistChange(); });
    connect(ui->btnClear, &QPushButton::clicked, this, &TfrmKorrigera::btnClearClick);
    connect(ui->btnSaveKorr, &QPushButton::clicked, this, &TfrmKorrigera::btnSaveKorrClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TfrmKorrigera::btnDeleteClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmKorrigera::~TfrmKorrigera() = default;

void TfrmKorrigera::prepareAndShow()
{
    // releaseOwner only acts when the parent is still the owner. The dialog then runs as a modal
    // window of its own, freshly reset.
    if (parentWidget())
        releaseOwner(parentWidget());
    FormShow();
    exec();
}

void TfrmKorrigera::releaseOwner(QWidget *owner)
{
    if (!owner || parentWidget() != owner)
        return;
    // Hiding first sends hideEvent, so a shown dialog emits closed before it leaves its owner.
    hide();
    setParent(nullptr, windowFlags());
}

void TfrmKorrigera::showFor(const QString &userLabel, const QDate &day, QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags()); // a modal window lets its own windows take input
    // FormShow resets the combos and dates, so the user and day chosen below are applied to a
    // clean form.
    FormShow();
    show();
    raise();
    activateWindow();
    QStringList entries;
    for (int i = 0; i < ui->cbUsers->count(); ++i)
        entries << ui->cbUsers->itemText(i);
    {
        // No change handler: the password was not asked for here.
        const QSignalBlocker block(ui->cbUsers);
        ui->cbUsers->setCurrentIndex(EntryLabel::findExact(entries, userLabel));
    }
    // FormShow already set today's date. A day equal to today would emit no dateChanged, so the
    // signal is blocked and FillList runs through a direct call, once in every case.
    const QSignalBlocker block(ui->dtpDate);
    ui->dtpDate->setDate(day);
    dtpDateChange();
}

void TfrmKorrigera::FormShow()
{
    // Only the visible items go here; m_rows and m_chosen stay until FillList replaces them.
    ui->elkorrlist->clear();
    const QString none = Str(TextId::NoneChosen);
    try {
        const QStringList users = RegisterLabels::users(m_db);
        // Both user combos get the none entry at index 0 and then the same users. Later code
        // relies on this shared order when it copies an index from cbUsers to cbUser.
        for (QComboBox *cb : { ui->cbUsers, ui->cbUser }) {
            const QSignalBlocker block(cb);
            cb->clear();
            cb->addItem(none);
            cb->addItems(users);
        }
        ui->cbUsers->setCurrentIndex(0);
        // Index -1 leaves the period's user empty until a row is chosen.
        ui->cbUser->setCurrentIndex(-1);
        const QSignalBlocker b1(ui->cbUppdragsgivare);
        ui->cbUppdragsgivare->clear();
        ui->cbUppdragsgivare->addItem(none);
        ui->cbUppdragsgivare->addItems(RegisterLabels::clients(m_db));
        const QSignalBlocker b2(ui->cbArbetsuppgifter);
        ui->cbArbetsuppgifter->clear();
        ui->cbArbetsuppgifter->addItem(none);
        ui->cbArbetsuppgifter->addItems(RegisterLabels::tasks(m_db));
    } catch (const std::exception &e) {
        showDbError(e);
    }
    {
        // Blocked so no list is read here; cbUsers is at none anyway.
        const QSignalBlocker block(ui->dtpDate);
        ui->dtpDate->setDate(QDate::currentDate());
    }
    // Until a period is chosen its dates show today, not the fields' own default.
    ui->dtpDateFrom->setDate(QDate::currentDate());
    ui->dtpDateTo->setDate(QDate::currentDate());
    ui->edSekperhour->clear();
    ui->memAnteckning->clear();

    // The currency is read from the settings on every show, so a change made in the report window
    // shows the next time.
    ui->elkorrlist->headerItem()->setText(KorrCol::Price, ReportOptions::load().currency + QLatin1String("/h"));
}

int TfrmKorrigera::listUser() const
{
    // Index 0 is the none entry. A label without a number also gives -1.
    if (ui->cbUsers->currentIndex() <= 0)
        return -1;
    return EntryLabel::number(ui->cbUsers->currentText()).value_or(-1);
}

void TfrmKorrigera::cbUsersChange()
{
    if (ui->cbUsers->currentIndex() > 0) {
        const int nr = listUser();
        try {
            // A missing callback counts as a refused password. The check applies only to a real
            // user with a password.
            if (nr >= 0 && Corrections::hasPassword(m_db, nr) && (!m_askPassword || m_askPassword(nr) != 1)) {
                message(Str(TextId::WrongPassword));
                // setCurrentIndex from code emits no activated, so the call below is needed. With
                // index 0 it skips the check and empties the list.
                ui->cbUsers->setCurrentIndex(0);
                cbUsersChange();
                return;
            }
        } catch (const std::exception &e) {
            showDbError(e);
            // Returning here skips FillList, so the list keeps its earlier rows.
            return;
        }
    }
    FillList();
}

void TfrmKorrigera::dtpDateChange()
{
    FillList();
}

void TfrmKorrigera::FillList()
{
    // Blocked so that clearing and refilling never reach elkorrlistChange. The old m_chosen would
    // point into rows that are gone.
    const QSignalBlocker block(ui->elkorrlist);
    ui->elkorrlist->clear();
    m_rows.clear();
    m_chosen = -1;
    const int user = listUser();
    if (user < 0)
        return;
    ui->elkorrlist->setUpdatesEnabled(false);
    try {
        m_rows = Corrections::list(m_db, user, ui->dtpDate->date());
        QList<QTreeWidgetItem *> items;
        // Items are added in m_rows order, so an item's top-level index is its index in m_rows.
        // elkorrlistChange and btnSaveKorrClick depend on that.
        for (const CorrectionRow &r : std::as_const(m_rows)) {
            auto *item = new QTreeWidgetItem;
            for (int c = 0; c < KorrCol::Count; ++c)
                item->setText(c, r.cells[c]);
            for (int c : { KorrCol::Worked, KorrCol::Price, KorrCol::Fee, KorrCol::Paused })
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        ui->elkorrlist->addTopLevelItems(items);
    } catch (const std::exception &e) {
        showDbError(e);
    }
    // Runs after a failure too, since the catch does not return.
    ui->elkorrlist->setUpdatesEnabled(true);
    for (int c = 0; c < KorrCol::Count; ++c)
        ui->elkorrlist->resizeColumnToContents(c);
}

std::optional<int> TfrmKorrigera::chosenPeriodId() const
{
    // Gives nullopt when nothing is chosen or when the index is beyond the current rows.
    if (m_chosen < 0 || m_chosen >= m_rows.size())
        return std::nullopt;
    return m_rows.at(m_chosen).id;
}

void TfrmKorrigera::elkorrlistChange()
{
    const QList<QTreeWidgetItem *> chosen = ui->elkorrlist->selectedItems();
    // An empty selection leaves the fields and m_chosen as they were.
    if (chosen.isEmpty())
        return;
    const int row = ui->elkorrlist->indexOfTopLevelItem(chosen.first());
    if (row < 0 || row >= m_rows.size())
        return;
    m_chosen = row;
    const CorrectionRow &period = m_rows.at(row);
    // Each end is split over two fields. The save combines dtpDateFrom's date with dtpfrom's time
    // only, and likewise for the stop.
    ui->dtpDateFrom->setDate(DayCount::toDate(period.start));
    ui->dtpfrom->setDateTime(DayCount::toQDateTime(period.start));
    ui->dtpDateTo->setDate(DayCount::toDate(period.stop));
    ui->dtpTo->setDateTime(DayCount::toQDateTime(period.stop));
    // This works because both user combos list the same entries (see FormShow).
    ui->cbUser->setCurrentIndex(ui->cbUsers->currentIndex());
    QStringList clients, tasks;
    for (int i = 0; i < ui->cbUppdragsgivare->count(); ++i)
        clients << ui->cbUppdragsgivare->itemText(i);
    for (int i = 0; i < ui->cbArbetsuppgifter->count(); ++i)
        tasks << ui->cbArbetsuppgifter->itemText(i);
    ui->cbUppdragsgivare->setCurrentIndex(EntryLabel::findExact(clients, period.clientLabel));
    ui->cbArbetsuppgifter->setCurrentIndex(EntryLabel::findExact(tasks, period.taskLabel));
    ui->edSekperhour->setText(period.priceText);
    ui->memAnteckning->setPlainText(period.note);
    ui->dtpPaused->setTime(timeOfDuration(period.paused));
}

void TfrmKorrigera::btnClearClick()
{
    ui->dtpfrom->setTime(QTime(0, 0));
    ui->dtpTo->setTime(QTime(0, 0));
    ui->dtpPaused->setTime(QTime(0, 0));
    ui->cbUser->setCurrentIndex(0);
    ui->cbUppdragsgivare->setCurrentIndex(0);
    ui->cbArbetsuppgifter->setCurrentIndex(0);
    ui->edSekperhour->clear();
    ui->memAnteckning->clear();
    // The dates of the period are kept. Only times, choices, price and note are reset.
    m_chosen = -1;
    // Nothing is chosen any more: choosing the same row again fills the fields.
    const QSignalBlocker block(ui->elkorrlist);
    ui->elkorrlist->setCurrentItem(nullptr);
    ui->elkorrlist->clearSelection();
}

void TfrmKorrigera::btnSaveKorrClick()
{
    // Checks run in order (client, task, chosen period, price, then times) and stop at the first
    // failure, with the focus on the field to change.
    if (ui->cbUppdragsgivare->currentIndex() <= 0) {
        message(Str(TextId::NoClientChosen));
        ui->cbUppdragsgivare->setFocus();
        return;
    }
    if (ui->cbArbetsuppgifter->currentIndex() <= 0) {
        message(tr("Du måste välja en arbetsuppgift."));
        ui->cbArbetsuppgifter->setFocus();
        return;
    }
    const auto id = chosenPeriodId();
    if (!id) {
        message(tr("Välj en tidsperiod att korrigera innan du sparar."));
        return;
    }
    const auto price = Numbers::parsePrice(ui->edSekperhour->text());
    if (!price) {
        message(Str(TextId::InvalidValue));
        ui->edSekperhour->setFocus();
        return;
    }
    Correction c;
    c.listUser = listUser();
    c.id = *id;
    // With cbUser on none or empty, periodUser stays unset.
    if (ui->cbUser->currentIndex() > 0)
        c.periodUser = EntryLabel::number(ui->cbUser->currentText());
    c.start = combine(ui->dtpDateFrom->date(), ui->dtpfrom->time());
    c.stop = combine(ui->dtpDateTo->date(), ui->dtpTo->time());
    // These are seconds since midnight in the pause field, so a pause is always under 24 hours.
    c.paused = DayCount::fromSeconds(QTime(0, 0).secsTo(ui->dtpPaused->time()));
    c.client = EntryLabel::number(ui->cbUppdragsgivare->currentText()).value_or(0);
    c.task = EntryLabel::number(ui->cbArbetsuppgifter->currentText()).value_or(0);
    c.price = *price;
    c.note = ui->memAnteckning->toPlainText();
    // No clock measures a stop before the start, nor more pause than period.
    switch (Corrections::checkTimes(c)) {
    case Corrections::SaveResult::StopBeforeStart:
        message(tr("Tidsperiodens stopp ligger före dess start.\nÄndra start eller stopp och försök igen."));
        ui->dtpTo->setFocus();
        return;
    case Corrections::SaveResult::PauseLongerThanPeriod:
        message(tr("Den pausade tiden är längre än tidsperioden.\nÄndra den pausade tiden och försök igen."));
        ui->dtpPaused->setFocus();
        return;
    default:
        break;
    }
    if (!ask(tr("Är du säker på att du vill ändra dessa uppgifter ?")))
        return;

    int newId = 0;
    try {
        // Only NoPeriodUser is handled here; any other result goes on as a success.
        if (Corrections::save(m_db, c, &newId) == Corrections::SaveResult::NoPeriodUser) {
            message(Str(TextId::NoUserChosen));
            ui->cbUser->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        showDbError(e);
        return;
    }
    // The index is kept to update the row's item in place after m_chosen is cleared.
    const int row = m_chosen;
    m_chosen = -1; // the chosen period is gone: it was replaced by a new row
    message(tr("Data blev ändrad"));
    // The same index in both combos means the period still belongs to the listed user. Only its
    // row is rebuilt, with the new id. Otherwise the list is read again.
    if (ui->cbUser->currentIndex() == ui->cbUsers->currentIndex()) {
        if (QTreeWidgetItem *item = ui->elkorrlist->topLevelItem(row)) {
            m_rows[row] = Corrections::savedRow(c, newId, ui->cbUppdragsgivare->currentText(),
                ui->cbArbetsuppgifter->currentText(), ui->edSekperhour->text());
            for (int col = 0; col < KorrCol::Count; ++col)
                item->setText(col, m_rows[row].cells[col]);
        }
    } else {
        FillList(); // the period left this user's list
    }
    btnClearClick();
}

void TfrmKorrigera::btnDeleteClick()
{
    const auto id = chosenPeriodId();
    if (!id) {
        message(tr("Välj en tidsperiod att ta bort först."));
        return;
    }
    if (!ask(tr("Är du säker på att du vill ta bort denna tidsperioden permanent ?")))
        return;
    try {
        Corrections::remove(m_db, listUser(), *id);
    } catch (const std::exception &e) {
        showDbError(e);
        return;
    }
    // The list is read again because removal shifts the indices of the rows after the deleted one.
    FillList();
    btnClearClick();
}

void TfrmKorrigera::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // closed is emitted on every hide, including the one in releaseOwner and the one from closing.
    emit closed();
}

bool TfrmKorrigera::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->elkorrlist && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        btnDeleteClick();
        return true;
    }
    // The frame of the field being typed in is drawn thicker.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // For example, focusing the price field draws Shape2 at width 2, and leaving it draws
        // width 1. Focus events are still passed on.
        const int width = e->type() == QEvent::FocusIn ? 2 : 1;
        if (watched == ui->edSekperhour)
            ui->Shape2->setLineWidth(width);
        else if (watched == ui->memAnteckning)
            ui->Shape1->setLineWidth(width);
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmKorrigera::message(const QString &text)
{
    QMessageBox::information(this, QStringLiteral("Horvo"), text);
}

bool TfrmKorrigera::ask(const QString &text)
{
    return QMessageBox::question(this, Str(TextId::Confirm), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void TfrmKorrigera::showDbError(const std::exception &e)
{
    const auto *db = dynamic_cast<const DbError *>(&e);
    // A DbError shows its own message; any other exception shows what() decoded as local 8-bit
    // text.
    QMessageBox::critical(this, QStringLiteral("Horvo"), db ? db->message() : QString::fromLocal8Bit(e.what()));
}
