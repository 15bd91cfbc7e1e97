// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report: columns, widths, alignment, print date, totals and
// pages, rendered to PDF through the same painting as the printer.
#include "ReportsFixture.h"

#include "reports/ReportLayout.h"
#include "reports/ReportSelection.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <tuple>

namespace {

// Where every text of a report lands: a paint device of the printable area at
// 300 dpi whose engine records each drawn text's rectangle and page.
class TextRecorder : public QPaintEngine {
public:
    // One drawn text: the page it was drawn on, its box, the string, and the baseline point the
    // painter gave.
    struct Item {
        int page;
        QRectF rect;
        QString text;
        QPointF baseline;
    };
    // All texts of all pages, in the order they were drawn; the page field tells the pages apart.
    QList<Item> items;
    // Zero-based page index stamped on each recorded item; the engine never changes it, the
    // new-page callback passed to ReportLayout::paint advances it.
    int page = 0;

    // Declaring every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as text items rather than as paths.
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Begin and end always succeed without doing anything; state, pixmaps, polygons and lines are
    // dropped, so only text is recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawLines(const QLineF *, int) override { }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        // The box runs from ascent above the baseline to descent below it, as wide as the text's
        // advance: a baseline at y 500 with ascent 40 and descent 10 gives a box from 460 to 510.
        items.append({ page, QRectF(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent()), t.text(), p });
    }
    Type type() const override { return QPaintEngine::User; }
};

// A paint device as large as the report's printable area, 277 by 190 mm, whose painting goes to
// the recording engine.
class RecordingPage : public QPaintDevice {
public:
    static constexpr int kDpi = 300;
    // Mutable because paintEngine() is const but must hand out a non-const engine.
    mutable TextRecorder engine;
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            // 277 mm at 300 dpi: 277 / 25.4 * 300 = 3271.65, rounded to 3272 device pixels.
            return qRound(277 / 25.4 * kDpi);
        case PdmHeight:
            // 190 / 25.4 * 300 = 2244.09, rounded to 2244 device pixels.
            return qRound(190 / 25.4 * kDpi);
        case PdmWidthMM:
            return 277;
        case PdmHeightMM:
            return 190;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a device pixel ratio of 1, the scaled ratio is just the scale factor itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        // Any metric not listed reads as zero.
        return 0;
    }
};

// What a layout had to do to fit the page.
enum Fit { Any, Untouched, Wrapped, Reduced };

} // namespace

// Tests ReportLayout on fixture reports: column geometry, the print date line, page counts, and
// where every text lands at many font sizes.
class TestReportLayout : public QObject {
    Q_OBJECT

private:
    // A fixture report: Zore's periods of ten days, one note with a line break.
    static ReportContent content(ReportsFixture &f, int periods, bool chooseAll)
    {
        const QDate from(2026, 3, 1);
        // Period i falls on day i % 10 of the range at hour 8 + i % 9 and lasts 1 + i % 3 hours,
        // 20 min, 50 s; odd periods use client 12, task 5, price 100, even ones 13, 6, 95.5.
        // Period 3 is thus March 4 at 11:00, 1 h 20 min 50 s.
        for (int i = 0; i < periods; ++i) {
            f.addPeriod(3, ReportsFixture::at(from.addDays(i % 10), 8 + i % 9), ReportsFixture::span(1 + i % 3, 20, 50),
                i % 2 ? 12 : 13, i % 2 ? 5 : 6, i % 2 ? 100 : 95.5,
                i == 1 ? QStringLiteral("rad ett\r\nrad två") : QString());
        }
        ReportCriteria c;
        c.from = from;
        // Ten days, March 1 to 10, so every period the loop adds falls inside the range.
        c.to = from.addDays(9);
        if (chooseAll) {
            // Choosing user 3 and both names is what leaves only five columns in the columns test.
            c.userNr = 3;
            c.clientName = QStringLiteral("Kontor AB");
            c.taskName = QStringLiteral("Konsult");
        }
        const PreList l = ReportSelection::build(f.db, c);
        ReportContent r;
        // These strings are only the report's header texts; the figures in parentheses are not
        // read back.
        r.user = chooseAll ? QStringLiteral("Zore Vedu (3)") : QStringLiteral("(Alla)");
        r.client = chooseAll ? QStringLiteral("Kontor AB (12)") : QStringLiteral("(Alla)");
        r.task = chooseAll ? QStringLiteral("Konsult (5)") : QStringLiteral("(Alla)");
        r.from = c.from;
        r.to = c.to;
        // A fixed print date, so the print date line does not depend on the day the test runs.
        r.today = QDate(2026, 3, 12);
        // The captions use SEK as the currency.
        r.captions = ReportSelection::captions(QStringLiteral("SEK"));
        r.visible = l.visible;
        for (qsizetype i = 0; i < l.rows.size(); ++i)
            r.rows.append(l.cells(i));
        r.totalTime = l.totalTime;
        r.totalFee = l.totalFee;
        return r;
    }

    // Prints the layout into a PDF at 300 dpi, the same resolution as RecordingPage, and returns
    // the page count that paint reports.
    static int renderPdf(const ReportLayout &layout, const QString &path)
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        ReportLayout::setupPage(pdf);
        QPainter p(&pdf);
        return layout.paint(p, pdf);
    }

private slots:
    // Each test starts in Swedish, since data rows and the shots test change the default locale.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("sv_SE"))); }

    // With a user, a client and a task chosen five columns stand side by side
    // from the left edge; numbers and totals end under their titles.
    void columns()
    {
        ReportsFixture f;
        const ReportLayout layout(content(f, 12, true), std::nullopt);
        const auto &cols = layout.columns();
        QList<int> pre;
        for (const auto &c : cols)
            pre << c.preCol;
        QCOMPARE(pre, QList<int>({ PreCol::Date, PreCol::Worked, PreCol::Price, PreCol::Fee, PreCol::Note }));
        // The first column starts 2 layout units in, and each later one begins exactly where the
        // one before ends, with no extra gap.
        QCOMPARE(cols[0].left, 2.0);
        for (int k = 1; k < cols.size(); ++k)
            QCOMPARE(cols[k].left, cols[k - 1].left + cols[k - 1].width);
        // The first column is as wide as its widest date (its title is not measured), plus 10.
        QCOMPARE(cols[0].width, layout.measure(QStringLiteral("2026-03-10")) + 10);
        // Other columns take their title into account.
        QVERIFY(cols[1].width >= layout.measure(cols[1].caption) + 10);
        for (const auto &c : cols) {
            QCOMPARE(c.rightAligned, c.preCol != PreCol::Date && c.preCol != PreCol::Note);
            // The first and third columns are the only ones measured by their widest date; the
            // note column holds the CR LF fixture row joined with a blank.
            if (c.rightAligned)
                QVERIFY(c.textRight > c.left && c.textRight <= c.left + c.width);
        }
        // The total time ends where the worked column's numbers end, the total fee where the fee
        // column's do.
        QCOMPARE(layout.totalTimeRight(), cols[1].textRight);
        QCOMPARE(layout.totalFeeRight(), cols[3].textRight);
        // A note's line break prints as a blank.
        QVERIFY(cols[4].lines.contains(QStringLiteral("rad ett rad två")));
    }

    void printDate_data()
    {
        // The date takes the default locale's short format, while the label stays Swedish because
        // no translator is installed; switched off, the line is empty.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("line");
        QTest::newRow("sv on") << "sv_SE" << true << "Utskriftsdatum: 2026-03-12";
        QTest::newRow("en on") << "en_US" << true << "Utskriftsdatum: 3/12/2026";
        QTest::newRow("off") << "sv_SE" << false << "";
    }
    void printDate()
    {
        QFETCH(QString, locale);
        QFETCH(bool, on);
        QLocale::setDefault(QLocale(locale));
        // Only the print date fields are filled; the rest of the content stays default.
        ReportContent c;
        c.today = QDate(2026, 3, 12);
        c.printDate = on;
        QTEST(ReportLayout(c, std::nullopt).printDateLine(), "line");
    }

    // An empty report still has its page; many rows continue on further pages.
    void pages()
    {
        ReportsFixture f;
        QTemporaryDir dir;
        // Zero periods still print a single page.
        const ReportLayout empty(content(f, 0, false), std::nullopt);
        QCOMPARE(renderPdf(empty, dir.filePath(QStringLiteral("empty.pdf"))), 1);
        // A second fixture, so the 120 periods are not added to the database holding the empty
        // report.
        ReportsFixture g;
        const ReportLayout many(content(g, 120, false), std::nullopt);
        // With no user, client or task chosen, every PreCol column is printed.
        QCOMPARE(many.columns().size(), int(PreCol::Count));
        const int pages = renderPdf(many, dir.filePath(QStringLiteral("many.pdf")));
        // 120 rows need at least three pages; on failure the message shows the count.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // A file over 1000 bytes shows the PDF was actually written.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("many.pdf"))).size() > 1000);
    }

    // Whatever fonts the fonts window stores, up to the largest it offers,
    // and however long the notes: no text leaves the printable page, no two
    // texts of a page overlap, every column prints its texts in full and in
    // order, numbers end where their title ends, and the two totals stand
    // apart. What did not fit was wrapped, or printed smaller.
    void fontsNeverOverlap_data()
    {
        QTest::addColumn<QFont>("title");
        QTest::addColumn<QFont>("data");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("longNotes");
        QTest::addColumn<int>("fit");
        // Builds an Arial font of the given size and style for the data rows.
        auto font = [](int points, bool bold, bool italic, bool underline) {
            QFont f(QStringLiteral("Arial"), points);
            f.setBold(bold);
            f.setItalic(italic);
            f.setUnderline(underline);
            return f;
        };
        const QFont designTitle = ReportFonts::defaults().title.font;
        const QFont designData = ReportFonts::defaults().data.font;
        // Expected fit: Untouched means fonts kept and nothing wrapped, Wrapped means fonts kept
        // but some column wrapped, Reduced means fonts shrunk, and Any checks none of this.
        QTest::newRow("design fonts") << designTitle << designData << false << false << int(Untouched);
        QTest::newRow("design fonts, English") << designTitle << designData << true << false << int(Untouched);
        QTest::newRow("14 pt bold titles") << font(14, true, false, false) << designData << false << false << int(Any);
        QTest::newRow("small data, large titles")
            << font(36, true, true, true) << font(6, false, false, false) << false << false << int(Any);
        QTest::newRow("largest titles and data")
            << font(72, true, true, true) << font(72, true, true, false) << false << false << int(Reduced);
        QTest::newRow("largest, English")
            << font(72, true, false, false) << font(72, false, false, false) << true << false << int(Reduced);
        QTest::newRow("largest titles, design data")
            << font(72, true, false, false) << designData << false << false << int(Reduced);
        QTest::newRow("design titles, largest data")
            << designTitle << font(72, false, false, false) << true << false << int(Reduced);
        QTest::newRow("long notes") << designTitle << designData << false << true << int(Wrapped);
        QTest::newRow("long notes, English") << designTitle << designData << true << true << int(Wrapped);
        QTest::newRow("long notes, largest fonts")
            << font(72, true, false, false) << font(72, false, false, false) << false << true << int(Reduced);
    }
    void fontsNeverOverlap()
    {
        QFETCH(QFont, title);
        QFETCH(QFont, data);
        QFETCH(bool, english);
        QFETCH(bool, longNotes);
        QFETCH(int, fit);
        // The translator is loaded and installed only for English rows, but removed after painting
        // in every case.
        QTranslator tr;
        if (english) {
            QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
            QCoreApplication::installTranslator(&tr);
        }
        ReportsFixture f;
        ReportContent c = content(f, 14, false);
        c.captions = ReportSelection::captions(QStringLiteral("SEK"));
        if (longNotes) {
            const QString words = QStringLiteral("Genomgång av förslaget med kunden, ändringar i avtalet och "
                                                 "planering av nästa steg tillsammans med projektgruppen. ");
            // Every third row gets the sentence repeated 1 + i % 4 times: row 0 once, row 3 four
            // times, row 6 three times.
            for (int i = 0; i < c.rows.size(); i += 3)
                c.rows[i][PreCol::Note] = words.repeated(1 + i % 4).trimmed();
            // One word longer than any column: broken inside the word.
            c.rows[1][PreCol::Note] = QStringLiteral("https://example.org/") + QString(160, QLatin1Char('x'));
            // A long client name; the client column prints because no client was chosen.
            c.rows[2][PreCol::Client]
                = QStringLiteral("Uppdragsgivare med ett mycket långt namn och ännu längre tillägg AB");
        }
        ReportFontPair fonts;
        fonts.title.font = title;
        fonts.data.font = data;
        const ReportLayout layout(c, fonts);
        RecordingPage page;
        int pages = 0;
        {
            QPainter p(&page);
            // Paint calls the lambda at each new page, so later texts are tagged with the next
            // page index.
            pages = layout.paint(p, page, [&page] { ++page.engine.page; });
        }
        const QString shots = qEnvironmentVariable("HORVO_SHOTS_DIR");
        if (!shots.isEmpty()) {
            // The first page as it prints, at 120 dpi, to be looked at.
            QImage image(qRound(277 / 25.4 * 120), qRound(190 / 25.4 * 120), QImage::Format_RGB32);
            // 120 dpi as dots per metre: 120 / 0.0254 = 4724.4, rounded to 4724.
            image.setDotsPerMeterX(qRound(120 / 0.0254));
            image.setDotsPerMeterY(qRound(120 / 0.0254));
            image.fill(Qt::white);
            QPainter p(&image);
            bool first = true;
            layout.paint(p, image, [&] {
                // Later pages are painted over the first one otherwise.
                if (first)
                    p.setClipRect(QRect(0, 0, 0, 0));
                first = false;
            });
            p.end();
            // The data tag becomes the file name, spaces turned to underscores and commas dropped:
            // "largest, English" gives report_largest_English.png.
            image.save(shots
                + QStringLiteral("/report_%1.png")
                      .arg(QString::fromLatin1(QTest::currentDataTag())
                               .replace(QLatin1Char(' '), QLatin1Char('_'))
                               .remove(QLatin1Char(','))));
        }
        QCoreApplication::removeTranslator(&tr);
        const auto &items = page.engine.items;
        // The callback runs once per page after the first, so its count plus one must equal the
        // pages paint returns.
        QCOMPARE(page.engine.page + 1, pages);
        QVERIFY(items.size() > 20);

        // The layout counts as wrapped if any of its columns wrapped.
        bool wrapped = false;
        for (const auto &col : layout.columns())
            wrapped = wrapped || col.wrapped;
        // Untouched and Wrapped both keep the chosen fonts exactly; only Wrapped may, and must,
        // have wrapped a column.
        if (fit == Untouched || fit == Wrapped) {
            QVERIFY(!layout.fontsReduced());
            QCOMPARE(layout.fonts().title.font, title);
            QCOMPARE(layout.fonts().data.font, data);
            QCOMPARE(wrapped, fit == Wrapped);
        } else if (fit == Reduced) {
            // A reduced layout keeps its data font at 8 pt or more (or at the chosen size if
            // smaller), and shrinks at least one of the two fonts.
            QVERIFY(layout.fontsReduced());
            // Made smaller, but still for reading.
            QVERIFY2(layout.fonts().data.font.pointSizeF() >= qMin(8.0, data.pointSizeF()),
                qPrintable(QString::number(layout.fonts().data.font.pointSizeF())));
            QVERIFY(layout.fonts().title.font.pointSizeF() < title.pointSizeF()
                || layout.fonts().data.font.pointSizeF() < data.pointSizeF());
        }

        // Every text on the printable page.
        QStringList outside;
        // The whole device area, widened by half a pixel on each side to absorb rounding.
        const QRectF printable = QRectF(0, 0, page.width(), page.height()).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const auto &item : items) {
            if (!printable.contains(item.rect))
                outside << QStringLiteral("\"%1\" at %2,%3 %4x%5")
                               .arg(item.text)
                               .arg(item.rect.x())
                               .arg(item.rect.y())
                               .arg(item.rect.width())
                               .arg(item.rect.height());
        }
        // At most eight offending texts are named in the failure message.
        QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 8).join(QLatin1String("; "))));

        QStringList overlaps;
        // Every pair of texts on the same page is compared; each box is shrunk by half a pixel per
        // side, so texts that merely touch do not count.
        for (int i = 0; i < items.size(); ++i) {
            for (int j = i + 1; j < items.size(); ++j) {
                const auto &a = items[i];
                const auto &b = items[j];
                if (a.page == b.page
                    && a.rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.rect.adjusted(0.5, 0.5, -0.5, -0.5)))
                    overlaps << QStringLiteral("\"%1\" and \"%2\" on page %3").arg(a.text, b.text).arg(a.page + 1);
            }
        }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.mid(0, 8).join(QLatin1String("; "))));

        // Each column prints all its texts in full and in row order, within its own width.
        const double s = page.width() / ReportLayout::kPageWidth;
        // The data area starts 2 pixels above the layout's data top; the totals band is the last
        // totalHeight units of the last page, less 1 pixel.
        const double dataTop = layout.dataTop() * s - 2;
        const double totalTop = page.height() - layout.totalHeight() * s - 1;
        // Whitespace is stripped from both sides, so it does not matter where a line was wrapped
        // or a blank dropped.
        auto bare = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        for (const auto &col : layout.columns()) {
            // A text belongs to the column if it lies within its bounds, allowing 1.5 pixels on
            // each side.
            const double left = col.left * s - 1.5, right = (col.left + col.width) * s + 1.5;
            QList<TextRecorder::Item> in;
            // Titles above the data area and the totals at the foot of the last page are left out.
            for (const auto &item : items) {
                if (item.rect.top() >= dataTop && item.rect.left() >= left && item.rect.right() <= right
                    && !(item.page == pages - 1 && item.rect.top() >= totalTop))
                    in << item;
            }
            // Reading order: page, then the baseline rounded to whole pixels, then left to right;
            // the stable sort keeps drawing order on ties.
            std::stable_sort(in.begin(), in.end(), [](const auto &a, const auto &b) {
                return std::tuple(a.page, qRound(a.baseline.y()), a.baseline.x())
                    < std::tuple(b.page, qRound(b.baseline.y()), b.baseline.x());
            });
            QString printed;
            for (const auto &item : in)
                printed += bare(item.text);
            // Joined in reading order, the printed pieces must equal the column's lines, which
            // shows nothing was cut off or reordered.
            QCOMPARE(printed, bare(col.lines.join(QString())));
        }

        // Numbers end at the right edge of their title (on the page).
        for (const auto &col : layout.columns()) {
            // Only number columns that lie fully on the page are checked.
            if (!col.rightAligned || col.left + col.width > ReportLayout::kPageWidth)
                continue;
            // Texts print a little wider at the page's 300 dpi than measured: a
            // right-aligned title may begin in the gap before its column.
            const double left = col.left * s - qMax(3.0, ReportLayout::kGap * s / 2),
                         right = (col.left + col.width) * s;
            double titleRight = -1;
            int numbers = 0;
            QStringList seen;
            for (const auto &item : items) {
                // Every place the caption appears is noted, so a failure message can show where
                // the title went.
                if (item.text == col.caption)
                    seen << QStringLiteral("%1..%2").arg(item.rect.left()).arg(item.rect.right());
                // Texts may end up to 3 pixels past the column's right edge.
                if (item.rect.left() < left || item.rect.right() > right + 3)
                    continue;
                if (item.text == col.caption)
                    titleRight = item.rect.right();
            }
            QVERIFY2(titleRight > 0,
                qPrintable(
                    col.caption + QStringLiteral(" in %1..%2 at ").arg(left).arg(right) + seen.join(QLatin1Char(' '))));
            // Every number in the band must end within 1.5 pixels of its title's right edge.
            for (const auto &item : items) {
                if (item.rect.left() < left || item.rect.right() > right + 3 || !col.lines.contains(item.text))
                    continue;
                ++numbers;
                QVERIFY2(qAbs(item.rect.right() - titleRight) < 1.5,
                    qPrintable(QStringLiteral("%1: %2 ends at %3, title at %4")
                                   .arg(col.caption, item.text)
                                   .arg(item.rect.right())
                                   .arg(titleRight)));
            }
            QVERIFY(numbers > 0);
        }
        // The totals print on the last page, apart from each other.
        QRectF totTime, totFee;
        // A default QRectF has top 0, so the first total found on the last page is always taken,
        // and any lower copy of the same text replaces it.
        for (const auto &item : items) {
            if (item.page != pages - 1)
                continue;
            // The totals are the lowest texts of their kind.
            if (item.text == c.totalTime && item.rect.top() >= totTime.top())
                totTime = item.rect;
            else if (item.text == c.totalFee && item.rect.top() >= totFee.top())
                totFee = item.rect;
        }
        // Both totals were found, the time ends left of where the fee begins, and the fee ends on
        // the page.
        QVERIFY(!totTime.isEmpty() && !totFee.isEmpty());
        QVERIFY(totTime.right() < totFee.left());
        QVERIFY(totFee.bottom() <= page.height() + 1);
    }

    // Writes the fixture report in Swedish and English to HORVO_SHOTS_DIR, to
    // be looked at; does nothing without it.
    void shots()
    {
        const QString out = qEnvironmentVariable("HORVO_SHOTS_DIR");
        if (out.isEmpty())
            QSKIP("HORVO_SHOTS_DIR not set");
        // The translator lives for one pass only and is removed at the end of it.
        for (const QString &lang : { QStringLiteral("sv"), QStringLiteral("en") }) {
            QTranslator tr;
            if (lang == QLatin1String("en")) {
                QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
                QCoreApplication::installTranslator(&tr);
                // The locale stays English after the loop; init() sets it back to Swedish before
                // the next test.
                QLocale::setDefault(QLocale(QStringLiteral("en_US")));
            }
            ReportsFixture f;
            ReportContent c = content(f, 40, false);
            if (lang == QLatin1String("en"))
                c.user = c.client = c.task = QStringLiteral("(All)");
            ReportLayout layout(c, std::nullopt);
            // Writes report_sv.pdf and report_en.pdf into the shots directory.
            renderPdf(layout, out + QStringLiteral("/report_%1.pdf").arg(lang));
            QCoreApplication::removeTranslator(&tr);
        }
    }
};

// QTEST_MAIN supplies the GUI application that fonts and painting need.
QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
