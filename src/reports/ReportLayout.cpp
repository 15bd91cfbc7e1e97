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

// Texts are measured in screen pixels at 96 dpi and used as design units.
const QPaintDevice *screen96()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(96 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &image;
}

double width96(const QFont &font, const QString &text)
{
    return QFontMetricsF(font, screen96()).horizontalAdvance(text);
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
    return width96(m_fonts.data.font, text);
}

QString ReportLayout::printDateLine() const
{
    if (!m_content.printDate)
        return QString();
    return rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Utskriftsdatum")) + QLatin1String(": ") + DayCount::dateText(DayCount::fromDate(m_content.today));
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
        const double dataWidest = widest;
        if (!m_columns.isEmpty())
            widest = qMax(widest, measure(col.caption));
        col.left = left;
        col.width = widest + 10;
        left += col.width;
        if (c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee) {
            // Numbers end under the end of their title, unless they are wider.
            col.rightAligned = true;
            col.textRight = col.left + qMax(width96(m_fonts.title.font, col.caption), dataWidest);
            if (c == PreCol::Worked)
                m_totTimeRight = col.textRight;
            else if (c == PreCol::Fee)
                m_totFeeRight = col.textRight;
        }
        m_columns.append(col);
    }
}

void ReportLayout::setupPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
        QPageLayout::Millimeter));
}

int ReportLayout::paint(QPainter &p, QPagedPaintDevice &device) const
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
            text(c.left, 42, c.caption, m_fonts.title.font, m_fonts.title.color);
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
    const double top = kHeaderHeight + 3;
    double y = top;
    for (int r = 0; r < rows; ++r) {
        const double h = rowHeight(r);
        if (y + h > pageHeight && y > top) {
            device.newPage();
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

    if (y + kTotalHeight > pageHeight) {
        device.newPage();
        ++pages;
        header();
    }
    const double totalTop = pageHeight - kTotalHeight;
    p.setPen(QPen(Qt::black, qMax(1.0, s * 0.5)));
    p.drawLine(QPointF(0, totalTop * s), QPointF(kPageWidth * s, totalTop * s));
    ReportFont totals = m_fonts.title;
    if (!m_storedFonts) {
        totals.font = headerFont(false);
        totals.color = Qt::black;
    }
    text(8, totalTop + 8, rptText(QT_TRANSLATE_NOOP("TfrmRpt1", "Totalt")), totals.font, totals.color);
    textRight(m_totTimeRight, totalTop + 8, m_content.totalTime, totals);
    textRight(m_totFeeRight, totalTop + 8, m_content.totalFee, totals);
    return pages;
}
