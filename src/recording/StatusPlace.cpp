// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/StatusPlace.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace StatusPlace {

namespace {
    std::optional<int> stored(const QString &name)
    {
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Settings, false))
            return std::nullopt;
        return reg->ReadInteger(name);
    }
} // namespace

std::optional<int> storedX()
{
    return stored(Val::PosStatX);
}

std::optional<int> storedY()
{
    return stored(Val::PosStatY);
}

bool save(const QPoint &at)
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, true) && reg->WriteInteger(Val::PosStatX, at.x())
        && reg->WriteInteger(Val::PosStatY, at.y());
}

} // namespace StatusPlace
