// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportLayout.h"

#include "common/DayCount.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

QString rptText(const char *text)
{
    return QCoreApplication::translate("TfrmRpt1", text);
}

// Texts are measured as they print: at a fine resolution, converted to design
// units (838 across the 277 mm printable width). Measuring in 96 dpi screen
// pixels, as design units, made every width a quarter too large, so numbers
// ended well right of their titles.
constexpr double kMeasureDpi = 1200;
constexpr double kDesignDpi = ReportLayout::kPageWidth / (277.0 / 25.4);

const QPaintDevice *fineDevice()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(kMeasureDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &image;
}

double widthOf(const QFont &font, const QString &text)
{
    return QFontMetricsF(font, fineDevice()).horizontalAdvance(text) * kDesignDpi / kMeasureDpi;
}

double lineHeightOf(const QFont &font)
{
    return QFontMetricsF(font, fineDevice()).lineSpacing() * kDesignDpi / kMeasureDpi;
}

// Rows measured for each column while smaller fonts are tried.
constexpr int kWidestRows = 8;
constexpr double kSmallestPoints = 4;
// A wrapped column keeps room for about this many characters.
constexpr double kReadableChars = 20;
// Without wrapping the fonts may be this much of the size wrapping allows.
constexpr double kUnbrokenShare = 0.9;
// Rounding of measured widths.
constexpr double kSlack = 1e-6;

// The lines of a text broken to a width on a device: between words, and
// inside a word only where it is longer than the width.
QStringList wrappedLines(const QString &text, const QFont &font, const QPaintDevice &device, double width)
{
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QFont headerFont(bool bold)
{
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(bold);
    return f;
}

} // namespace

ReportLayout::ReportLayout(ReportContent content, std::optional<ReportFontPair> fonts)
    : m_content(std::move(content))
    , m_fonts(fonts.value_or(ReportFonts::defaults()))
    , m_storedFonts(fonts.has_value())
{
    build();
}

double ReportLayout::measure(const QString &text) const
{
    return widthOf(m_fonts.data.font, text);
}

ReportFont ReportLayout::totalsFont() const
{
    ReportFont totals = m_fonts.title;
    if (!m_storedFonts) {
        totals.font = headerFont(false);
        if (m_totalsPoints != totals.font.pointSizeF())
            totals.font.setPointSizeF(m_totalsPoints);
        totals.color = Qt::black;
    }
    return totals;
}

double ReportLayout::dataTop() const
{
    // Tall titles push the rows down instead of running into them.
    return qMax(kHeaderHeight, kTitleTop + lineHeightOf(m_fonts.title.font)) + 3;
}

double ReportLayout::totalHeight() const
{
    return qMax(kTotalHeight, 8 + lineHeightOf(totalsFont().font) + 2);
}

QString ReportLayout::printDateLine() const
{
    if (!m_content.printDate)
        return QString();
    return rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Utskriftsdatum")) + QLatin1String(": ")
        + DayCount::dateText(DayCount::fromDate(m_content.today));
}

void ReportLayout::build()
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (int c = 0; c < PreCol::Count; ++c) {
        if (!m_content.visible[c])
            continue;
        Column col;
        col.preCol = c;
        col.caption = m_content.captions.value(c);
        col.rightAligned = c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee;
        col.lines.reserve(m_content.rows.size());
        for (const auto &row : m_content.rows) {
            QString t = row[c];
            t.replace(lineBreak, QStringLiteral(" "));
            col.lines.append(t);
        }
        m_columns.append(col);
    }
    QList<QList<int>> widest;
    measureColumns(nullptr, &widest);
    position();
    if (fitsPage() || wrapToFit())
        return;

    // Smaller fonts, the largest first, down to one common size: the size is
    // searched on the widest rows of each column, then checked on all rows.
    const ReportFontPair original = m_fonts;
    const double originalTotals = m_totalsPoints;
    auto fitsAt = [&](double points, const QList<QList<int>> *rows, bool wrap) {
        capFonts(original, originalTotals, points);
        measureColumns(rows, nullptr);
        position();
        return fitsPage() || (wrap && wrapToFit());
    };
    // The largest size that fits, with wrapping or without.
    auto largest = [&](bool wrap) {
        double fits = kSmallestPoints;
        double tooLarge
            = std::max({ original.title.font.pointSizeF(), original.data.font.pointSizeF(), originalTotals });
        if (!fitsAt(fits, &widest, wrap))
            return 0.0;
        while (tooLarge - fits > 0.25) {
            const double mid = (fits + tooLarge) / 2;
            (fitsAt(mid, &widest, wrap) ? fits : tooLarge) = mid;
        }
        return std::floor(fits * 4) / 4;
    };
    m_reduced = true;
    const double wrapping = largest(true);
    if (wrapping == 0) {
        fitsAt(kSmallestPoints, nullptr, true); // as small as it gets; the columns run over the edge
        return;
    }
    // Lines unbroken are worth a slightly smaller size.
    const double whole = largest(false);
    const bool wrap = whole < wrapping * kUnbrokenShare;
    double points = wrap ? wrapping : whole;
    while (!fitsAt(points, nullptr, wrap) && points > kSmallestPoints)
        points = qMax(kSmallestPoints, points - 0.5);
    if (!fitsPage())
        fitsAt(points, nullptr, true);
}

void ReportLayout::measureColumns(const QList<QList<int>> *rows, QList<QList<int>> *widestRows)
{
    const QFont totals = totalsFont().font;
    if (widestRows)
        widestRows->clear();
    for (int k = 0; k < m_columns.size(); ++k) {
        Column &col = m_columns[k];
        double widest = 0;
        if (rows) {
            for (int r : rows->at(k))
                widest = qMax(widest, measure(col.lines[r]));
        } else {
            // The widest few rows, kept for trying smaller fonts.
            QList<std::pair<double, int>> top;
            for (int r = 0; r < col.lines.size(); ++r) {
                const double w = measure(col.lines[r]);
                widest = qMax(widest, w);
                if (widestRows && (top.size() < kWidestRows || w > top.last().first)) {
                    top.insert(std::upper_bound(top.begin(), top.end(), std::make_pair(w, r),
                                   [](const auto &a, const auto &b) { return a.first > b.first; }),
                        std::make_pair(w, r));
                    if (top.size() > kWidestRows)
                        top.removeLast();
                }
            }
            if (widestRows) {
                QList<int> indices;
                for (const auto &t : top)
                    indices << t.second;
                widestRows->append(indices);
            }
        }
        // The title is measured in the font it prints in, and the totals in
        // theirs, so that neither runs into the next column.
        widest = qMax(widest, widthOf(m_fonts.title.font, col.caption));
        if (col.preCol == PreCol::Worked)
            widest = qMax(widest, widthOf(totals, m_content.totalTime));
        else if (col.preCol == PreCol::Fee)
            widest = qMax(widest, widthOf(totals, m_content.totalFee));
        col.content = widest;
        col.width = widest + kGap;
        col.wrapped = false;
    }
}

void ReportLayout::position()
{
    m_totTimeRight = 304 + 50;
    m_totFeeRight = 440 + 50;
    double left = 2;
    for (Column &col : m_columns) {
        col.left = left;
        left += col.width;
        if (col.rightAligned) {
            // Numbers, their title and their total end at one right edge.
            col.textRight = col.left + col.content;
            if (col.preCol == PreCol::Worked)
                m_totTimeRight = col.textRight;
            else if (col.preCol == PreCol::Fee)
                m_totFeeRight = col.textRight;
        }
    }
    // Without their columns the totals keep their design places, but one
    // never runs into "Totalt" or into the other.
    const QFont totals = totalsFont().font;
    const double labelEnd = 8 + widthOf(totals, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Totalt")));
    m_totTimeRight = qMax(m_totTimeRight, labelEnd + kGap + widthOf(totals, m_content.totalTime));
    m_totFeeRight = qMax(m_totFeeRight, m_totTimeRight + kGap + widthOf(totals, m_content.totalFee));
}

bool ReportLayout::fitsPage() const
{
    // The gap after the last column may end beyond the page.
    const double end = m_columns.isEmpty() ? 0 : m_columns.last().left + m_columns.last().width - kGap;
    return end <= kPageWidth + kSlack && m_totFeeRight <= kPageWidth + kSlack && m_totTimeRight <= kPageWidth + kSlack;
}

bool ReportLayout::wrapToFit()
{
    // The text columns share what the others leave, the widest giving up
    // room first; each keeps its title and room for some twenty characters, so that words stay whole.
    QList<int> texts;
    double others = 2 - kGap;
    for (int k = 0; k < m_columns.size(); ++k) {
        if (!m_columns[k].rightAligned && m_columns[k].preCol != PreCol::Date)
            texts << k;
        else
            others += m_columns[k].width;
    }
    if (texts.isEmpty())
        return false;
    const double room = kPageWidth - others;
    const double readable
        = kReadableChars * QFontMetricsF(m_fonts.data.font, fineDevice()).averageCharWidth() * kDesignDpi / kMeasureDpi;
    QList<double> least;
    double needed = 0, widest = 0;
    for (int k : texts) {
        const Column &col = m_columns[k];
        least << qMin(col.width, qMax(widthOf(m_fonts.title.font, col.caption), readable) + kGap);
        needed += least.last();
        widest = qMax(widest, col.width);
    }
    if (needed > room)
        return false;
    auto widthAt = [&](int i, double cap) { return qMax(least[i], qMin(m_columns[texts[i]].width, cap)); };
    double lo = 0, hi = widest;
    for (int step = 0; step < 60; ++step) {
        const double cap = (lo + hi) / 2;
        double total = 0;
        for (int i = 0; i < texts.size(); ++i)
            total += widthAt(i, cap);
        (total <= room ? lo : hi) = cap;
    }
    for (int i = 0; i < texts.size(); ++i) {
        Column &col = m_columns[texts[i]];
        const double w = widthAt(i, lo);
        col.wrapped = w < col.width;
        col.width = w;
    }
    position();
    return fitsPage();
}

void ReportLayout::capFonts(const ReportFontPair &original, double totalsPoints, double points)
{
    m_fonts = original;
    for (QFont *f : { &m_fonts.title.font, &m_fonts.data.font }) {
        if (f->pointSizeF() > points)
            f->setPointSizeF(points);
    }
    m_totalsPoints = qMin(totalsPoints, points);
}

void ReportLayout::setupPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int ReportLayout::paint(QPainter &p, QPagedPaintDevice &device) const
{
    return paint(p, device, [&device] { device.newPage(); });
}

int ReportLayout::paint(QPainter &p, const QPaintDevice &device, const std::function<void()> &newPage) const
{
    const double s = device.width() / kPageWidth; // device pixels per design unit
    const double pageHeight = device.height() / s;
    auto rect = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
    auto text = [&](double x, double y, const QString &t, const QFont &font, const QColor &color = Qt::black) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(rect(x, y, kPageWidth - x, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
    };
    auto textRight = [&](double right, double y, const QString &t, const ReportFont &f) {
        p.setFont(f.font);
        p.setPen(f.color);
        p.drawText(rect(0, y, right, 100), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, t);
    };

    const QFont plain = headerFont(false);
    const QFont bold = headerFont(true);
    // Label and value pairs at their design positions; a value never runs
    // into its label, nor a pair into the next, and the last pair ends on the page.
    struct Pair {
        double x, valueX;
        QString label, value;
    };
    const QList<Pair> pairs {
        { 6, 61, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Användare:")), m_content.user },
        { 190, 270, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Uppdragsgivare:")), m_content.client },
        { 430, 509, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Arbetsuppgifter:")), m_content.task },
        { 670, 724, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Tidsperiod:")),
            DayCount::dateText(DayCount::fromDate(m_content.from)) + QLatin1String(" - ")
                + DayCount::dateText(DayCount::fromDate(m_content.to)) },
    };
    const QFontMetricsF plainMetrics(plain, &device);
    const QFontMetricsF boldMetrics(bold, &device);
    struct Placed {
        double labelX, valueX, end;
    };
    QList<Placed> placed;
    double end = 0;
    for (const Pair &pair : pairs) {
        const double labelX = qMax(pair.x, end + 6);
        const double valueX = qMax(pair.valueX, labelX + plainMetrics.horizontalAdvance(pair.label) / s + 3);
        end = valueX + boldMetrics.horizontalAdvance(pair.value) / s;
        placed.append({ labelX, valueX, end });
    }
    if (end > kPageWidth) {
        const double room = placed.last().labelX - (placed[placed.size() - 2].end + 6);
        const double shift = qBound(0.0, end - kPageWidth, room);
        placed.last().labelX -= shift;
        placed.last().valueX -= shift;
    }
    auto header = [&] {
        for (int i = 0; i < pairs.size(); ++i) {
            text(placed[i].labelX, 8, pairs[i].label, plain);
            text(placed[i].valueX, 8, pairs[i].value, bold);
        }
        if (m_content.printDate)
            text(placed.last().labelX, 24, printDateLine(), plain);
        for (const Column &c : m_columns) {
            if (c.left >= kPageWidth)
                continue;
            if (c.rightAligned)
                textRight(c.textRight, kTitleTop, c.caption, m_fonts.title);
            else
                text(c.left, kTitleTop, c.caption, m_fonts.title.font, m_fonts.title.color);
        }
    };

    p.setFont(m_fonts.data.font);
    const QFontMetricsF dataMetrics(m_fonts.data.font, &device);
    const double lineHeight = dataMetrics.lineSpacing() / s;
    const int rows = m_content.rows.size();

    // A row is as high as its tallest wrapped cell, so the columns stay in line.
    auto rowHeight = [&](int r) {
        double h = lineHeight;
        for (const Column &c : m_columns) {
            if (c.rightAligned || c.wrapped || c.left >= kPageWidth)
                continue;
            const double w = qMin(c.width, kPageWidth - c.left) * s;
            if (dataMetrics.horizontalAdvance(c.lines[r]) <= w)
                continue;
            const QRectF b = dataMetrics.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, c.lines[r]);
            h = qMax(h, b.height() / s);
        }
        return h;
    };

    int pages = 1;
    header();
    const double top = dataTop();
    const double totalBand = totalHeight();
    double y = top;
    QList<QStringList> wrapped(m_columns.size());
    const bool anyWrapped = std::any_of(m_columns.begin(), m_columns.end(), [](const Column &c) { return c.wrapped; });
    for (int r = 0; r < rows; ++r) {
        int lines = 1;
        for (int k = 0; k < m_columns.size(); ++k) {
            const Column &c = m_columns[k];
            if (c.wrapped) {
                wrapped[k] = wrappedLines(c.lines[r], m_fonts.data.font, device, (c.width - kGap) * s);
                lines = qMax(lines, int(wrapped[k].size()));
            }
        }
        const double h = qMax(rowHeight(r), lines * lineHeight);
        if (y + h > pageHeight && y > top) {
            newPage();
            ++pages;
            header();
            y = top;
        }
        p.setFont(m_fonts.data.font);
        p.setPen(m_fonts.data.color);
        for (const Column &c : m_columns) {
            if (c.left >= kPageWidth || c.wrapped)
                continue;
            if (c.rightAligned) {
                p.drawText(rect(0, y, c.textRight, h), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, c.lines[r]);
            } else {
                p.drawText(rect(c.left, y, qMin(c.width, kPageWidth - c.left), h),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.lines[r]);
            }
        }
        // Wrapped cells line by line: a row taller than a page goes on over
        // the next one.
        double lineTop = y;
        bool pageTurned = false;
        for (int line = 0; anyWrapped && line < lines; ++line) {
            if (lineTop + lineHeight > pageHeight && lineTop > top) {
                newPage();
                ++pages;
                header();
                lineTop = top;
                pageTurned = true;
                p.setFont(m_fonts.data.font);
                p.setPen(m_fonts.data.color);
            }
            for (int k = 0; k < m_columns.size(); ++k) {
                const Column &c = m_columns[k];
                if (c.wrapped && line < wrapped[k].size())
                    p.drawText(rect(c.left, lineTop, c.width - kGap, lineHeight),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, wrapped[k][line]);
            }
            lineTop += lineHeight;
        }
        y = pageTurned ? lineTop : y + h;
    }

    if (y + totalBand > pageHeight) {
        newPage();
        ++pages;
        header();
    }
    const double totalTop = pageHeight - totalBand;
    p.setPen(QPen(Qt::black, qMax(1.0, s * 0.5)));
    p.drawLine(QPointF(0, totalTop * s), QPointF(kPageWidth * s, totalTop * s));
    const ReportFont totals = totalsFont();
    text(8, totalTop + 8, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Totalt")), totals.font, totals.color);
    textRight(m_totTimeRight, totalTop + 8, m_content.totalTime, totals);
    textRight(m_totFeeRight, totalTop + 8, m_content.totalFee, totals);
    return pages;
}
