// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/RemoteControl.h"

class TfrmMain;

// The control interface's way into the main window: every call takes the
// path of the key, icon or button it stands for.
class MainRemote : public RemoteTarget {
public:
    explicit MainRemote(TfrmMain &main)
        : m_main(main)
    {
    }
    void toggleWindow() override;
    void showWindow() override;
    void minimizeWindow() override;
    QStringList startStop() override;
    QStringList pause() override;
    QVariantMap status() override;

private:
    TfrmMain &m_main;
};
