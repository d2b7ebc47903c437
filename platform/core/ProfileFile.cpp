// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ProfileFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/codepage.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <unordered_map>

namespace win {

namespace {

// Linux stamps files from a coarse clock that advances once per timer tick (4 ms on Debian); two changes
// within one tick can carry the same time stamp. A generous bound for that tick:
constexpr qint64 timestampGranularityNs = 100'000'000;
// Far above any real profile; a larger file is read as if it could not be read at all.
constexpr qint64 maxProfileSize = 16 * 1024 * 1024;

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// Names match regardless of case and surrounding blanks. Callers' names go through the code page first,
// so a name is found under exactly the bytes a write stores for it.
QString indexName(QByteArrayView raw)
{
    const QByteArrayView trimmed = raw.trimmed();
    // Nearly every name is ASCII, whose case folds byte by byte: parsing a file folds all its names.
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(trimmed.toByteArray().toLower());
    return FromAnsi(trimmed).toLower();
}

QString indexNameOf(const QString &name)
{
    // The same few names are read again and again: each is folded once per thread.
    thread_local QHash<QString, QString> folded;
    if (const auto known = folded.constFind(name); known != folded.cend())
        return *known;
    // An ASCII name is its own code page form, folded as parsing folds it.
    QString index = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })
                        ? name.trimmed().toLower()
                        : indexName(ToAnsi(name));
    // Numbered keys (one per child, per plan) make the names many; past a bound they are folded anew.
    if (folded.size() < 1024)
        folded.insert(name, index);
    return index;
}

// Of duplicate names, the first one counts.
void keepFirst(QHash<QString, qsizetype> &index, const QString &name, qsizetype position)
{
    if (!index.contains(name))
        index.insert(name, position);
}

bool isBlank(QByteArrayView line)
{
    return line.trimmed().isEmpty();
}

QByteArrayView withoutLeadingBlanks(QByteArrayView line)
{
    qsizetype start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    return line.sliced(start);
}

// Text that would read back as something else, or break the line structure for other keys.
bool storable(const QString &section, const QString &key, const QString &value)
{
    const auto hasLineBreak = [](const QString &text) {
        return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    };
    const QString trimmedKey = key.trimmed();
    return !hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value) &&
           !section.contains(QLatin1Char(']')) && !key.contains(QLatin1Char('=')) &&
           !trimmedKey.startsWith(QLatin1Char('[')) && !trimmedKey.startsWith(QLatin1Char(';'));
}

} // namespace

ProfileFile::Stamp ProfileFile::Stamp::of(const QByteArray &encodedPath)
{
    struct stat status = {};
    if (::stat(encodedPath.constData(), &status) != 0)
        return {};
    return {true,
            qint64(status.st_dev),
            qint64(status.st_ino),
            qint64(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

ProfileFile &ProfileFile::at(const QString &path)
{
    // A node-based map, so that references stay valid when other files are added.
    static std::unordered_map<QString, ProfileFile> files;
    // An absolute name always stands for the same file: its absolute form, which costs a file information
    // object, is worked out once. A relative one depends on the current directory.
    static QHash<QString, ProfileFile *> byAbsoluteName;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    if (absolute) {
        if (ProfileFile *const known = byAbsoluteName.value(path))
            return *known;
    }
    const QString key = QFileInfo(path).absoluteFilePath();
    ProfileFile &file = files.try_emplace(key, key).first->second;
    if (absolute)
        byAbsoluteName.insert(path, &file);
    return file;
}

ProfileFile::ProfileFile(const QString &path) : path_(path), encodedPath_(QFile::encodeName(path)) {}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key)
{
    refresh();
    const auto foundSection = firstSection_.constFind(indexNameOf(section));
    if (foundSection == firstSection_.cend())
        return std::nullopt;
    const Section &found = sections_[*foundSection];
    const auto foundKey = found.keys.constFind(indexNameOf(key));
    if (foundKey == found.keys.cend())
        return std::nullopt;
    const QByteArrayView line = found.lines[*foundKey];
    QByteArrayView text = line.sliced(line.indexOf('=') + 1).trimmed();
    // Hand-edited files quote names (Hintergrund="katze.bmp"); a lone quote is part of the text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.sliced(1, text.size() - 2);
    return FromAnsi(text);
}

bool ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    if (!storable(section, key, value))
        return false;
    refresh();
    // A file that is there but could not be read would be replaced by one holding only this key.
    if (!readable_)
        return false;
    // Change a copy, so that after a failed write this object still describes the file on disk.
    ProfileFile next = *this;
    next.apply(section, key, value);
    const QByteArray bytes = next.serialized();
    const qint64 writeStartNs = nowNs();
    if (!save(bytes))
        return false;
    *this = std::move(next);
    remember(Stamp::of(encodedPath_), bytes, writeStartNs);
    return true;
}

void ProfileFile::refresh()
{
    const Stamp stamp = Stamp::of(encodedPath_);
    if (settled_ && stamp == stamp_)
        return;
    const qint64 readStartNs = nowNs();
    RegularFile::Contents contents;
    if (stamp.exists)
        contents = RegularFile::Read(path_, maxProfileSize);
    readable_ = contents.status == RegularFile::Status::Ok || contents.status == RegularFile::Status::Missing;
    const QByteArray &bytes = contents.bytes;
    // A file that is still unsettled is parsed again only when its bytes differ.
    if (stamp != stamp_ || qHash(bytes) != contentHash_)
        parse(bytes);
    remember(stamp, bytes, readStartNs);
}

void ProfileFile::remember(const Stamp &stamp, QByteArrayView bytes, qint64 readStartNs)
{
    stamp_ = stamp;
    contentHash_ = qHash(bytes);
    // A later change gets a later time stamp only once the file's own stamp is a granule older than the
    // moment it was read.
    settled_ =
        !stamp.exists || std::max(stamp.modifiedNs, stamp.changedNs) + timestampGranularityNs < readStartNs;
}

void ProfileFile::parse(QByteArrayView bytes)
{
    sections_ = {Section{}};
    firstSection_.clear();
    qsizetype start = 0;
    while (start < bytes.size()) {
        // A line ends at CR LF, LF or a lone CR (files from old Macintosh editors).
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end;
        if (start < bytes.size() && bytes[start] == '\r')
            ++start;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;

        const QByteArrayView text = withoutLeadingBlanks(line);
        if (text.startsWith('[')) {
            const QByteArrayView inner = text.sliced(1);
            const qsizetype close = inner.indexOf(']');
            keepFirst(firstSection_, indexName(close < 0 ? inner : inner.first(close)), sections_.size());
            sections_.append(Section{line.toByteArray(), {}, {}});
            continue;
        }
        Section &section = sections_.last();
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && !text.startsWith(';'))
            keepFirst(section.keys, indexName(line.first(equals)), section.lines.size());
        section.lines.append(line.toByteArray());
    }
}

void ProfileFile::apply(const QString &section, const QString &key, const QString &value)
{
    const QByteArray valueBytes = ToAnsi(value);
    const QString sectionName = indexNameOf(section);
    auto foundSection = firstSection_.constFind(sectionName);
    if (foundSection == firstSection_.cend()) {
        // Directly after the last line, as the profile functions of old installations add it.
        foundSection = firstSection_.insert(sectionName, sections_.size());
        sections_.append(Section{'[' + ToAnsi(section) + ']', {}, {}});
    }
    Section &target = sections_[*foundSection];
    const QString keyName = indexNameOf(key);
    const auto foundKey = target.keys.constFind(keyName);
    if (foundKey != target.keys.cend()) {
        // Keep the key as the file spells it, with the blanks around its '='.
        QByteArray &line = target.lines[*foundKey];
        qsizetype valueStart = line.indexOf('=') + 1;
        while (valueStart < line.size() && (line[valueStart] == ' ' || line[valueStart] == '\t'))
            ++valueStart;
        line = line.first(valueStart) + valueBytes;
        return;
    }
    // Blank lines at the end of a section separate it from the next one; a new key goes above them.
    // Only blank lines follow the insertion point, so no key's line index moves.
    qsizetype position = target.lines.size();
    while (position > 0 && isBlank(target.lines[position - 1]))
        --position;
    target.lines.insert(position, ToAnsi(key) + '=' + valueBytes);
    target.keys.insert(keyName, position);
}

QByteArray ProfileFile::serialized() const
{
    QByteArray bytes;
    const auto add = [&bytes](const QByteArray &line) {
        bytes += line;
        bytes += "\r\n";
    };
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        if (i > 0)
            add(sections_[i].header);
        for (const QByteArray &line : sections_[i].lines)
            add(line);
    }
    return bytes;
}

bool ProfileFile::save(const QByteArray &bytes) const
{
    return WriteFileAtomically(path_, bytes);
}

} // namespace win
