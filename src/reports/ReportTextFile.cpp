// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportTextFile.h"

#include <QSaveFile>

namespace ReportTextFile {

namespace {
    // A note typed in Horvo breaks its lines with LF; in the file every line
    // break is CR LF, as between the rows.
    QString withCrLf(const QString &cell)
    {
        if (!cell.contains(QLatin1Char('\n')))
            return cell;
        QString s = cell;
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return s;
    }
    // Swedish writes a negative number with U+2212, which spreadsheets read as
    // text; the file's numbers carry the ASCII minus.
    QString asciiMinus(const QString &cell)
    {
        QString s = cell;
        s.replace(QChar(0x2212), QLatin1Char('-'));
        return s;
    }

    bool isNumberColumn(int c)
    {
        return c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee;
    }
} // namespace

QByteArray bytes(const ReportContent &content)
{
    QString out;
    for (const auto &row : content.rows) {
        out += row[PreCol::Date];
        out += QLatin1Char('\t');
        for (int c = 1; c < PreCol::Count; ++c) {
            if (!content.visible[c])
                continue;
            out += isNumberColumn(c) ? asciiMinus(row[c]) : withCrLf(row[c]);
            out += QLatin1Char('\t');
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

bool write(const QString &path, const ReportContent &content, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes(content)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ReportTextFile
