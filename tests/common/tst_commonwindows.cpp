// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTest.h"
#include "common/Hourglass.h"
#include "common/Password.h"
#include "common/windows/PickerSections.h"
#include "common/windows/TfrmPassword.h"
#include "common/windows/Tfrmhelp.h"
#include "data/DbError.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <functional>
#include <stdexcept>

namespace {

// Stored passwords of the fixture's users, in the form the users table holds.
QString storedPassword(int userNr)
{
    // Tests the shared password, help, hourglass and time-field helpers in this process.
    // TfrmPassword gets storedPassword as its lookup, through its constructor or
    // setPasswordLookup. ask(userNr) shows the window modally and returns its Tag. The data rows
    // expect 1 only for the right password; every other ending gives 0. ask and showHelp block in
    // their own event loop, so each test queues its clicks and keys with whenShown, and they run
    // inside that loop. Help content is built with the HelpText chain and checked block by block
    // for its text and format.
    switch (userNr) {
    case 3:
        return EncodePassword(QStringLiteral("Hemligt1"));
    case 4:
        return EncodePassword(QStringLiteral("Åsa-ö"));
    // User 99 makes the lookup throw DbError, as a failing users table would. passwordAnswer
    // expects the message to reach onError.
    case 99:
        throw DbError(QStringLiteral("no such table: Users"));
    default:
        return QString();
    }
}

// Runs action once the modal window's own event loop is running.
void whenShown(std::function<void()> action)
{
    // A zero-delay timer fires only once an event loop runs. The caller blocks in ask or showHelp
    // right after queueing, so the action runs inside that modal loop.
    QTimer::singleShot(0, std::move(action));
}

QTextCharFormat formatOf(const QTextBlock &block)
{
    // An empty block has no fragment, so its block character format is read; otherwise the first
    // fragment's format, which holds the run's look.
    return block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
}

} // namespace

class TstCommonWindows : public QObject {
    Q_OBJECT

private slots:
    void passwordLayout();
    void passwordAnswer_data();
    void passwordAnswer();
    void passwordShowResets();
    void helpStyles();
    void helpReplacesContent();
    void helpShowsModally();
    void hourglass();
    void clickSelectsTimePart();
};

void TstCommonWindows::passwordLayout()
{
    TfrmPassword w(storedPassword);
    auto *ed = control<QLineEdit>(w, "edPassword");
    QCOMPARE(ed->echoMode(), QLineEdit::Password);
    QCOMPARE(ed->maxLength(), 12);
    QVERIFY(!ed->hasFrame());
    QCOMPARE(ed->parentWidget(), control<QFrame>(w, "Shape1"));
    QCOMPARE(control<QFrame>(w, "Shape1")->lineWidth(), 2);
    QVERIFY(control<QPushButton>(w, "btnOK")->isDefault());
    QVERIFY(!control<QPushButton>(w, "btnCancel")->isDefault());
    QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("Denna användaren är lösenordsskyddad."));
    QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("Ange &korrekt lösenord för att fortsätta."));
    QCOMPARE(w.windowTitle(), QStringLiteral("Ange lösenord"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w.width() >= 214 && w.height() >= 117);

    // The label holds the user number while staying hidden once the window is shown.
    w.setUserNr(3);
    QCOMPARE(control<QLabel>(w, "lblUserId")->text(), QStringLiteral("3"));
    w.show();
    QVERIFY(!control<QLabel>(w, "lblUserId")->isVisible());
    // Sixteen letters are typed; maxLength keeps the first twelve.
    QTest::keyClicks(ed, QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(ed->text(), QStringLiteral("abcdefghijkl"));
}

void TstCommonWindows::passwordAnswer_data()
{
    QTest::addColumn<int>("userNr");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("tag");

    QTest::newRow("right, OK") << 3 << "Hemligt1"
                               << "ok" << 1;
    QTest::newRow("right, Enter") << 3 << "Hemligt1"
                                  << "enter" << 1;
    QTest::newRow("Swedish letters") << 4 << "Åsa-ö"
                                     << "ok" << 1;
    QTest::newRow("other letter case") << 3 << "hemligt1"
                                       << "ok" << 0;
    QTest::newRow("too short") << 3 << "Hemligt"
                               << "ok" << 0;
    QTest::newRow("nothing typed") << 3 << ""
                                   << "ok" << 0;
    QTest::newRow("another user's password") << 4 << "Hemligt1"
                                             << "enter" << 0;
    QTest::newRow("right, Cancel") << 3 << "Hemligt1"
                                   << "cancel" << 0;
    QTest::newRow("right, Escape") << 3 << "Hemligt1"
                                   << "escape" << 0;
    QTest::newRow("right, window closed") << 3 << "Hemligt1"
                                          << "close" << 0;
    // The database fails: said, and the prompt stays until cancelled.
    QTest::newRow("password unreadable") << 99 << ""
                                         << "ok, error, cancel" << 0;
}

void TstCommonWindows::passwordAnswer()
{
    QFETCH(int, userNr);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, tag);

    // onError collects error texts so the "password unreadable" row can check them.
    TfrmPassword w(storedPassword);
    QStringList errors;
    w.onError = [&](const QString &text) { errors << text; };
    auto *ed = control<QLineEdit>(w, "edPassword");
    bool acted = false;
    whenShown([&] {
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), ed);
        ed->insert(typed); // as typed; keyClicks takes ASCII only
        if (how == QLatin1String("ok"))
            QTest::mouseClick(control<QPushButton>(w, "btnOK"), Qt::LeftButton);
        else if (how == QLatin1String("ok, error, cancel")) {
            QTest::mouseClick(control<QPushButton>(w, "btnOK"), Qt::LeftButton);
            // The error arrives during the OK click itself, and the window stays open until
            // Cancel.
            QCOMPARE(errors, QStringList { QStringLiteral("no such table: Users") });
            QVERIFY(w.isVisible());
            QTest::mouseClick(control<QPushButton>(w, "btnCancel"), Qt::LeftButton);
        } else if (how == QLatin1String("enter"))
            QTest::keyClick(ed, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(control<QPushButton>(w, "btnCancel"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(ed, Qt::Key_Escape);
        else
            w.close();
        acted = true;
    });
    // ask returns only after the queued action has ended the dialog; acted proves that the action
    // ran.
    const int answer = w.ask(userNr);
    QVERIFY(acted);
    QVERIFY(!w.isVisible());
    QCOMPARE(answer, tag);
    // The returned answer and the window's Tag must agree.
    QCOMPARE(w.Tag(), tag);
}

// The window is made once and reused: each showing starts with no answer and
// an empty field.
void TstCommonWindows::passwordShowResets()
{
    // Built without a lookup and given one afterwards; the first ask accepts the right password
    // and answers 1.
    TfrmPassword w;
    w.setPasswordLookup(storedPassword);
    auto *ed = control<QLineEdit>(w, "edPassword");
    whenShown([&] {
        QTest::keyClicks(ed, QStringLiteral("Hemligt1"));
        QTest::keyClick(ed, Qt::Key_Return);
    });
    QCOMPARE(w.ask(3), 1);

    bool seen = false;
    whenShown([&] {
        seen = true;
        // The second showing starts with Tag back at 0 from the earlier 1, and with the field
        // cleared.
        QCOMPARE(w.Tag(), 0);
        QVERIFY(ed->text().isEmpty());
        QCOMPARE(w.focusWidget(), ed);
        w.close();
    });
    QCOMPARE(w.ask(3), 0);
    QVERIFY(seen);

    // Without a way to read the password nothing is accepted.
    TfrmPassword blind;
    // blind never gets a lookup, so even Enter answers 0.
    whenShown([&] { QTest::keyClick(control<QLineEdit>(blind, "edPassword"), Qt::Key_Return); });
    QCOMPARE(blind.ask(0), 0);
}

void TstCommonWindows::helpStyles()
{
    Tfrmhelp w;
    auto *re = control<QTextEdit>(w, "reHelp");
    QVERIFY(re->isReadOnly());
    QCOMPARE(re->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(re->font().pointSize(), 8);
    QCOMPARE(w.windowTitle(), QStringLiteral("Hjälp"));
    QCOMPARE(control<QPushButton>(w, "btnClose")->text(), QStringLiteral("&Stäng"));

    w.fill(HelpText(QStringLiteral("Hjälp om pausade perioder"))
               .paragraph(QStringLiteral("Rad ett\r\nRad två"))
               .emptyLine()
               .heading(QStringLiteral("Kortkommandon"))
               .paragraph(QStringLiteral("[ctrl] + nummer"))
               .emptyLine());

    QTextDocument *doc = re->document();
    // The \r\n splits the paragraph into two blocks, and each emptyLine adds one, giving 7 blocks:
    // title, two lines, empty, heading, paragraph, empty.
    QCOMPARE(doc->blockCount(), 7);
    const QStringList expected
        = { QStringLiteral("Hjälp om pausade perioder"), QStringLiteral("Rad ett"), QStringLiteral("Rad två"),
              QString(), QStringLiteral("Kortkommandon"), QStringLiteral("[ctrl] + nummer"), QString() };
    enum Look { Title, Heading, Plain };
    const QList<Look> looks = { Title, Plain, Plain, Plain, Heading, Plain, Plain };
    for (int i = 0; i < doc->blockCount(); ++i) {
        const QTextBlock block = doc->findBlockByNumber(i);
        QCOMPARE(block.text(), expected.at(i));
        const QTextCharFormat f = formatOf(block);
        const bool bold = f.fontWeight() == QFont::Bold;
        const bool blue = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() == QColor(Qt::blue);
        // The title is bold, blue and 10 pt; a heading is bold only; plain text is neither. Any
        // explicit point size anywhere must be the title's 10.
        const bool large = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() == 10;
        QCOMPARE(bold, looks.at(i) != Plain);
        QCOMPARE(blue, looks.at(i) == Title);
        QCOMPARE(large, looks.at(i) == Title);
        QVERIFY2(!f.hasProperty(QTextFormat::FontPointSize) || large, qPrintable(block.text()));
    }
    // After fill the cursor is at the start, with nothing selected.
    QVERIFY(!re->textCursor().hasSelection());
    QCOMPARE(re->textCursor().position(), 0);
}

void TstCommonWindows::helpReplacesContent()
{
    Tfrmhelp w;
    w.fill(HelpText(QStringLiteral("Först")).heading(QStringLiteral("Rubrik")).paragraph(QStringLiteral("Text")));
    w.fill(HelpText(QStringLiteral("Sedan")).paragraph(QStringLiteral("Annan text")));
    auto *re = control<QTextEdit>(w, "reHelp");
    // The second fill replaces the first entirely. Block 1 now holds "Annan text" and must not
    // keep the bold of the earlier heading in that place.
    QCOMPARE(re->toPlainText(), QStringLiteral("Sedan\nAnnan text"));
    QCOMPARE(formatOf(re->document()->findBlockByNumber(1)).fontWeight() == QFont::Bold, false);
}

void TstCommonWindows::helpShowsModally()
{
    Tfrmhelp w;
    bool seen = false;
    whenShown([&] {
        seen = true;
        QVERIFY(w.isVisible());
        QVERIFY(w.isModal());
        QCOMPARE(control<QTextEdit>(w, "reHelp")->toPlainText(), QStringLiteral("Hjälp\nText"));
        QTest::mouseClick(control<QPushButton>(w, "btnClose"), Qt::LeftButton);
    });
    // showHelp blocks in a modal loop until the queued click on btnClose closes it.
    w.showHelp(HelpText(QStringLiteral("Hjälp")).paragraph(QStringLiteral("Text")));
    QVERIFY(seen);
    QVERIFY(!w.isVisible());
}

void TstCommonWindows::hourglass()
{
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    {
        // Hourglass nests: the inner one's end leaves the wait cursor while the outer one lives,
        // and the outer one's end removes it.
        Hourglass outer;
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            Hourglass inner;
        }
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Unwinding from an exception also removes the cursor.
    try {
        Hourglass wait;
        throw std::runtime_error("database gone");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // HourglassOn and HourglassOff set and remove the same override directly.
    HourglassOn();
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    HourglassOff();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// A click on the minutes of a full time selects them, so typed digits replace
// them (a plain time field would refuse a third digit).
void TstCommonWindows::clickSelectsTimePart()
{
    QWidget w;
    auto *time = new QTimeEdit(QTime(8, 15), &w);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    time->resize(120, 28);
    PickerSections::install(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *line = time->findChild<QLineEdit *>();
    QVERIFY(line);
    // The width of "08:1" plus 2 pixels lands inside the minutes of "08:15".
    const int x = line->fontMetrics().horizontalAdvance(QStringLiteral("08:1")) + 2;
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, line->mapTo(&w, QPoint(x, line->height() / 2)));
    QTRY_COMPARE(time->currentSection(), QDateTimeEdit::MinuteSection);
    // "42" replaces the selected 15, giving 08:42.
    QTest::keyClicks(time, QStringLiteral("42"));
    QCOMPARE(time->time(), QTime(8, 42));
}

QTEST_MAIN(TstCommonWindows)
#include "tst_commonwindows.moc"
