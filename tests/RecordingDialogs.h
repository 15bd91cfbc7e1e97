// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QList>
#include <QStringList>

// Stands in for a window's boxes: records what logic says and asks, and answers
// questions from `answers` in order, then with `answer`. Dialogs is
// UserDialogs or one of its extensions (the fixtures add their parts).
template <class Dialogs = UserDialogs> struct RecordingDialogs : Dialogs {
    QStringList messages, errors, progressTexts;
    QStringList captions, questions; // of each question asked
    QList<bool> answers;
    bool answer = true;
    UserDialogs::DefaultAnswer lastDefault = UserDialogs::DefaultYes;
    int passwordAnswer = 1; // the prompt's Tag: 1 = right password
    int passwordAsked = 0;

    void message(const QString &text) override { messages << text; }
    void error(const QString &text) override { errors << text; }
    bool askYesNo(const QString &caption, const QString &text,
        UserDialogs::DefaultAnswer defaultAnswer = UserDialogs::DefaultYes) override
    {
        captions << caption;
        questions << text;
        lastDefault = defaultAnswer;
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    int askPassword(int) override
    {
        ++passwordAsked;
        return passwordAnswer;
    }
    void progress(const QString &text) override { progressTexts << text; }
};
