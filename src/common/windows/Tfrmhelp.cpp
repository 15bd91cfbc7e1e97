// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/Tfrmhelp.h"
#include "ui_Tfrmhelp.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

Tfrmhelp::Tfrmhelp(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Tfrmhelp>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    connect(ui->btnClose, &QPushButton::clicked, this, &Tfrmhelp::btnCloseClick);
}

Tfrmhelp::~Tfrmhelp() = default;

void Tfrmhelp::fill(const HelpText &text)
{
    ui->reHelp->clear();
    QTextCursor cursor(ui->reHelp->document());
    bool first = true;
    for (const HelpText::Line &line : text.lines()) {
        // Formats are set per line so that no style carries over to the next.
        QTextCharFormat format;
        switch (line.kind) {
        case HelpText::Kind::Title:
            format.setFontWeight(QFont::Bold);
            format.setFontPointSize(10);
            format.setForeground(QColor(Qt::blue));
            break;
        case HelpText::Kind::Heading:
            format.setFontWeight(QFont::Bold);
            break;
        case HelpText::Kind::Paragraph:
        case HelpText::Kind::Empty:
            break;
        }
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.setCharFormat(format);
        cursor.setBlockCharFormat(format);
        QString s = line.text;
        s.remove(QLatin1Char('\r'));
        if (!s.isEmpty())
            cursor.insertText(s, format);
        first = false;
    }
    QTextCursor start(ui->reHelp->document());
    ui->reHelp->setTextCursor(start);
}

void Tfrmhelp::showHelp(const HelpText &text)
{
    fill(text);
    exec();
}

void Tfrmhelp::btnCloseClick()
{
    close();
}
