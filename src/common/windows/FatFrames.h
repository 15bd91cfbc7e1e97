// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QPair>

class QFrame;
class QWidget;

// Frames drawn around edit fields: the frame of the field that has the focus
// is 2 pixels wide, every other 1 pixel. The field inside keeps its place.
class FatFrames : public QObject {
    Q_OBJECT
public:
    explicit FatFrames(QObject *parent = nullptr);

    // The frame gets the field's hint and a thin line.
    void add(QWidget *field, QFrame *frame);
    // Every frame thin, the one of this field fat.
    void DoFatWidth(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPair<QWidget *, QFrame *>> m_frames;
};
