// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <memory>

#include "common/HelpText.h"

namespace Ui {
class Tfrmhelp;
}

// The shared help window: made once, every caller replaces its whole content.
class Tfrmhelp : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmhelp(QWidget *parent = nullptr);
    ~Tfrmhelp() override;

    // Replaces the content of reHelp: the title bold, 10 pt and blue, headings
    // bold, everything else in the field's own font; nothing selected.
    void fill(const HelpText &text);
    // fill, then shows the window modally.
    void showHelp(const HelpText &text);

private:
    void btnCloseClick();

    std::unique_ptr<Ui::Tfrmhelp> ui;
};
