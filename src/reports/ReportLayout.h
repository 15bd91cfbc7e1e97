// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportFonts.h"
#include "reports/ReportSelection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// What a report prints: the criteria texts, the pre-list as it stands (its
// visible columns and its current row order) and its totals.
struct ReportContent {
    QString user, client, task; // texts of the three criteria lists
    QDate from, to;
    bool printDate = true;
    QDate today;
    QStringList captions; // the pre-list's eight captions
    std::array<bool, PreCol::Count> visible { true, true, true, true, true, true, true, true };
    QList<std::array<QString, PreCol::Count>> rows;
    QString totalTime, totalFee;
};

// The printed report: A4 landscape, 10 mm margins, positions in design units
// of which the printable width holds 838. Column widths are the widest text
// as printed (rows in the data font, title and total in theirs), plus 10;
// numbers, their title and their total end at one right edge. The page header repeats on
// every page; the total line stands at the bottom of the last page. The same
// painting goes to a printer, its preview and a PDF file.
// Columns wider together than the page are never cut: the widest text
// columns (name, task, client, note) wrap their lines; when even that leaves
// too little room, the largest of the report's fonts are made smaller, down
// to one common size, until every column fits.
class ReportLayout {
public:
    static constexpr double kPageWidth = 838.0;
    static constexpr double kHeaderHeight = 59.0;
    static constexpr double kTotalHeight = 32.0;
    static constexpr double kTitleTop = 42.0;
    static constexpr double kGap = 10.0;

    struct Column {
        int preCol = 0;
        QString caption;
        QStringList lines; // one per row, line breaks turned into blanks
        double left = 0;
        double width = 0;
        bool rightAligned = false;
        double textRight = 0; // right edge of right-aligned texts
        bool wrapped = false; // lines broken to the width (less the gap)
        double content = 0; // widest text (title and totals included)
    };

    // fonts: the stored report fonts, or nullopt for the layout's own fonts.
    ReportLayout(ReportContent content, std::optional<ReportFontPair> fonts);

    const QList<Column> &columns() const { return m_columns; }
    const ReportContent &content() const { return m_content; }
    QString printDateLine() const; // empty when the print date is off
    double totalTimeRight() const { return m_totTimeRight; }
    double totalFeeRight() const { return m_totFeeRight; }
    // The fonts as printed: the stored ones, or smaller when the page needed it.
    const ReportFontPair &fonts() const { return m_fonts; }
    bool fontsReduced() const { return m_reduced; }

    // Width of a text as printed in the data font, in design units.
    double measure(const QString &text) const;
    // Where the rows start below the titles, and the height of the total line.
    double dataTop() const;
    double totalHeight() const;

    // A4 landscape with 10 mm margins.
    static void setupPage(QPagedPaintDevice &device);
    // Paints every page on a device that painter is active on; answers the
    // number of pages.
    int paint(QPainter &painter, QPagedPaintDevice &device) const;
    // The same on any device the size of the printable area; newPage starts
    // the next page.
    int paint(QPainter &painter, const QPaintDevice &device, const std::function<void()> &newPage) const;

private:
    void build();
    // Widths from the widest texts: of `rows` only (per column) when given;
    // `widestRows` receives each column's widest few rows.
    void measureColumns(const QList<QList<int>> *rows, QList<QList<int>> *widestRows);
    void position();
    bool fitsPage() const;
    bool wrapToFit();
    void capFonts(const ReportFontPair &original, double totalsPoints, double points);
    ReportFont totalsFont() const; // the title font, or Arial 10 pt without stored fonts

    ReportContent m_content;
    ReportFontPair m_fonts;
    bool m_storedFonts = false;
    bool m_reduced = false;
    double m_totalsPoints = 10; // the totals' size without stored fonts
    QList<Column> m_columns;
    double m_totTimeRight = 304 + 50;
    double m_totFeeRight = 440 + 50;
};
