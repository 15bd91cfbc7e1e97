#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmMemo;
}

// The note window: one text field for the note of the running period. Every
// change the user makes is announced by noteEdited (the main window writes it
// to the period's note value); text put in by setNote is not.
class TfrmMemo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);
    ~TfrmMemo() override;

    void setNote(const QString &text);
    QString note() const;
    // Directly below the main window, as wide as it.
    void placeBelow(const QWidget *main);

signals:
    void noteEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmMemo> ui;
    bool m_settingNote = false;
};
