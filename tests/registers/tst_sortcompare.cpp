#include "common/SortCompare.h"

#include <QLocale>
#include <QTest>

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

    QTest::newRow("2 before 10") << "sv_SE"
                                 << "2"
                                 << "10" << -1;
    QTest::newRow("10 after 9") << "en_US"
                                << "10"
                                << "9" << 1;
    QTest::newRow("equal numbers") << "sv_SE"
                                   << "7"
                                   << "007" << 0;
    QTest::newRow("negative first") << "sv_SE"
                                    << "-5"
                                    << "3" << -1;
    QTest::newRow("swedish decimals") << "sv_SE"
                                      << "99,5"
                                      << "100" << -1;
    QTest::newRow("english decimals") << "en_US"
                                      << "99.5"
                                      << "100" << -1;
    // "99.5" is no number in Swedish: both are compared as texts, '9' > '1'.
    QTest::newRow("wrong separator is text") << "sv_SE"
                                             << "99.5"
                                             << "100" << 1;
    QTest::newRow("case ignored") << "sv_SE"
                                  << "anna"
                                  << "Bertil" << -1;
    QTest::newRow("same text other case") << "sv_SE"
                                          << "ADA"
                                          << "ada" << 0;
    QTest::newRow("number and text as texts") << "sv_SE"
                                              << "10"
                                              << "9 kr" << -1;
    QTest::newRow("empty before text") << "sv_SE"
                                       << ""
                                       << "a" << -1;
}

void TstSortCompare::order()
{
    QFETCH(QString, locale);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    QLocale::setDefault(QLocale(locale));
    const int c = SortCompare::compare(a, b);
    QCOMPARE((c > 0) - (c < 0), sign);
    const int r = SortCompare::compare(b, a);
    QCOMPARE((r > 0) - (r < 0), -sign);
}

QTEST_GUILESS_MAIN(TstSortCompare)
#include "tst_sortcompare.moc"
