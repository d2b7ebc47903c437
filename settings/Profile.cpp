// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Profile.h"

#include "platform/core/profile.h"

namespace settings {

namespace {

// Turns key descriptions into lookups in a profile file: the Read and Write overloads build
// section and key names and pass them to the win:: profile functions. Numbered keys get their
// number appended to a prefix, while child keys live in a section of their own child. The one
// piece of state is activeChild, shared by the whole process, which sends the IntKey overloads to
// a child's section first if the key is marked PerChild and the child has a value there.
// SetActiveChild therefore has to run before the reads and writes that should follow that child.
QString name(const char *text)
{
    return QString::fromLatin1(text);
}

QString numbered(const char *prefix, int number)
{
    return name(prefix) + QString::number(number);
}

QString readText(const char *section, const QString &keyName, const char *defaultValue, int size,
                 const QString &file)
{
    QString value;
    // Section and key names are taken as Latin-1 but the default as UTF-8, so only a default may
    // hold characters beyond Latin-1.
    win::GetPrivateProfileString(name(section), keyName, QString::fromUtf8(defaultValue), value, size, file);
    return value;
}

int activeChild = 0;

} // namespace

int Profile::Read(const IntKey &key, const QString &file)
{
    // With child 2 active and no value of its own, the read falls through to the shared key and
    // its default.
    if (key.PerChild && activeChild > 0) {
        if (const std::optional<int> own = ReadOwn(key, activeChild, file))
            return *own;
    }
    return win::GetPrivateProfileInt(name(key.Section), name(key.Name), key.DefaultValue, file);
}

QString Profile::Read(const TextKey &key, const QString &file)
{
    return Read(key, key.Size, file);
}

QString Profile::Read(const TextKey &key, int size, const QString &file)
{
    return readText(key.Section, name(key.Name), key.DefaultValue, size, file);
}

int Profile::Read(const NumberedIntKey &key, int number, const QString &file)
{
    return win::GetPrivateProfileInt(name(key.Section), numbered(key.Prefix, number), key.DefaultValue, file);
}

QString Profile::Read(const NumberedTextKey &key, int number, int size, const QString &file)
{
    // A size of 0, the default argument, or below means the key's own size.
    return readText(key.Section, numbered(key.Prefix, number), key.DefaultValue, size > 0 ? size : key.Size,
                    file);
}

bool Profile::Write(const IntKey &key, int value, const QString &file)
{
    // Only a value the child already has is changed here. Without one the write goes to the shared
    // key, which other children may be using too; a child first gets its own value through
    // WriteOwn.
    if (key.PerChild && activeChild > 0 && ReadOwn(key, activeChild, file))
        return WriteOwn(key, activeChild, value, file);
    return win::WritePrivateProfileString(name(key.Section), name(key.Name), QString::number(value), file);
}

bool Profile::Write(const TextKey &key, const QString &value, const QString &file)
{
    return win::WritePrivateProfileString(name(key.Section), name(key.Name), value, file);
}

bool Profile::Write(const NumberedIntKey &key, int number, int value, const QString &file)
{
    return win::WritePrivateProfileString(name(key.Section), numbered(key.Prefix, number),
                                          QString::number(value), file);
}

bool Profile::Write(const NumberedTextKey &key, int number, const QString &value, const QString &file)
{
    return win::WritePrivateProfileString(name(key.Section), numbered(key.Prefix, number), value, file);
}

void Profile::SetActiveChild(int number)
{
    activeChild = number;
}

int Profile::ActiveChild()
{
    return activeChild;
}

QString Profile::ChildSection(int number)
{
    return ChildSectionPrefix + QString::number(number);
}

QString Profile::Read(const ChildKey &key, int child, const QString &file)
{
    QString value;
    win::GetPrivateProfileString(ChildSection(child), name(key.Name), QString(), value, key.Size, file);
    return value;
}

bool Profile::Write(const ChildKey &key, int child, const QString &value, const QString &file)
{
    return win::WritePrivateProfileString(ChildSection(child), name(key.Name), value, file);
}

std::optional<int> Profile::ReadOwn(const IntKey &key, int child, const QString &file)
{
    // The text is only tested for being empty, so the short buffer does not limit the number,
    // which the second call reads afresh.
    QString text;
    // An empty value is how a child's own value is taken away, as keys are never removed.
    if (win::GetPrivateProfileString(ChildSection(child), name(key.Name), QString(), text, 8, file) == 0)
        return std::nullopt;
    return win::GetPrivateProfileInt(ChildSection(child), name(key.Name), key.DefaultValue, file);
}

bool Profile::WriteOwn(const IntKey &key, int child, std::optional<int> value, const QString &file)
{
    // A value of 0 is stored as "0" and stays the child's own; only nothing becomes the empty text
    // that ReadOwn reports as no value.
    return win::WritePrivateProfileString(ChildSection(child), name(key.Name),
                                          value ? QString::number(*value) : QString(), file);
}

Rgb Profile::Colour(int red, int green, int blue)
{
    // The mask keeps the components within 0 to 255 for negative numbers as well: -1 becomes 255,
    // 256 becomes 0.
    return {red & 0xFF, green & 0xFF, blue & 0xFF};
}

} // namespace settings
