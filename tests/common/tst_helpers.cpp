// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DayCount.h"
#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/Hourglass.h"
#include "common/NameOrder.h"
#include "common/Numbers.h"
#include "common/Password.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <cmath>

using std::optional;

// QTest cannot print a std::optional; compare presence, then the value.
#define COMPARE_OPTIONAL(actual, expected)                                                                             \
    do {                                                                                                               \
        const auto a_ = (actual);                                                                                      \
        const auto e_ = (expected);                                                                                    \
        QCOMPARE(a_.has_value(), e_.has_value());                                                                      \
        if (e_)                                                                                                        \
            QCOMPARE(*a_, *e_);                                                                                        \
    } while (false)

namespace {

// Gives the day count of a local wall-clock time on 2026-01-15 by default, so the formatDuration
// rows can be written as clock times.
DayTime at(int h, int m, int s = 0, QDate day = QDate(2026, 1, 15))
{
    return DayCount::fromQDateTime(QDateTime(day, QTime(h, m, s)));
}

// Converts seconds into a fraction of a day, for example 3600 into 1/24.
DayTime secs(double s)
{
    return DayCount::fromSeconds(s);
}

// The character positions of a stored password (code points).
QList<uint> points(const QString &s)
{
    // toUcs4 yields one element per code point. A surrogate pair such as an emoji therefore counts
    // once, where QString::size would count two.
    return s.toUcs4();
}

} // namespace

// Tests the shared helpers: duration text, entry labels, locale-aware name order, number text,
// password scrambling and the busy cursor. Several slots change the default locale, and each data
// row sets its own.
class TstHelpers : public QObject {
    Q_OBJECT

private slots:
    void formatDuration_data();
    void formatDuration();
    void halfSecondGoesToEven();

    void entryLabelNumber_data();
    void entryLabelNumber();
    void entryLabelFind();
    void nameOrder_data();
    void nameOrder();

    void numbersToText_data();
    void numbersToText();
    void numbersParse_data();
    void numbersParse();
    void numbersParsePrice_data();
    void numbersParsePrice();
    void numbersParseInt_data();
    void numbersParseInt();

    void encodedForm();
    void passwordRoundTrip_data();
    void passwordRoundTrip();
    void encodingIsRandom();
    void decodeOldStoredForm_data();
    void decodeOldStoredForm();

    void hourglassWithoutGui();
};

void TstHelpers::nameOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("sorted");
    // Swedish puts Å, Ä, Ö after Z, in that order, whatever their case.
    QTest::newRow("sv_SE") << "sv_SE"
                           << QStringList { "(Ingen vald)", "Adam (1)", "Zeta (4)", "åsa (5)", "Ärla (2)",
                                  "Örjan (3)" };
    // en_US treats Ä, å and Ö as accented A and O. Ärla and åsa therefore fall right after Adam,
    // ordered as "arla" < "asa", and Örjan precedes Zeta.
    QTest::newRow("en_US") << "en_US"
                           << QStringList { "(Ingen vald)", "Adam (1)", "Ärla (2)", "åsa (5)", "Örjan (3)",
                                  "Zeta (4)" };
}

void TstHelpers::nameOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, sorted);
    QLocale::setDefault(QLocale(locale));
    // The input is deliberately out of order and mixes case on the Swedish letters, so both the
    // letter order and the case handling are exercised.
    QStringList labels { "(Ingen vald)", "Örjan (3)", "åsa (5)", "Ärla (2)", "Zeta (4)", "Adam (1)" };
    NameOrder::sort(labels, 1);
    QCOMPARE(labels, sorted);
}

void TstHelpers::formatDuration_data()
{
    // The column `part` selects the output. The rows show that 0 gives the whole "hh:mm:ss", while
    // 1, 2 and 3 give only the hours, the minutes or the seconds field.
    QTest::addColumn<int>("part");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("pause");
    QTest::addColumn<QString>("text");

    QTest::newRow("half a day") << 0 << 0.0 << 0.5 << 0.0 << "12:00:00";
    // Hours do not wrap at 24: two days show as 48.
    QTest::newRow("two days") << 0 << 0.0 << 2.0 << 0.0 << "48:00:00";
    // The hours field widens to three digits instead of overflowing.
    QTest::newRow("three digit hours") << 0 << 0.0 << 125.0 / 24 << 0.0 << "125:00:00";
    QTest::newRow("zero") << 0 << 0.0 << 0.0 << 0.0 << "00:00:00";
    QTest::newRow("59.4 s") << 0 << 0.0 << secs(59.4) << 0.0 << "00:00:59";
    // Seconds round to the nearest whole. 59.6 s becomes 60 s and carries into the minute.
    QTest::newRow("59.6 s") << 0 << 0.0 << secs(59.6) << 0.0 << "00:01:00";
    QTest::newRow("five minutes between two times") << 0 << at(10, 0) << at(10, 5) << 0.0 << "00:05:00";
    // Day counts run on across midnight, so 23:55 to 00:05 the next day is ten minutes.
    QTest::newRow("across midnight") << 0 << at(23, 55) << at(0, 5, 0, QDate(2026, 1, 16)) << 0.0 << "00:10:00";
    // 08:00 to 17:30 is 9 h 30 min. Minus a 45-minute pause, that leaves 08:45:00.
    QTest::newRow("with pause") << 0 << at(8, 0) << at(17, 30) << secs(45 * 60) << "08:45:00";
    // 60 s minus a 91 s pause is -31 s. The sign sits on the seconds field only, and the zero
    // fields stay "00".
    QTest::newRow("pause longer than the period") << 0 << at(8, 0) << at(8, 1) << secs(91) << "00:00:-31";
    QTest::newRow("7 s seconds part") << 3 << 0.0 << secs(7) << 0.0 << "07";
    QTest::newRow("7 s hours part") << 1 << 0.0 << secs(7) << 0.0 << "00";
    // 3599.7 s rounds to 3600 s before it is split into fields. The separate part rows below must
    // agree with this 01:00:00.
    QTest::newRow("3599.7 s") << 0 << 0.0 << secs(3599.7) << 0.0 << "01:00:00";
    QTest::newRow("3599.7 s hours part") << 1 << 0.0 << secs(3599.7) << 0.0 << "01";
    QTest::newRow("3599.7 s minutes part") << 2 << 0.0 << secs(3599.7) << 0.0 << "00";
    QTest::newRow("3599.7 s seconds part") << 3 << 0.0 << secs(3599.7) << 0.0 << "00";
    // -90 s splits into -1 min and -30 s. Each nonzero field carries its own sign and negative
    // fields are not zero-padded.
    QTest::newRow("90 s before the start") << 0 << at(10, 1, 30) << at(10, 0) << 0.0 << "00:-1:-30";
    QTest::newRow("90 s before, minutes part") << 2 << at(10, 1, 30) << at(10, 0) << 0.0 << "-1";
    QTest::newRow("90 s before, seconds part") << 3 << at(10, 1, 30) << at(10, 0) << 0.0 << "-30";
    // The start is two hours after the end. The negative hours appear as "-2" with no padding.
    QTest::newRow("two hours before") << 0 << secs(7200) << 0.0 << 0.0 << "-2:00:00";
    QTest::newRow("ten hours before") << 0 << secs(36000) << 0.0 << 0.0 << "-10:00:00";
    // Stored totals are sums of doubles: whole minutes only up to rounding.
    QTest::newRow("three stored 20 minutes")
        << 0 << 0.0 << (20.0 / 1440 + 20.0 / 1440 + 20.0 / 1440) << 0.0 << "01:00:00";
    // The value is 1e-12 days (under a tenth of a microsecond) short of 1 h 30 min. Cutting it off
    // instead of rounding would show 01 and 29.
    QTest::newRow("stored 1 h 30 min hours part") << 1 << 0.0 << 1.5 / 24 - 1e-12 << 0.0 << "01";
    QTest::newRow("stored 1 h 30 min minutes part") << 2 << 0.0 << 1.5 / 24 - 1e-12 << 0.0 << "30";
    // Running time 09:00–10:00:30 is 1:00:30. Adding the stored 2 h 15 min gives 3:15:30, and the
    // 600 s pause brings it to 03:05:30.
    QTest::newRow("display timer with today's total")
        << 0 << at(9, 0) << at(10, 0, 30) + (2.0 / 24 + 15.0 / 1440) << secs(600) << "03:05:30";
}

void TstHelpers::formatDuration()
{
    QFETCH(int, part);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, pause);
    QFETCH(QString, text);
    QCOMPARE(FormatDuration(part, start, end, pause), text);
}

void TstHelpers::halfSecondGoesToEven()
{
    // Exact binary fractions of a day that are exact halves of a second.
    const double odd = 1.0 / 256; // 337.5 s
    const double even = 3.0 / 256; // 1012.5 s
    // Both fractions times the day length are exact in binary, so toSeconds returns the half
    // seconds without error.
    QCOMPARE(DayCount::toSeconds(odd), 337.5);
    QCOMPARE(DayCount::toSeconds(even), 1012.5);
    // 337.5 s goes up to 338 s (5 min 38 s) because 338 is even.
    QCOMPARE(FormatDuration(0, 0, odd, 0), QStringLiteral("00:05:38"));
    // 1012.5 s goes down to 1012 s (16 min 52 s) because 1012 is even.
    QCOMPARE(FormatDuration(0, 0, even, 0), QStringLiteral("00:16:52"));
    // The same half-to-even rule holds for negative durations, giving -1012 s.
    QCOMPARE(FormatDuration(0, even, 0, 0), QStringLiteral("00:-16:-52"));
}

void TstHelpers::entryLabelNumber_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("text");
    // numberText is the text inside the final parentheses. number is that text as an int, or empty
    // when it does not parse.
    QTest::addColumn<optional<int>>("number");

    QTest::newRow("user") << "Zore Vedu (3)" << 0 << "3" << optional<int>(3);
    QTest::newRow("empty last name") << "Zore  (17)" << 0 << "17" << optional<int>(17);
    // The bracketed text is returned, but it is not a number, so number stays empty.
    QTest::newRow("none chosen") << "(Ingen vald)" << 0 << "Ingen vald" << optional<int>();
    QTest::newRow("none chosen, English") << "(None chosen)" << 0 << "None chosen" << optional<int>();
    // Only the last parenthesised group counts. An earlier "(Stockholm)" in the name is ignored.
    QTest::newRow("name holds a parenthesis") << "Kontor AB (Stockholm) (12)" << 0 << "12" << optional<int>(12);
    QTest::newRow("name ends with an open parenthesis") << "Kontor ( (4)" << 0 << "4" << optional<int>(4);
    QTest::newRow("empty") << "" << 0 << "" << optional<int>();
    QTest::newRow("one character") << "x" << 0 << "" << optional<int>();
    QTest::newRow("not a number") << "Bo (12a)" << 0 << "12a" << optional<int>();
    // The int range is the limit. 2147483647 parses, and the next value up is rejected rather than
    // wrapped.
    QTest::newRow("largest") << "Bo (2147483647)" << 0 << "2147483647" << optional<int>(2147483647);
    QTest::newRow("beyond 32 bits") << "Bo (2147483648)" << 0 << "2147483648" << optional<int>();
    QTest::newRow("ten characters read") << "Konsult (5)" << 10 << "5" << optional<int>(5);
    // With maxChars 10 the number is cut to its first nine digits. Rows with 0 read the whole
    // text.
    QTest::newRow("ten characters cut") << "Bo (123456789012)" << 10 << "123456789" << optional<int>(123456789);
    QTest::newRow("exactly ten") << "Bo (123456789)" << 10 << "123456789" << optional<int>(123456789);
}

void TstHelpers::entryLabelNumber()
{
    QFETCH(QString, label);
    QFETCH(int, maxChars);
    QFETCH(QString, text);
    QFETCH(optional<int>, number);
    QCOMPARE(EntryLabel::numberText(label, maxChars), text);
    COMPARE_OPTIONAL(EntryLabel::number(label, maxChars), number);
}

void TstHelpers::entryLabelFind()
{
    // make appends the number in parentheses after a single space. The name is kept as given, so a
    // trailing space in the name yields two spaces.
    QCOMPARE(EntryLabel::make(QStringLiteral("Zore Vedu"), 3), QStringLiteral("Zore Vedu (3)"));
    QCOMPARE(EntryLabel::make(QStringLiteral("Zore "), QStringLiteral("3")), QStringLiteral("Zore  (3)"));

    const QStringList entries = {
        QStringLiteral("(Ingen vald)"),
        QStringLiteral("Bo (3)"),
        QStringLiteral("Ann (13)"),
        QStringLiteral("Cecilia (3)"),
        QStringLiteral("Syd (4) AB (7)"),
        QStringLiteral("Bo (3)"),
    };
    // Entries 1, 3 and 5 all end in "(3)". The last match, 5, is returned.
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("3")), 5);
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("13")), 2);
    // Numbers are compared whole, so "1" does not match "13".
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("1")), -1);
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("7")), 4);
    // "Syd (4) AB (7)" matches only its final "(7)". The inner "(4)" is part of the name.
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("4")), -1);
    // The none-chosen entry has bracketed text but no number, so it is never found by number.
    QCOMPARE(EntryLabel::find(entries, QStringLiteral("Ingen vald")), -1);
    QCOMPARE(EntryLabel::find({}, QStringLiteral("3")), -1);

    // findExact also returns the last of the duplicate "Bo (3)" entries.
    QCOMPARE(EntryLabel::findExact(entries, QStringLiteral("Bo (3)")), 5);
    QCOMPARE(EntryLabel::findExact(entries, QStringLiteral("(Ingen vald)")), 0);
    QCOMPARE(EntryLabel::findExact(entries, QStringLiteral("Bo")), -1);

    // Every label made from a name and a number reads back that number.
    for (const QString &name : { QStringLiteral("Bo"), QStringLiteral("A (b)"), QStringLiteral(" ("), QString() }) {
        // The names include parentheses, an open parenthesis alone and an empty name. The numbers
        // include zero and a negative value, and all must read back unchanged.
        for (int nr : { 0, 7, 1234567, -5 })
            COMPARE_OPTIONAL(EntryLabel::number(EntryLabel::make(name, nr)), optional<int>(nr));
    }
}

void TstHelpers::numbersToText_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // No thousands grouping is written, only the locale's decimal separator.
    QTest::newRow("sv decimals") << "sv_SE" << 1234.5 << "1234,5";
    QTest::newRow("sv whole") << "sv_SE" << 450.0 << "450";
    QTest::newRow("sv million") << "sv_SE" << 1e6 << "1000000";
    // 0.1 + 0.2 is stored as slightly more than 0.3. Fifteen significant digits hide that noise.
    QTest::newRow("sv binary noise") << "sv_SE" << 0.1 + 0.2 << "0,3";
    QTest::newRow("sv small") << "sv_SE" << 0.0001 << "0,0001";
    // Negative zero prints without a minus sign.
    QTest::newRow("sv negative zero") << "sv_SE" << -0.0 << "0";
    QTest::newRow("en decimals") << "en_US" << 1234.5 << "1234.5";
    QTest::newRow("en negative") << "en_US" << -2.25 << "-2.25";
    QTest::newRow("en fifteen digits") << "en_US" << 123456789.123456 << "123456789.123456";
}

void TstHelpers::numbersToText()
{
    QFETCH(QString, localeName);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(localeName));
    QCOMPARE(Numbers::toText(value), text);
    // Reading the text back must give the value rounded to 15 significant digits. For 0.1 + 0.2
    // that is 0.3, not the original double.
    COMPARE_OPTIONAL(Numbers::parse(text), optional<double>(QString::number(value, 'g', 15).toDouble()));
    COMPARE_OPTIONAL(Numbers::parsePrice(text), optional<double>(QString::number(value, 'g', 15).toDouble()));
}

void TstHelpers::numbersParse_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<optional<double>>("value");

    QTest::newRow("sv comma") << "sv_SE"
                              << "1234,5" << optional<double>(1234.5);
    QTest::newRow("sv blanks around") << "sv_SE"
                                      << " 2,5 " << optional<double>(2.5);
    QTest::newRow("sv negative") << "sv_SE"
                                 << "-3,75" << optional<double>(-3.75);
    // Plain parse accepts only the default locale's decimal separator, so a point fails under
    // sv_SE.
    QTest::newRow("sv point") << "sv_SE"
                              << "2.5" << optional<double>();
    // Swedish grouping with a non-breaking space is rejected rather than joined into 1234.5.
    QTest::newRow("sv grouped") << "sv_SE" << QStringLiteral("1\u00a0234,5") << optional<double>();
    QTest::newRow("sv empty") << "sv_SE"
                              << "" << optional<double>();
    QTest::newRow("sv word") << "sv_SE"
                             << "tio" << optional<double>();
    QTest::newRow("sv trailing garbage") << "sv_SE"
                                         << "12kr" << optional<double>();
    // Infinity and NaN spellings are refused even where a number parser would accept them.
    QTest::newRow("sv infinity") << "sv_SE"
                                 << "inf" << optional<double>();
    QTest::newRow("sv nan") << "sv_SE"
                            << "nan" << optional<double>();
    QTest::newRow("en point") << "en_US"
                              << "2.5" << optional<double>(2.5);
    QTest::newRow("en comma is not a decimal") << "en_US"
                                               << "2,5" << optional<double>();
    QTest::newRow("en grouped") << "en_US"
                                << "1,234.5" << optional<double>();
    QTest::newRow("en whole") << "en_US"
                              << "700" << optional<double>(700.0);
}

void TstHelpers::numbersParse()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(optional<double>, value);
    QLocale::setDefault(QLocale(localeName));
    COMPARE_OPTIONAL(Numbers::parse(text), value);
}

void TstHelpers::numbersParsePrice_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<optional<double>>("value");

    // A price written on a machine with the other decimal separator reads the same everywhere.
    for (const char *loc : { "sv_SE", "en_US", "de_DE" }) {
        const QString l = QString::fromLatin1(loc);
        QTest::addRow("%s point", loc) << l << "95.5" << optional<double>(95.5);
        QTest::addRow("%s comma", loc) << l << "12,75" << optional<double>(12.75);
        QTest::addRow("%s whole", loc) << l << "700" << optional<double>(700.0);
        QTest::addRow("%s negative point", loc) << l << "-3.75" << optional<double>(-3.75);
        QTest::addRow("%s blanks", loc) << l << " 2,5 " << optional<double>(2.5);
        // A bare leading separator is read as "0,5".
        QTest::addRow("%s leading separator", loc) << l << ",5" << optional<double>(0.5);
        // A text holding both separators, or the same one twice, is rejected in every locale
        // instead of being taken as grouped.
        QTest::addRow("%s english grouping", loc) << l << "1,234.5" << optional<double>();
        QTest::addRow("%s german grouping", loc) << l << "1.234,5" << optional<double>();
        QTest::addRow("%s two points", loc) << l << "1.234.5" << optional<double>();
        QTest::addRow("%s two commas", loc) << l << "1,2,3" << optional<double>();
        QTest::addRow("%s separator alone", loc) << l << "." << optional<double>();
        QTest::addRow("%s empty", loc) << l << "" << optional<double>();
        QTest::addRow("%s letters", loc) << l << "12,5kr" << optional<double>();
        QTest::addRow("%s infinity", loc) << l << "inf" << optional<double>();
        QTest::addRow("%s nan", loc) << l << "nan" << optional<double>();
    }
    // One separator is the decimal one, even where it could group thousands.
    QTest::newRow("en one comma") << "en_US"
                                  << "1,234" << optional<double>(1.234);
    QTest::newRow("de one point") << "de_DE"
                                  << "1.234" << optional<double>(1.234);
    QTest::newRow("sv grouped") << "sv_SE" << QStringLiteral("1\u00a0234,5") << optional<double>();
}

void TstHelpers::numbersParsePrice()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(optional<double>, value);
    QLocale::setDefault(QLocale(localeName));
    COMPARE_OPTIONAL(Numbers::parsePrice(text), value);
}

void TstHelpers::numbersParseInt_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<optional<int>>("value");

    for (const char *loc : { "sv_SE", "en_US" }) {
        const QString l = QString::fromLatin1(loc);
        QTest::addRow("%s plain", loc) << l << "42" << optional<int>(42);
        QTest::addRow("%s negative", loc) << l << "-7" << optional<int>(-7);
        QTest::addRow("%s blanks", loc) << l << " 12 " << optional<int>(12);
        QTest::addRow("%s largest", loc) << l << "2147483647" << optional<int>(2147483647);
        // Written as -2147483647 - 1 so the expression stays int. The literal 2147483648 does not
        // fit in int.
        QTest::addRow("%s smallest", loc) << l << "-2147483648" << optional<int>(-2147483647 - 1);
        QTest::addRow("%s overflow", loc) << l << "2147483648" << optional<int>();
        QTest::addRow("%s fraction", loc) << l << "1.5" << optional<int>();
        QTest::addRow("%s fraction comma", loc) << l << "1,5" << optional<int>();
        QTest::addRow("%s letters", loc) << l << "12a" << optional<int>();
        QTest::addRow("%s empty", loc) << l << "" << optional<int>();
    }
    // Grouping separators are not accepted in integers.
    QTest::newRow("en grouped") << "en_US"
                                << "1,000" << optional<int>();
}

void TstHelpers::numbersParseInt()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(optional<int>, value);
    QLocale::setDefault(QLocale(localeName));
    COMPARE_OPTIONAL(Numbers::parseInt(text), value);
}

void TstHelpers::encodedForm()
{
    // An empty password is stored as empty text, and the reverse holds too.
    QCOMPARE(EncodePassword(QString()), QString());
    QCOMPARE(DecodePassword(QString()), QString());

    const QString stored = EncodePassword(QStringLiteral("abc"));
    // Each plain character takes two stored characters.
    QCOMPARE(stored.size(), 6);
    // Even positions hold the plain characters in reverse order, each shifted by 10: 'c' gives 'm'
    // and 'a' gives 'k'.
    QCOMPARE(stored.at(0), QLatin1Char('m'));
    QCOMPARE(stored.at(2), QLatin1Char('l'));
    QCOMPARE(stored.at(4), QLatin1Char('k'));
    // Odd positions hold a random digit shifted by 10, so they fall between ':' and 'C'.
    for (int i : { 1, 3, 5 })
        QVERIFY2(stored.at(i) >= QLatin1Char(':') && stored.at(i) <= QLatin1Char('C'), qPrintable(stored));

    // 'ö' (246) and 'ÿ' (255) shift to the bytes 0 and 9: stored as visible
    // characters, never as control characters.
    const QString high = EncodePassword(QStringLiteral("öÿ"));
    QCOMPARE(points(high).size(), 4);
    // Because of the reversal, 'ÿ' comes first. Its shifted byte 9 is stored as U+2409, and 'ö'
    // with byte 0 as U+2400, in the Unicode Control Pictures block.
    QCOMPARE(points(high).at(0), uint(0x2409));
    QCOMPARE(points(high).at(2), uint(0x2400));
    for (QChar c : high)
        QVERIFY(c.category() != QChar::Other_Control);

    // '€' is in the code page (0x80) and is scrambled; 'ł' is not and stays.
    const QList<uint> mixed = points(EncodePassword(QStringLiteral("ł€")));
    QCOMPARE(mixed.size(), 4);
    QCOMPARE(mixed.at(0), uint(0x0160)); // 0x80 + 10 is 0x8A, 'Š'
    QVERIFY(mixed.at(1) >= ':' && mixed.at(1) <= 'C');
    QCOMPARE(mixed.at(2), uint(0x0142));
    // In place of a random digit, '~' follows the character that was kept as is.
    QCOMPARE(mixed.at(3), uint('~'));

    // An emoji is one character of the password.
    QCOMPARE(points(EncodePassword(QStringLiteral("a\U0001F600"))).size(), 4);
}

void TstHelpers::passwordRoundTrip_data()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("empty") << QString();
    QTest::newRow("abc") << QStringLiteral("abc");
    QTest::newRow("case") << QStringLiteral("Hemligt1");
    QTest::newRow("Swedish") << QStringLiteral("Åäö ÿ");
    QTest::newRow("outside the code page") << QStringLiteral("ł€Z");
    QTest::newRow("emoji") << QStringLiteral("x\U0001F600y");
    // Plain text that already contains control pictures must come back as typed, not as control
    // bytes.
    QTest::newRow("control picture typed") << QStringLiteral("\u2400\u2409");
    QTest::newRow("tilde") << QStringLiteral("~t~");
    QTest::newRow("twelve ASCII") << QStringLiteral("Pa$$w0rd!#%&");
    QTest::newRow("twelve mixed") << QStringLiteral("öÖüßł€\U0001F511~ ÿ9Š");
    QTest::newRow("twelve high bytes") << QStringLiteral("öõôóòñðïîíìë");
    // These characters sit in holes of the code page with no assigned character. They still have
    // to round-trip.
    QTest::newRow("code page holes") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d\u0080");
    QTest::newRow("bytes shifting into 0x80-0x9F") << QStringLiteral("vwxyz{|}~\u007f");
}

void TstHelpers::passwordRoundTrip()
{
    QFETCH(QString, plain);
    const QString stored = EncodePassword(plain);
    // The count is in code points, so an emoji doubles to two stored characters, not four UTF-16
    // units.
    QCOMPARE(points(stored).size(), 2 * points(plain).size());
    QCOMPARE(DecodePassword(stored), plain);
}

void TstHelpers::encodingIsRandom()
{
    QSet<QString> forms;
    // Every one of the 20 encodings must decode correctly. At least two of them must differ, which
    // the random digits make all but certain.
    for (int i = 0; i < 20; ++i) {
        const QString stored = EncodePassword(QStringLiteral("Hemligt1"));
        QCOMPARE(DecodePassword(stored), QStringLiteral("Hemligt1"));
        forms.insert(stored);
    }
    QVERIFY(forms.size() > 1);
}

// Stored forms as the scrambling wrote them byte by byte, each byte shown here
// as its code-page character.
void TstHelpers::decodeOldStoredForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");

    // "abc": reversed c,b,a with the digits 4,0,9; +10 each.
    QTest::newRow("abc") << QStringLiteral("m>l:kC") << QStringLiteral("abc");
    // "ö1": '1'(0x31)+'7' -> ';','A'; 'ö'(0xF6)+'3' -> 0x00,'='.
    QTest::newRow("control byte") << QString::fromUcs4(U";A\u0000=", 4) << QStringLiteral("ö1");
    QTest::newRow("control byte 9") << QString::fromUcs4(U"\u0009:", 2) << QStringLiteral("ÿ");
    // 'v'(0x76) -> 0x80 '€'; '€'(0x80) -> 0x8A 'Š'; 'Š'(0x8A) -> 0x94 '”'.
    QTest::newRow("upper half") << QStringLiteral("\u20ac<\u0160<\u201d<") << QStringLiteral("Š€v");
    // 0xF9 'ù' -> 0x03; 0x77 'w' -> 0x81 (undefined in the code page).
    QTest::newRow("undefined byte") << QString::fromUcs4(U"\u0081B\u0003B", 4) << QStringLiteral("ùw");
    // An odd-length stored form ignores its unpaired last character and still decodes the pairs
    // before it.
    QTest::newRow("odd length keeps the last character") << QStringLiteral("m>l:k") << QStringLiteral("abc");
}

void TstHelpers::decodeOldStoredForm()
{
    QFETCH(QString, stored);
    QFETCH(QString, plain);
    QCOMPARE(DecodePassword(stored), plain);
}

void TstHelpers::hourglassWithoutGui()
{
    // QTEST_GUILESS_MAIN started only a QCoreApplication, so no GUI application exists here.
    QVERIFY(!qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
    {
        // The scoped Hourglass and the paired On/Off calls must work with no GUI, including nested
        // inside the guard.
        Hourglass wait;
        HourglassOn();
        HourglassOff();
    }
    // One more HourglassOff, with nothing switched on, is also expected to pass.
    HourglassOff();
    QCOMPARE(FormatDuration(0, 0, 0.5, 0), QStringLiteral("12:00:00")); // still running
}

// This second test program also runs without a GUI, which hourglassWithoutGui relies on.
QTEST_GUILESS_MAIN(TstHelpers)
#include "tst_helpers.moc"
