// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDib.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const QString kCorpus = QStringLiteral(PIMO_TESTDATA_DIR "/bmpsuite");

// "WxH:sha256" over RGBA8888 rows, top to bottom, without padding: the form of expected.tsv.
QString pictureHash(const QImage &picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgba.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4));
    return QStringLiteral("%1x%2:%3")
        .arg(rgba.width())
        .arg(rgba.height())
        .arg(QString::fromLatin1(hash.result().toHex()));
}

struct CorpusFile
{
    QString File;         // relative to the corpus, e.g. "g/pal8.bmp"
    bool Good = false;    // must decode to one of the references
    QStringList Expected; // "WxH:sha256" of the reference pictures
    QString BlackFilled;  // the reference with undefined pixels black, where the file has undefined pixels
};

std::vector<CorpusFile> readCorpusTable()
{
    std::vector<CorpusFile> rows;
    QFile tsv(kCorpus + QStringLiteral("/expected.tsv"));
    if (!tsv.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&tsv);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        CorpusFile row;
        row.File = fields.value(0);
        row.Good = fields.value(1) == QLatin1String("good");
        // The last column lists "name.png=WxH:sha256" alternatives, or "-".
        for (const QString &reference : fields.value(8).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!reference.contains(QLatin1Char('=')))
                continue;
            row.Expected.append(reference.section(QLatin1Char('='), 1));
            if (reference.section(QLatin1Char('='), 0, 0).endsWith(QLatin1String("-b.png")))
                row.BlackFilled = row.Expected.last();
        }
        rows.push_back(row);
    }
    return rows;
}

void PrintTo(const CorpusFile &row, std::ostream *os)
{
    *os << row.File.toStdString();
}

class CorpusTest : public testing::TestWithParam<CorpusFile>
{
};

TEST_P(CorpusTest, GoodFilesMatchTheirReferenceOthersAreRefusedOrStable)
{
    const CorpusFile &row = GetParam();
    const QString path = kCorpus + QLatin1Char('/') + row.File;
    QString error;
    const auto first = win::TDib::FromFile(path, &error);
    if (row.Good) {
        ASSERT_NE(first, nullptr) << error.toStdString();
        EXPECT_TRUE(row.Expected.contains(pictureHash(first->Image())))
            << pictureHash(first->Image()).toStdString() << " not in "
            << row.Expected.join(' ').toStdString();
    }
    if (!first) {
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_TRUE(first->Image().format() == QImage::Format_RGB32 ||
                first->Image().format() == QImage::Format_ARGB32);
    EXPECT_EQ(first->Colors().size(), first->NumColors());
    if (!row.BlackFilled.isEmpty()) {
        EXPECT_EQ(pictureHash(first->Image()), row.BlackFilled)
            << "pixels the file leaves undefined must be black";
    }
    // Undefined pixels would differ between two loads.
    const auto second = win::TDib::FromFile(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pictureHash(first->Image()), pictureHash(second->Image()));
}

INSTANTIATE_TEST_SUITE_P(Bmpsuite, CorpusTest, testing::ValuesIn(readCorpusTable()),
                         [](const testing::TestParamInfo<CorpusFile> &info) {
                             QString name = info.param.File.chopped(4);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

// A clone on its own has no corpus: the shared test data lies beside the source tree, not in it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusTest);

// Without this the corpus test would pass silently when the corpus is not where it should be: only a
// missing test data folder as a whole skips it.
TEST(CorpusTable, ListsTheGoodFiles)
{
    if (!QFileInfo(QStringLiteral(PIMO_TESTDATA_DIR)).isDir())
        GTEST_SKIP() << "no shared test data beside the source tree (" PIMO_TESTDATA_DIR ")";
    const auto rows = readCorpusTable();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const CorpusFile &row) { return row.Good; }), 27);
}

// Handmade files: a file header, a 40-byte info header, a colour table and the pixel rows.
struct Bmp
{
    qint32 Width = 2;
    qint32 Height = 2;
    quint16 BitCount = 8;
    quint32 ColorsUsed = 0;
    QVector<QRgb> Colors;
    QByteArray Pixels;           // all rows, bottom row first, padded
    qint64 PixelOffsetShift = 0; // added to the true pixel offset
    qint64 Cut = 0;              // bytes cut from the end

    QByteArray Bytes() const
    {
        QByteArray out;
        auto put16 = [&](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
        auto put32 = [&](quint32 v) {
            put16(quint16(v & 0xffff));
            put16(quint16(v >> 16));
        };
        const quint32 offset = quint32(14 + 40 + 4 * Colors.size() + PixelOffsetShift);
        out.append("BM");
        put32(quint32(offset + Pixels.size()));
        put32(0);
        put32(offset);
        put32(40);
        put32(quint32(Width));
        put32(quint32(Height));
        put16(1);
        put16(BitCount);
        put32(0); // BI_RGB
        put32(quint32(Pixels.size()));
        put32(2835);
        put32(2835);
        put32(ColorsUsed);
        put32(0);
        for (const QRgb color : Colors)
            put32(color & 0xffffff);
        out.append(Pixels);
        out.chop(Cut);
        return out;
    }
};

struct BadHeaderCase
{
    const char *Name;
    Bmp File;
    const char *Reason; // part of the error text
};

void PrintTo(const BadHeaderCase &c, std::ostream *os)
{
    *os << c.Name;
}

class BadHeaderTest : public testing::TestWithParam<BadHeaderCase>
{
};

// The reason shows which check refused the file: the header checks come before any allocation.
TEST_P(BadHeaderTest, IsRefusedWithItsReason)
{
    QString error;
    EXPECT_EQ(win::TDib::FromData(GetParam().File.Bytes(), &error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().Reason))) << error.toStdString();
}

// A 2 x 2 picture at 8 bits with a grey colour table of the given size.
Bmp greyBmp(int entries)
{
    Bmp bmp;
    for (int i = 0; i < entries; ++i)
        bmp.Colors.append(qRgb(i, i, i));
    bmp.ColorsUsed = quint32(entries);
    bmp.Pixels = QByteArray::fromHex("0001000002030000");
    return bmp;
}

template <typename Change> Bmp with(Bmp bmp, Change change)
{
    change(bmp);
    return bmp;
}

INSTANTIATE_TEST_SUITE_P(
    Handmade, BadHeaderTest,
    testing::Values(
        BadHeaderCase{"GiganticSize",
                      with(greyBmp(0),
                           [](Bmp &b) {
                               b.Width = b.Height = 100000;
                               b.BitCount = 24;
                           }),
                      "implausible size"},
        BadHeaderCase{"PixelOffsetPastTheEnd", with(greyBmp(256), [](Bmp &b) { b.PixelOffsetShift = 4096; }),
                      "outside the file"},
        BadHeaderCase{"PixelOffsetInsideTheColourTable",
                      with(greyBmp(256), [](Bmp &b) { b.PixelOffsetShift = -8; }), "inside the colour table"},
        // The file ends in the middle of the 256-entry table.
        BadHeaderCase{"TruncatedColourTable", with(greyBmp(256), [](Bmp &b) { b.Cut = 8 + 512; }),
                      "colour table truncated"},
        BadHeaderCase{"MoreColoursThanFourBitsAllow",
                      with(greyBmp(16),
                           [](Bmp &b) {
                               b.BitCount = 4;
                               b.ColorsUsed = 17;
                           }),
                      "too large"},
        BadHeaderCase{"RowsCutShort", with(greyBmp(4), [](Bmp &b) { b.Cut = 1; }), "pixel data truncated"},
        BadHeaderCase{"FileShorterThanItsHeader", with(greyBmp(0), [](Bmp &b) { b.Cut = 8 + 40; }), "short"}),
    [](const testing::TestParamInfo<BadHeaderCase> &info) { return std::string(info.param.Name); });

struct ColorCountCase
{
    const char *Name;
    quint16 BitCount;
    quint32 ColorsUsed;
    int TableEntries;
    int Expected;
};

void PrintTo(const ColorCountCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ColorCountTest : public testing::TestWithParam<ColorCountCase>
{
};

TEST_P(ColorCountTest, NumColorsIsTheTableSize)
{
    const ColorCountCase &c = GetParam();
    Bmp bmp = greyBmp(c.TableEntries);
    bmp.Pixels = QByteArray(2 * 8, '\0'); // two rows of the widest kind, 24 bits
    bmp.BitCount = c.BitCount;
    bmp.ColorsUsed = c.ColorsUsed;
    QString error;
    const auto dib = win::TDib::FromData(bmp.Bytes(), &error);
    ASSERT_NE(dib, nullptr) << error.toStdString();
    EXPECT_EQ(dib->NumColors(), c.Expected);
    EXPECT_EQ(dib->Colors().size(), c.Expected);
    for (int i = 0; i < dib->NumColors(); ++i)
        EXPECT_EQ(dib->Colors()[i], qRgb(i, i, i)) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Handmade, ColorCountTest,
                         testing::Values(ColorCountCase{"OneBitFullTable", 1, 0, 2, 2},
                                         ColorCountCase{"FourBitFullTable", 4, 0, 16, 16},
                                         ColorCountCase{"FourBitDeclaredSix", 4, 6, 6, 6},
                                         ColorCountCase{"EightBitFullTable", 8, 0, 256, 256},
                                         ColorCountCase{"EightBitDeclaredTwenty", 8, 20, 20, 20},
                                         ColorCountCase{"TrueColourWithoutTable", 24, 0, 0, 0},
                                         ColorCountCase{"TrueColourWithTable", 24, 3, 3, 3}),
                         [](const testing::TestParamInfo<ColorCountCase> &info) {
                             return std::string(info.param.Name);
                         });

// Painting a two-colour picture takes its text and background colours from entries 0 and 1, so the
// table must keep the file's order even when entry 0 is the brighter colour.
TEST(TDibColors, TwoColourTableKeepsFileOrder)
{
    Bmp bmp;
    bmp.Width = 2;
    bmp.Height = 1;
    bmp.BitCount = 1;
    bmp.Colors = {qRgb(255, 255, 255), qRgb(200, 0, 0)};
    bmp.Pixels = QByteArray::fromHex("40000000"); // pixel 0 is index 0, pixel 1 is index 1
    QString error;
    const auto dib = win::TDib::FromData(bmp.Bytes(), &error);
    ASSERT_NE(dib, nullptr) << error.toStdString();
    EXPECT_EQ(dib->Colors(), QVector<QRgb>({qRgb(255, 255, 255), qRgb(200, 0, 0)}));
    EXPECT_EQ(dib->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(dib->Image().pixel(1, 0), qRgb(200, 0, 0));
}

// A device would be read forever if its size were believed.
TEST(TDibFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    for (const QString &path :
         {dir.filePath(QStringLiteral("missing.bmp")), dir.path(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_EQ(win::TDib::FromFile(path, &error), nullptr);
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
