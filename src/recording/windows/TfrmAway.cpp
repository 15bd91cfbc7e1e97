// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmAway.h"

#include "ui_TfrmAway.h"

TfrmAway::TfrmAway(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TfrmAway>())
{
    m_ui->setupUi(this);
    setModal(true);
    // The answer is stored before accept, so when exec returns, m_answer already holds the button
    // chosen.
    auto answerWith = [this](AwayAnswer a) {
        m_answer = a;
        accept();
    };
    connect(m_ui->btnKeep, &QPushButton::clicked, this, [answerWith] { answerWith(AwayAnswer::Keep); });
    connect(m_ui->btnPause, &QPushButton::clicked, this, [answerWith] { answerWith(AwayAnswer::CountAsPause); });
    connect(m_ui->btnStop, &QPushButton::clicked, this, [answerWith] { answerWith(AwayAnswer::StopAtStart); });
}

TfrmAway::~TfrmAway() = default;

void TfrmAway::setSpan(const AwaySpan &span)
{
    // The answer is reset to Keep before each question, so Esc or closing (which reject without
    // setting it) gives Keep and never the previous answer.
    m_answer = AwayAnswer::Keep;
    m_ui->lblQuestion->setText(AwayTexts::question(span));
    m_ui->btnStop->setText(AwayTexts::stopButton(span));
    // The window is resized to fit the new question and button texts.
    adjustSize();
}

AwayAnswer TfrmAway::ask(const AwaySpan &span)
{
    setSpan(span);
    // The result of exec is not used; the answer comes from m_answer.
    exec();
    return m_answer;
}
