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
    const char *name;
    Kind kind;
    bool read;             // the readers see the file's contents
    JokeFile::Result joke; // what the joke reader says
    bool profileWrite;     // a settings write goes through
    bool jokeWrite;        // a joke write goes through
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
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
    PictureFixture::pattern(8, 8).save(&buffer, "BMP");
    return bytes;
}

// What a path names, without following a link: what a failed write must leave as it was.
struct Node
{
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    QByteArray bytes;
    QString linkTarget;

    static Node at(const QString &path)
    {
        Node node;
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return node;
        node.mode = status.st_mode;
        node.inode = status.st_ino;
        node.device = status.st_rdev;
        node.linkTarget = QFile::symLinkTarget(path);
        struct stat target = {};
        if (::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISREG(target.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                node.bytes = file.read(4096);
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
        dropped_ = ::setresgid(nobody, nobody, 0) == 0 && ::setresuid(nobody, nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (dropped_) {
            [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
    bool ordinary() const { return ::geteuid() != 0; }

private:
    bool dropped_ = false;
};

class FileKindsTest : public ::testing::TestWithParam<Row>
{
protected:
    // Puts a file of the row's kind at dir/name, a regular one holding bytes, one over the bound
    // holding them at its start.
    void make(const QString &dir, const QString &name, const QByteArray &bytes, qint64 bound)
    {
        const QString path = dir + QLatin1Char('/') + name;
        const QString target = m_elsewhere.path() + QLatin1Char('/') + name;
        switch (GetParam().kind) {
        case Kind::Nothing:
            break;
        case Kind::Regular:
            write(path, bytes);
            break;
        case Kind::Directory:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
            break;
        case Kind::Device:
            device(path, 3);
            break;
        case Kind::EndlessDevice:
            device(path, 5);
            break;
        case Kind::LinkToRegular:
            write(target, bytes);
            link(target, path);
            break;
        case Kind::LinkToDirectory:
            ASSERT_TRUE(QDir().mkpath(target));
            link(target, path);
            break;
        case Kind::LinkToFifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
            link(target, path);
            break;
        case Kind::LinkToDevice:
            device(target, 3);
            link(target, path);
            break;
        case Kind::LinkToEndlessDevice:
            device(target, 5);
            link(target, path);
            break;
        case Kind::LinkToNothing:
            link(target, path);
            break;
        case Kind::Unreadable:
            write(path, bytes);
            ownedByOrdinaryUser(path);
            ASSERT_TRUE(QFile::setPermissions(path, {}));
            break;
        case Kind::WriteOnly:
            write(path, bytes);
            ownedByOrdinaryUser(path);
            ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
            break;
        case Kind::OverBound:
            write(path, bytes);
            ASSERT_TRUE(QFile(path).resize(bound));
            break;
        }
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static void ownedByOrdinaryUser(const QString &path)
    {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0) << errno;
        }
    }

    static void link(const QString &target, const QString &path) { ASSERT_TRUE(QFile::link(target, path)); }

    // A character device of the memory driver (3: null, 5: zero). Root makes a node of its own, so that
    // a faulty write could only replace that one; anyone else links to the system's, which a write
    // cannot replace.
    static void device(const QString &path, unsigned minor)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::geteuid() == 0)
            ASSERT_EQ(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, minor)), 0) << errno;
        else
            link(minor == 3 ? QStringLiteral("/dev/null") : QStringLiteral("/dev/zero"), path);
    }

    QStringList directories() const { return {m_dirs.windows(), m_dirs.data(), m_elsewhere.path()}; }

    // Permissions do not stop root: the permission rows are only meaningful as an ordinary user.
    bool needsOrdinaryUser() const
    {
        return GetParam().kind == Kind::Unreadable || GetParam().kind == Kind::WriteOnly;
    }

    TestDirectories m_dirs;
    QTemporaryDir m_elsewhere;
};

TEST_P(FileKindsTest, ReadersGiveTheContentsOrTheirDefault)
{
    const Row &row = GetParam();
    make(m_dirs.windows(), QStringLiteral("pimo.ini"), profileBytes, overProfileBound);
    make(m_dirs.data(), QStringLiteral("hilfe.hlp"), "[Kontext]\r\n1=seite.html\r\n", overProfileBound);
    make(m_dirs.data(), JokeFile::FileName(999), jokeBytes(), overJokeBound);
    make(m_dirs.data(), QStringLiteral("bild.bmp"), pictureBytes(), overPictureBound);
    const AsOrdinaryUser user(needsOrdinaryUser(), directories());
    if (needsOrdinaryUser() && !user.ordinary())
        GTEST_SKIP() << "no ordinary user to be";

    EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("Parameter"), QStringLiteral("Aufgaben"), 5,
                                        QStringLiteral("pimo.ini")),
              row.read ? 9 : 5)
        << "settings";
    QString page;
    win::GetPrivateProfileString(QStringLiteral("Kontext"), QStringLiteral("1"), QString(), page, 260,
                                 m_dirs.data() + QStringLiteral("/hilfe.hlp"));
    EXPECT_EQ(page, row.read ? QStringLiteral("seite.html") : QString()) << "help index";
    JokeText joke;
    EXPECT_EQ(JokeFile::Read(JokeFile::FileName(999), joke), row.joke) << "joke";
    EXPECT_EQ(JokeFile::Line(joke, 0), row.read ? QStringLiteral("Ein Witz") : QString()) << "joke";
    EXPECT_EQ(win::TDib::FromFile(m_dirs.data() + QStringLiteral("/bild.bmp")) != nullptr, row.read)
        << "picture";
    // Sounds and pictures are found by name regardless of case; what is found must be a regular file.
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("WITZ999.DAT")).isEmpty(),
              row.kind != Kind::Regular && row.kind != Kind::LinkToRegular && row.kind != Kind::Unreadable &&
                  row.kind != Kind::WriteOnly && row.kind != Kind::OverBound)
        << "lookup";
}

TEST_P(FileKindsTest, WritersReplaceOnlyRegularFilesAndChangeNothingElse)
{
    const Row &row = GetParam();
    make(m_dirs.windows(), QStringLiteral("pimo.ini"), profileBytes, overProfileBound);
    make(m_dirs.data(), JokeFile::FileName(999), jokeBytes(), overJokeBound);
    const QString profile = m_dirs.profile();
    const QString jokeFile = m_dirs.dataFile(JokeFile::FileName(999));
    const Node profileBefore = Node::at(profile);
    const Node jokeBefore = Node::at(jokeFile);
    const Node targetBefore = Node::at(m_elsewhere.path() + QStringLiteral("/pimo.ini"));
    {
        const AsOrdinaryUser user(needsOrdinaryUser(), directories());
        if (needsOrdinaryUser() && !user.ordinary())
            GTEST_SKIP() << "no ordinary user to be";
        EXPECT_EQ(win::WritePrivateProfileString(QStringLiteral("Parameter"), QStringLiteral("Sound"),
                                                 QStringLiteral("0"), QStringLiteral("pimo.ini")),
                  row.profileWrite)
            << "settings";
        EXPECT_EQ(JokeFile::Write(JokeFile::FileName(999), {QStringLiteral("Neu")}), row.jokeWrite) << "joke";
    }

    if (row.profileWrite) {
        const QByteArray after = m_dirs.readProfile();
        EXPECT_TRUE(after.contains("Sound=0\r\n")) << after.toStdString();
        if (row.read) {
            EXPECT_TRUE(after.contains("Lob1=Super\r\n")) << "a write keeps the other keys";
        }
    } else {
        EXPECT_TRUE(Node::at(profile) == profileBefore) << "pimo.ini changed";
        EXPECT_TRUE(Node::at(m_elsewhere.path() + QStringLiteral("/pimo.ini")) == targetBefore)
            << "what pimo.ini links to changed";
    }
    if (!row.jokeWrite) {
        EXPECT_TRUE(Node::at(jokeFile) == jokeBefore) << "the joke file changed";
    }
    if (row.kind == Kind::LinkToRegular) {
        EXPECT_FALSE(QFile::symLinkTarget(profile).isEmpty()) << "the link stays a link";
    }
    // No temporary file is left behind beside what could not be replaced.
    EXPECT_EQ(QDir(m_dirs.windows()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("pimo.ini")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileKindsTest, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return info.param.name; });

} // namespace
