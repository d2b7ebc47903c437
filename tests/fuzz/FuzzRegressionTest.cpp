// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the seed corpus of every reader and every input that once broke one, so a reader that
// breaks again is caught by the ordinary tests in seconds.
#include "fuzz/readers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Reader
{
    const char *Name; // of the fuzzer and of its directories under corpus/ and regressions/
    QString (*Read)(QByteArrayView);
};

void PrintTo(const Reader &reader, std::ostream *out)
{
    *out << reader.Name;
}

const Reader readers[] = {
    {"profile", fuzz::ReadProfile},
    {"resource_script", fuzz::ReadResourceScript},
    {"dib", fuzz::ReadDib},
    {"joke_file", fuzz::ReadJokeFile},
};

class FuzzRegressionTest : public ::testing::TestWithParam<Reader>
{
};

TEST_P(FuzzRegressionTest, SavedInputsReadWithoutFault)
{
    int replayed = 0;
    for (const char *kind : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(PIMO_FUZZ_DIR "/%1/%2")
                           .arg(QLatin1StringView(kind), QLatin1StringView(GetParam().Name)));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            SCOPED_TRACE(dir.filePath(name).toStdString());
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(GetParam().Read(file.readAll()).toStdString(), "");
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seeds for " << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegressionTest, ::testing::ValuesIn(readers),
                         [](const ::testing::TestParamInfo<Reader> &info) { return info.param.Name; });

} // namespace
