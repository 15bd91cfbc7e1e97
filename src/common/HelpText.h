// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The content of the help window: a title, then headings, paragraphs and empty
// lines in order. A paragraph may hold line breaks of its own.
class HelpText {
public:
    enum class Kind { Title, Heading, Paragraph, Empty };
    struct Line {
        Kind kind;
        QString text;
    };

    explicit HelpText(const QString &title)
        : m_lines { { Kind::Title, title } }
    {
    }

    HelpText &heading(const QString &text) { return add(Kind::Heading, text); }
    HelpText &paragraph(const QString &text) { return add(Kind::Paragraph, text); }
    HelpText &emptyLine() { return add(Kind::Empty, QString()); }

    // The title is always the first line and the only one of its kind.
    const QList<Line> &lines() const { return m_lines; }

private:
    HelpText &add(Kind kind, const QString &text)
    {
        m_lines.append({ kind, text });
        return *this;
    }

    QList<Line> m_lines;
};
