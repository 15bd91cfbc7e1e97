// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportFonts.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class TfrmSetFontAndColor;
}

// The two report fonts: a click on an example chooses its font and colour,
// Apply stores both in the Reports subkey.
class TfrmSetFontAndColor : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSetFontAndColor(QWidget *parent = nullptr);
    ~TfrmSetFontAndColor() override;

    void prepareAndShow();
    void FormShow();
    void btnApplyClick();

    ReportFont titleExample() const { return m_title; }
    ReportFont dataExample() const { return m_data; }
    // What a click on an example does, after the user confirmed the dialogs.
    void setTitleExample(const ReportFont &f);
    void setDataExample(const ReportFont &f);

    // The font (and colour) dialogs; tests put their own answer here.
    std::function<std::optional<ReportFont>(const ReportFont &current)> chooseFont;

    Ui::TfrmSetFontAndColor *form() const { return ui.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void exampleClick(bool title);
    static void showExample(QLabel *label, const ReportFont &f);

    std::unique_ptr<Ui::TfrmSetFontAndColor> ui;
    ReportFont m_title;
    ReportFont m_data;
};
