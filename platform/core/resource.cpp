// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/resource.h"

#include "platform/core/ResourceScript.h"

namespace win {

int LoadString(int id, QString &out, int size)
{
    out.clear();
    const std::optional<QString> text = ResourceScript::application().string(id);
    if (!text || size <= 1)
        return 0;
    qsizetype count = qMin(text->size(), qsizetype(size - 1));
    // Never leave half of a surrogate pair at the end.
    if (count < text->size() && text->at(count - 1).isHighSurrogate())
        --count;
    out = text->left(count);
    return int(count);
}

} // namespace win
