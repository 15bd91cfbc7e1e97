// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SortCompare.h"

#include <QLocale>
#include <QTest>

// Each data row gives a default locale, two strings, the expected sign of compare(a, b) and
// whether case folding covers only a-z; the test then checks that compare(b, a) gives the opposite
// sign.
class TstSortCompare : public QObject {
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

void TstSortCompare::order_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("asciiOnly");

    QTest::newRow("2 before 10") << "sv_SE"
                                 << "2"
                                 << "10" << -1 << false;
    QTest::newRow("10 after 9") << "en_US"
                                << "10"
                                << "9" << 1 << false;
    // Strings that parse to the same number compare equal, so "7" and "007" give 0 even though the
    // texts differ.
    QTest::newRow("equal numbers") << "sv_SE"
                                   << "7"
                                   << "007" << 0 << false;
    QTest::newRow("negative first") << "sv_SE"
                                    << "-5"
                                    << "3" << -1 << false;
    QTest::newRow("swedish decimals") << "sv_SE"
                                      << "99,5"
                                      << "100" << -1 << false;
    QTest::newRow("english decimals") << "en_US"
                                      << "99.5"
                                      << "100" << -1 << false;
    // "99.5" is no number in Swedish: both are compared as texts, '9' > '1'.
    QTest::newRow("wrong separator is text") << "sv_SE"
                                             << "99.5"
                                             << "100" << 1 << false;
    QTest::newRow("case ignored") << "sv_SE"
                                  << "anna"
                                  << "Bertil" << -1 << false;
    QTest::newRow("same text other case") << "sv_SE"
                                          << "ADA"
                                          << "ada" << 0 << false;
    // "9 kr" is no number, so both sides are compared as texts: '1' before '9' gives -1, although
    // 10 is greater than 9 as a number.
    QTest::newRow("number and text as texts") << "sv_SE"
                                              << "10"
                                              << "9 kr" << -1 << false;
    QTest::newRow("swedish letters, any case") << "sv_SE"
                                               << "åsa"
                                               << "ÅSA" << 0 << false;
    QTest::newRow("å before Ö whatever the case") << "sv_SE"
                                                  << "åsa"
                                                  << "Östen" << -1 << false;
    // The report's pre-list folds a-z only: 'å' (E5) after 'Ö' (D6).
    QTest::newRow("pre-list folds ascii only") << "sv_SE"
                                               << "åsa"
                                               << "Östen" << 1 << true;
    QTest::newRow("empty before text") << "sv_SE"
                                       << ""
                                       << "a" << -1 << false;
}

void TstSortCompare::order()
{
    QFETCH(QString, locale);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    QFETCH(bool, asciiOnly);
    // setDefault changes the process-wide default locale; every row sets its own, so no row
    // depends on the one before it.
    QLocale::setDefault(QLocale(locale));
    const auto fold = asciiOnly ? SortCompare::Case::AsciiOnly : SortCompare::Case::All;
    const int c = SortCompare::compare(a, b, fold);
    // (c > 0) - (c < 0) turns any int into -1, 0 or 1, for example c = -7 gives 0 - 1 = -1, so
    // compare may return a result of any size.
    QCOMPARE((c > 0) - (c < 0), sign);
    // Swapping the arguments must flip the sign; equal pairs must give 0 both ways.
    const int r = SortCompare::compare(b, a, fold);
    QCOMPARE((r > 0) - (r < 0), -sign);
}

QTEST_GUILESS_MAIN(TstSortCompare)
#include "tst_sortcompare.moc"
