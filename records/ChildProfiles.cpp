// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ChildProfiles.h"

#include "platform/core/codepage.h"
#include "settings/Profile.h"

#include <QUuid>

using settings::Profile;
namespace key = settings::key;

namespace {

// pimo.ini is Windows-1252, which has no "Ł": such a letter is kept as \u0141 (and a backslash as \\),
// which a parent can still read in the file and which turns back into the same name. Names written before
// hold no backslash and read as they are.
QString escapedName(const QString &name)
{
    QString stored;
    for (const QChar c : name) {
        if (c == QLatin1Char('\\'))
            stored += QStringLiteral("\\\\");
        else if (win::FromAnsi(win::ToAnsi(QString(c))) == QString(c))
            stored += c;
        else
            stored += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return stored;
}

QString unescapedName(const QString &stored)
{
    QString name;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == QLatin1Char('\\') && i + 1 < stored.size() && stored[i + 1] == QLatin1Char('\\')) {
            name += QLatin1Char('\\');
            ++i;
            continue;
        }
        bool ok = false;
        const uint code = stored[i] == QLatin1Char('\\') && stored.mid(i + 1, 1) == QLatin1String("u")
                              ? stored.mid(i + 2, 4).toUInt(&ok, 16)
                              : 0;
        if (ok && stored.mid(i + 2, 4).size() == 4) {
            name += QChar(char16_t(code));
            i += 5;
            continue;
        }
        name += stored[i];
    }
    return name;
}

QString readName(int number, const QString &file)
{
    return unescapedName(Profile::Read(key::ChildName, number, file));
}

ChildProfile read(int number, const QString &file)
{
    ChildProfile child;
    child.Number = number;
    child.Name = readName(number, file);
    child.Id = Profile::Read(key::ChildId, number, file);
    child.Picture = Profile::Read(key::ChildPicture, number, file);
    child.ExerciseCount = Profile::ReadOwn(key::ExerciseCount, number, file);
    child.RewardKind = Profile::ReadOwn(key::RewardKind, number, file);
    const std::optional<int> red = Profile::ReadOwn(key::Red, number, file);
    if (red) {
        child.Colour = Profile::Colour(*red, Profile::ReadOwn(key::Green, number, file).value_or(0),
                                       Profile::ReadOwn(key::Blue, number, file).value_or(0));
    }
    return child;
}

} // namespace

QList<ChildProfile> ChildProfiles::All(const QString &file)
{
    QList<ChildProfile> children;
    for (int number = 1; number <= settings::MaxChildren; ++number) {
        if (Profile::Read(key::ChildName, number, file).isEmpty())
            continue;
        ChildProfile child = read(number, file);
        // A section written by hand without an id gets one, so that its record stays its own.
        if (child.Id.isEmpty()) {
            child.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (!Profile::Write(key::ChildId, number, child.Id, file))
                continue;
        }
        children.append(child);
    }
    return children;
}

std::optional<ChildProfile> ChildProfiles::ById(const QString &id, const QString &file)
{
    for (const ChildProfile &child : All(file)) {
        if (child.Id == id)
            return child;
    }
    return std::nullopt;
}

std::optional<ChildProfile> ChildProfiles::ByName(const QString &name, const QString &file)
{
    for (const ChildProfile &child : All(file)) {
        if (child.Name.compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return std::nullopt;
}

std::optional<QString> ChildProfiles::CleanName(const QString &typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty() || name.size() > MaxNameLength)
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isLetter())
            continue;
        const bool between = i > 0 && i + 1 < name.size() && name[i - 1].isLetter() && name[i + 1].isLetter();
        if ((c == QLatin1Char(' ') || c == QLatin1Char('-')) && between)
            continue;
        return std::nullopt;
    }
    return name;
}

std::optional<ChildProfile> ChildProfiles::Create(const QString &name, const QString &picture,
                                                  const QString &file)
{
    for (int number = 1; number <= settings::MaxChildren; ++number) {
        if (!Profile::Read(key::ChildName, number, file).isEmpty())
            continue;
        ChildProfile child;
        child.Number = number;
        child.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        child.Name = name;
        child.Picture = picture;
        // The id first: a section with a name but a lost id would get a new one and lose its record.
        if (!Profile::Write(key::ChildId, number, child.Id, file) || !Update(child, file))
            return std::nullopt;
        return child;
    }
    return std::nullopt;
}

bool ChildProfiles::Update(const ChildProfile &child, const QString &file)
{
    const int n = child.Number;
    std::optional<int> red, green, blue;
    if (child.Colour) {
        red = child.Colour->Red;
        green = child.Colour->Green;
        blue = child.Colour->Blue;
    }
    // The name last, so that a child appears only once its values are in place.
    return Profile::Write(key::ChildPicture, n, child.Picture, file) &&
           Profile::WriteOwn(key::ExerciseCount, n, child.ExerciseCount, file) &&
           Profile::WriteOwn(key::RewardKind, n, child.RewardKind, file) &&
           Profile::WriteOwn(key::Red, n, red, file) && Profile::WriteOwn(key::Green, n, green, file) &&
           Profile::WriteOwn(key::Blue, n, blue, file) &&
           Profile::Write(key::ChildName, n, escapedName(child.Name), file);
}

bool ChildProfiles::Remove(int number, const QString &file)
{
    ChildProfile empty;
    empty.Number = number;
    // The name first: once it is empty the section is no child, whatever else stays.
    return Profile::Write(key::ChildName, number, QString(), file) &&
           Profile::Write(key::ChildId, number, QString(), file) && Update(empty, file);
}
