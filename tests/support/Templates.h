// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScript.h"

// Dialog templates built in a test, as the resource script would give them.
namespace templates {

// Builds dialog templates and their controls in memory, with the caller giving what differs
// between tests (id, rectangle, text) and the functions filling in the rest. Every dialog gets the
// same font and window styles.
inline win::DialogTemplate dialog(int id, const QRect &units, const QString &caption)
{
    win::DialogTemplate t;
    t.id = id;
    t.rect = units;
    t.caption = caption;
    t.hasCaption = true;
    t.fontFace = QStringLiteral("MS Sans Serif");
    t.fontPoints = 8;
    t.style.set = {QStringLiteral("WS_POPUP"), QStringLiteral("WS_CAPTION"), QStringLiteral("WS_SYSMENU")};
    return t;
}

inline win::DialogControl control(const char *className, QStringList styles, const QString &text, int id,
                                  const QRect &units)
{
    win::DialogControl c;
    c.keyword = QString::fromLatin1(className);
    c.className = QString::fromLatin1(className);
    c.style.set = std::move(styles);
    // Must follow the assignment above, which replaces the whole set; a caller therefore passes
    // only the styles special to its control.
    c.style.set << QStringLiteral("WS_CHILD") << QStringLiteral("WS_VISIBLE");
    c.text = text;
    c.id = id;
    c.rect = units;
    return c;
}

} // namespace templates
