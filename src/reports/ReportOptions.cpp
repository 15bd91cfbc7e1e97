// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportOptions.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

ReportOptions ReportOptions::load()
{
    ReportOptions o;
    auto reg = NewRegistry();
    // When the settings key cannot be opened (the false asks not to create it), the defaults from
    // the struct come back unchanged.
    if (!reg->OpenKey(Keys::Settings, false))
        return o;
    // Only a stored 1 turns an option on: 0, 2 or any other number reads as off, and a missing
    // value keeps the default.
    if (const auto v = reg->ReadInteger(Val::PrintDate))
        o.printDate = *v == 1;
    if (const auto v = reg->ReadInteger(Val::TimeStyle))
        o.timeStyle = *v == 1;
    if (reg->ValueExists(Val::Currency))
        o.currency = reg->ReadString(Val::Currency);
    return o;
}

bool ReportOptions::savePrintDate(bool on)
{
    auto reg = NewRegistry();
    // The key is opened with creation allowed; when opening fails the write is skipped and false
    // is returned.
    return reg->OpenKey(Keys::Settings, true) && reg->WriteInteger(Val::PrintDate, on ? 1 : 0);
}

bool ReportOptions::saveTimeStyle(bool on)
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, true) && reg->WriteInteger(Val::TimeStyle, on ? 1 : 0);
}

bool ReportOptions::saveCurrency(const QString &currency)
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, true) && reg->WriteString(Val::Currency, currency);
}
