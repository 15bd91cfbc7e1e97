// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/StatusPlace.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace StatusPlace {

Stored stored()
{
    auto reg = NewRegistry();
    // When the key cannot be opened, both coordinates stay nullopt.
    if (!reg->OpenKey(Keys::Settings, false))
        return {};
    return { reg->ReadInteger(Val::PosStatX), reg->ReadInteger(Val::PosStatY) };
}

bool save(const QPoint &at)
{
    auto reg = NewRegistry();
    // The writes short-circuit: when x fails, y is not written.
    return reg->OpenKey(Keys::Settings, true) && reg->WriteInteger(Val::PosStatX, at.x())
        && reg->WriteInteger(Val::PosStatY, at.y());
}

} // namespace StatusPlace
