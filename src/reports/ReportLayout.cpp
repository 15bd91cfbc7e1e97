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
    double left = 2;
    for (int c = 0; c < PreCol::Count; ++c) {
        if (!m_content.visible[c])
            continue;
        Column col;
        col.preCol = c;
        col.caption = m_content.captions.value(c);
        double widest = 0;
        col.lines.reserve(m_content.rows.size());
        for (const auto &row : m_content.rows) {
            QString t = row[c];
            t.replace(lineBreak, QStringLiteral(" "));
            widest = qMax(widest, measure(t));
            col.lines.append(t);
        }
        // The title is measured in the font it prints in, and the totals in
        // theirs, so that neither runs into the next column.
        widest = qMax(widest, widthOf(m_fonts.title.font, col.caption));
        if (c == PreCol::Worked)
            widest = qMax(widest, widthOf(totalsFont().font, m_content.totalTime));
        else if (c == PreCol::Fee)
            widest = qMax(widest, widthOf(totalsFont().font, m_content.totalFee));
        col.left = left;
        col.width = widest + kGap;
        left += col.width;
        if (c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee) {
            // Numbers, their title and their total end at one right edge.
            col.rightAligned = true;
            col.textRight = col.left + widest;
            if (c == PreCol::Worked)
                m_totTimeRight = col.textRight;
            else if (c == PreCol::Fee)
                m_totFeeRight = col.textRight;
        }
        m_columns.append(col);
    }
    // Without their columns the totals keep their design places, but one
    // never runs into "Totalt" or into the other.
    const double labelEnd = 8 + widthOf(totalsFont().font, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Totalt")));
    m_totTimeRight = qMax(m_totTimeRight, labelEnd + kGap + widthOf(totalsFont().font, m_content.totalTime));
    m_totFeeRight = qMax(m_totFeeRight, m_totTimeRight + kGap + widthOf(totalsFont().font, m_content.totalFee));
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
            if (c.rightAligned || c.left >= kPageWidth)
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
    for (int r = 0; r < rows; ++r) {
        const double h = rowHeight(r);
        if (y + h > pageHeight && y > top) {
            newPage();
            ++pages;
            header();
            y = top;
        }
        p.setFont(m_fonts.data.font);
        p.setPen(m_fonts.data.color);
        for (const Column &c : m_columns) {
            if (c.left >= kPageWidth)
                continue;
            if (c.rightAligned) {
                p.drawText(rect(0, y, c.textRight, h), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, c.lines[r]);
            } else {
                p.drawText(rect(c.left, y, qMin(c.width, kPageWidth - c.left), h),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.lines[r]);
            }
        }
        y += h;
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
