// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/WorksheetKinds.h"

#include "platform/core/ResourceScript.h"
#include "platform/core/resource.h"
#include "resources/ResourceIds.h"

namespace {

// Finds the exercise kinds by walking the application's main menu, and makes the names, titles and
// file names shown for them. All starts collect at the top of the menu; collect descends into the
// popups and keeps the items whose command belongs to a kind, and MenuNames builds on that list.
// The list is not kept here, so each call of All walks the menu again.
constexpr int kTitleLength = 60;

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Only the nearest popup's title is handed down, so an item two popups deep is listed under the
// inner one. The item's text is cut at the first tab, where a menu puts the shortcut.
void collect(const QList<win::MenuItem> &items, const QString &menu, std::vector<WorksheetKinds::Entry> &into)
{
    for (const win::MenuItem &item : items) {
        if (item.kind == win::MenuItem::Kind::Popup)
            collect(item.items, withoutMnemonic(item.text), into);
        else if (const ExerciseKind *kind = ExerciseKinds::ByCommand(item.id))
            into.push_back(
                {kind, menu, withoutMnemonic(item.text).split(QLatin1Char('\t')).front().trimmed()});
    }
}

} // namespace

std::vector<WorksheetKinds::Entry> WorksheetKinds::All()
{
    std::vector<Entry> entries;
    if (const QList<win::MenuItem> *menu = win::ResourceScript::application().menu(res::IDM_MAIN))
        collect(*menu, QString(), entries);
    return entries;
}

QString WorksheetKinds::LimitLabel(const ExerciseKind &kind)
{
    // A kind with a range of its own names what is typed in its range message: "Die Reihe muss ...".
    const QString range = QString::fromUtf8(kind.RangeMessage ? kind.RangeMessage : "");
    if (range.startsWith(QLatin1String("Die Reihe ")))
        return QStringLiteral("&Reihe:");
    if (range.startsWith(QLatin1String("Die Zahl ")))
        return QStringLiteral("&Zahl:");
    return QStringLiteral("&Grenze:");
}

QString WorksheetKinds::FileName(const QString &title)
{
    // "Plus < 10" first becomes "Plus--kleiner-10", as the sign brings hyphens of its own; the
    // loop below makes that "Plus-kleiner-10".
    QString name;
    for (const QChar c : title.simplified()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (c == u'<')
            name += QStringLiteral("-kleiner-");
        else if (c == u'>')
            name += QStringLiteral("-größer-");
        else if (!name.endsWith(u'-') && !name.isEmpty())
            name += u'-';
    }
    while (name.contains(QLatin1String("--")))
        name.replace(QLatin1String("--"), QLatin1String("-"));
    while (name.endsWith(u'-'))
        name.chop(1);
    // One removal is enough: double hyphens are already gone, and only a leading "<" or ">" can
    // put one here.
    if (name.startsWith(u'-'))
        name.remove(0, 1);
    return (name.isEmpty() ? QStringLiteral("Arbeitsblatt") : name.left(80)) + QStringLiteral(".pdf");
}

QString WorksheetKinds::MenuName(const Entry &entry)
{
    return entry.Menu.isEmpty() ? entry.Text : QStringLiteral("%1 › %2").arg(entry.Menu, entry.Text);
}

QList<std::pair<QString, QString>> WorksheetKinds::MenuNames()
{
    QList<std::pair<QString, QString>> names;
    for (const Entry &entry : All())
        names.append({entry.Kind->ShortName(), MenuName(entry)});
    return names;
}

QString WorksheetKinds::Title(const ExerciseKind &kind, qint16 limit)
{
    QString title;
    win::LoadString(kind.Title, title, kTitleLength);
    if (kind.AsksLimit())
        title = QStringLiteral("%1 %2").arg(title).arg(limit);
    return title.simplified();
}
