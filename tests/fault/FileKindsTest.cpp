// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what their names promise, put where the program reads and writes: pipes, devices,
// endless devices, directories, links to each, files it may not read, files over a reader's bound. Every
// reader must come back at once with its default or its failure, never block or fill the memory; every
// writer must fail without changing what is there, unless it is a regular file it may replace.
#include "platform/TDib.h"
#include "platform/core/Paths.h"
#include "platform/core/profile.h"
#include "rewards/JokeFile.h"
#include "support/PictureFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum class Kind {
    Nothing,
    Regular,
    Directory,
    Fifo,
    Device,
    EndlessDevice,
    LinkToRegular,
    LinkToDirectory,
    LinkToFifo,
    LinkToDevice,
    LinkToEndlessDevice,
    LinkToNothing,
    Unreadable,
    WriteOnly,
    OverBound,
};

// What each reader and writer must give for one kind of file.
struct Row
{
    const char *Name;
    Kind FileKind;
    bool Read;             // the readers see the file's contents
    JokeFile::Result Joke; // what the joke reader says
    bool ProfileWrite;     // a settings write goes through
    bool JokeWrite;        // a joke write goes through
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.Name;
}

using R = JokeFile::Result;
const Row rows[] = {
    {"Nothing", Kind::Nothing, false, R::Missing, true, true},
    {"Regular", Kind::Regular, true, R::Ok, true, true},
    {"Directory", Kind::Directory, false, R::Missing, false, false},
    {"Fifo", Kind::Fifo, false, R::Missing, false, false},
    {"Device", Kind::Device, false, R::Missing, false, false},
    {"EndlessDevice", Kind::EndlessDevice, false, R::Missing, false, false},
    {"LinkToRegular", Kind::LinkToRegular, true, R::Ok, true, true},
    {"LinkToDirectory", Kind::LinkToDirectory, false, R::Missing, false, false},
    {"LinkToFifo", Kind::LinkToFifo, false, R::Missing, false, false},
    {"LinkToDevice", Kind::LinkToDevice, false, R::Missing, false, false},
    {"LinkToEndlessDevice", Kind::LinkToEndlessDevice, false, R::Missing, false, false},
    // A write through it would make a file wherever the link points.
    {"LinkToNothing", Kind::LinkToNothing, false, R::Missing, false, false},
    // A settings write over a file it could not read would lose every other key; a joke file is written
    // whole, so it may replace one it may write to.
    {"Unreadable", Kind::Unreadable, false, R::Missing, false, false},
    {"WriteOnly", Kind::WriteOnly, false, R::Missing, false, true},
    {"OverBound", Kind::OverBound, false, R::Damaged, false, true},
};

// The readers' bounds, each passed by a sparse file.
constexpr qint64 overProfileBound = 16 * 1024 * 1024 + 1;
constexpr qint64 overJokeBound = 64 * 1024 + 1;
constexpr qint64 overPictureBound = 512 * 1024 * 1024;

const QByteArray profileBytes = "[Parameter]\r\nAufgaben=9\r\n\r\n[Lobe]\r\nLob1=Super\r\n";

QByteArray jokeBytes()
{
    QByteArray bytes("RLS\0", 4);
    bytes += QByteArray("Ein Witz").leftJustified(JokeFile::RecordSize, '\0');
    return bytes + QByteArray(8 * JokeFile::RecordSize, '\0');
}

QByteArray pictureBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureFixture::Pattern(8, 8).save(&buffer, "BMP");
    return bytes;
}

// What a path names, without following a link: what a failed write must leave as it was.
struct Node
{
    mode_t Mode = 0;
    ino_t Inode = 0;
    dev_t Device = 0;
    QByteArray Bytes;
    QString LinkTarget;

    static Node At(const QString &path)
    {
        Node node;
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return node;
        node.Mode = status.st_mode;
        node.Inode = status.st_ino;
        node.Device = status.st_rdev;
        node.LinkTarget = QFile::symLinkTarget(path);
        struct stat target = {};
        if (::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISREG(target.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                node.Bytes = file.read(4096);
        }
        return node;
    }
    friend bool operator==(const Node &, const Node &) = default;
};

// Root may read any file; the rows about permissions need an ordinary user, the owner of their files.
constexpr uid_t nobody = 65534;

class AsOrdinaryUser
{
public:
    AsOrdinaryUser(bool wanted, const QStringList &dirs)
    {
        if (!wanted || ::geteuid() != 0)
            return;
        for (const QString &dir : dirs)
            ::chmod(QFile::encodeName(dir).constData(), 0777);
        // The saved user stays root, the way back.
        Dropped = ::setresgid(nobody, nobody, 0) == 0 && ::setresuid(nobody, nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (Dropped) {
            [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
    bool Ordinary() const { return ::geteuid() != 0; }

private:
    bool Dropped = false;
};

class FileKindsTest : public ::testing::TestWithParam<Row>
{
protected:
    // Puts a file of the row's kind at dir/name, a regular one holding bytes, one over the bound
    // holding them at its start.
    void Make(const QString &dir, const QString &name, const QByteArray &bytes, qint64 bound)
    {
        const QString path = dir + QLatin1Char('/') + name;
        const QString target = Elsewhere.path() + QLatin1Char('/') + name;
        switch (GetParam().FileKind) {
        case Kind::Nothing:
            break;
        case Kind::Regular:
            Write(path, bytes);
            break;
        case Kind::Directory:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
            break;
        case Kind::Device:
            Device(path, 3);
            break;
        case Kind::EndlessDevice:
            Device(path, 5);
            break;
        case Kind::LinkToRegular:
            Write(target, bytes);
            Link(target, path);
            break;
        case Kind::LinkToDirectory:
            ASSERT_TRUE(QDir().mkpath(target));
            Link(target, path);
            break;
        case Kind::LinkToFifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
            Link(target, path);
            break;
        case Kind::LinkToDevice:
            Device(target, 3);
            Link(target, path);
            break;
        case Kind::LinkToEndlessDevice:
            Device(target, 5);
            Link(target, path);
            break;
        case Kind::LinkToNothing:
            Link(target, path);
            break;
        case Kind::Unreadable:
            Write(path, bytes);
            OwnedByOrdinaryUser(path);
            ASSERT_TRUE(QFile::setPermissions(path, {}));
            break;
        case Kind::WriteOnly:
            Write(path, bytes);
            OwnedByOrdinaryUser(path);
            ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
            break;
        case Kind::OverBound:
            Write(path, bytes);
            ASSERT_TRUE(QFile(path).resize(bound));
            break;
        }
    }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static void OwnedByOrdinaryUser(const QString &path)
    {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0) << errno;
        }
    }

    static void Link(const QString &target, const QString &path) { ASSERT_TRUE(QFile::link(target, path)); }

    // A character device of the memory driver (3: null, 5: zero). Root makes a node of its own, so that
    // a faulty write could only replace that one; anyone else links to the system's, which a write
    // cannot replace.
    static void Device(const QString &path, unsigned minor)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::geteuid() == 0)
            ASSERT_EQ(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, minor)), 0) << errno;
        else
            Link(minor == 3 ? QStringLiteral("/dev/null") : QStringLiteral("/dev/zero"), path);
    }

    QStringList Directories() const { return {Dirs.Windows(), Dirs.Data(), Elsewhere.path()}; }

    // Permissions do not stop root: the permission rows are only meaningful as an ordinary user.
    bool NeedsOrdinaryUser() const
    {
        return GetParam().FileKind == Kind::Unreadable || GetParam().FileKind == Kind::WriteOnly;
    }

    TestDirectories Dirs;
    QTemporaryDir Elsewhere;
};

TEST_P(FileKindsTest, ReadersGiveTheContentsOrTheirDefault)
{
    const Row &row = GetParam();
    Make(Dirs.Windows(), QStringLiteral("pimo.ini"), profileBytes, overProfileBound);
    Make(Dirs.Data(), QStringLiteral("hilfe.hlp"), "[Kontext]\r\n1=seite.html\r\n", overProfileBound);
    Make(Dirs.Data(), JokeFile::FileName(999), jokeBytes(), overJokeBound);
    Make(Dirs.Data(), QStringLiteral("bild.bmp"), pictureBytes(), overPictureBound);
    const AsOrdinaryUser user(NeedsOrdinaryUser(), Directories());
    if (NeedsOrdinaryUser() && !user.Ordinary())
        GTEST_SKIP() << "no ordinary user to be";

    EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("Parameter"), QStringLiteral("Aufgaben"), 5,
                                        QStringLiteral("pimo.ini")),
              row.Read ? 9 : 5)
        << "settings";
    QString page;
    win::GetPrivateProfileString(QStringLiteral("Kontext"), QStringLiteral("1"), QString(), page, 260,
                                 Dirs.Data() + QStringLiteral("/hilfe.hlp"));
    EXPECT_EQ(page, row.Read ? QStringLiteral("seite.html") : QString()) << "help index";
    JokeText joke;
    EXPECT_EQ(JokeFile::Read(JokeFile::FileName(999), joke), row.Joke) << "joke";
    EXPECT_EQ(JokeFile::Line(joke, 0), row.Read ? QStringLiteral("Ein Witz") : QString()) << "joke";
    EXPECT_EQ(win::TDib::FromFile(Dirs.Data() + QStringLiteral("/bild.bmp")) != nullptr, row.Read)
        << "picture";
    // Sounds and pictures are found by name regardless of case; what is found must be a regular file.
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("WITZ999.DAT")).isEmpty(),
              row.FileKind != Kind::Regular && row.FileKind != Kind::LinkToRegular &&
                  row.FileKind != Kind::Unreadable && row.FileKind != Kind::WriteOnly &&
                  row.FileKind != Kind::OverBound)
        << "lookup";
}

TEST_P(FileKindsTest, WritersReplaceOnlyRegularFilesAndChangeNothingElse)
{
    const Row &row = GetParam();
    Make(Dirs.Windows(), QStringLiteral("pimo.ini"), profileBytes, overProfileBound);
    Make(Dirs.Data(), JokeFile::FileName(999), jokeBytes(), overJokeBound);
    const QString profile = Dirs.Profile();
    const QString jokeFile = Dirs.DataFile(JokeFile::FileName(999));
    const Node profileBefore = Node::At(profile);
    const Node jokeBefore = Node::At(jokeFile);
    const Node targetBefore = Node::At(Elsewhere.path() + QStringLiteral("/pimo.ini"));
    {
        const AsOrdinaryUser user(NeedsOrdinaryUser(), Directories());
        if (NeedsOrdinaryUser() && !user.Ordinary())
            GTEST_SKIP() << "no ordinary user to be";
        EXPECT_EQ(win::WritePrivateProfileString(QStringLiteral("Parameter"), QStringLiteral("Sound"),
                                                 QStringLiteral("0"), QStringLiteral("pimo.ini")),
                  row.ProfileWrite)
            << "settings";
        EXPECT_EQ(JokeFile::Write(JokeFile::FileName(999), {QStringLiteral("Neu")}), row.JokeWrite) << "joke";
    }

    if (row.ProfileWrite) {
        const QByteArray after = Dirs.ReadProfile();
        EXPECT_TRUE(after.contains("Sound=0\r\n")) << after.toStdString();
        if (row.Read) {
            EXPECT_TRUE(after.contains("Lob1=Super\r\n")) << "a write keeps the other keys";
        }
    } else {
        EXPECT_TRUE(Node::At(profile) == profileBefore) << "pimo.ini changed";
        EXPECT_TRUE(Node::At(Elsewhere.path() + QStringLiteral("/pimo.ini")) == targetBefore)
            << "what pimo.ini links to changed";
    }
    if (!row.JokeWrite) {
        EXPECT_TRUE(Node::At(jokeFile) == jokeBefore) << "the joke file changed";
    }
    if (row.FileKind == Kind::LinkToRegular) {
        EXPECT_FALSE(QFile::symLinkTarget(profile).isEmpty()) << "the link stays a link";
    }
    // No temporary file is left behind beside what could not be replaced.
    EXPECT_EQ(QDir(Dirs.Windows()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("pimo.ini")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileKindsTest, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return info.param.Name; });

} // namespace
