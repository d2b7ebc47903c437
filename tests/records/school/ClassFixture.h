// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgserver/SchoolTestServer.h"

#include <gtest/gtest.h>

#include <memory>

// Two classes, three children (one practising without a name), two computers.
inline const char *const TwoClasses = R"(
INSERT INTO pimo.children (id, name, class) VALUES
  ('00000000-0000-4000-8000-00000000000a', 'Anna', '2a'),
  ('00000000-0000-4000-8000-00000000000b', 'Ben', '2b');
INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "limit", started_at,
                         ended_at, count, right_count, rewarded, reward) VALUES
  ('10000000-0000-4000-8000-000000000001', '00000000-0000-4000-8000-00000000000a', 'Anna', '2a', 'pc1', 5030,
   'plus-10', 'Plus', 10, '2026-12-22T08:00:00Z', '2026-12-22T08:05:00Z', 4, 3, false, ''),
  ('10000000-0000-4000-8000-000000000002', '00000000-0000-4000-8000-00000000000b', 'Ben', '2b', 'pc2', 5010,
   'minus-10', 'Minus', 10, '2026-12-22T08:00:00Z', '2026-12-22T08:05:00Z', 2, 2, true, 'pokal.bmp'),
  ('10000000-0000-4000-8000-000000000003', NULL, '', '2a', 'pc1', 5030,
   'plus-10', 'Plus', 10, '2026-12-22T09:00:00Z', '2026-12-22T09:05:00Z', 1, 0, false, '');
INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds)
SELECT ('20000000-0000-4000-8000-' || lpad(n::text, 12, '0'))::uuid, s::uuid, n, '2026-12-22T08:00:00Z', t,
       a::jsonb, l, o, 0, 1
FROM (VALUES (1, '10000000-0000-4000-8000-000000000001', '7 + 8 = ', '["13", "15"]', '15', 'after_retry'),
             (2, '10000000-0000-4000-8000-000000000001', '1 + 2 = ', '["3"]', '3', 'first_try'),
             (3, '10000000-0000-4000-8000-000000000001', '3 + 3 = ', '["6"]', '6', 'first_try'),
             (4, '10000000-0000-4000-8000-000000000001', '4 + 1 = ', '["5"]', '5', 'first_try'),
             (5, '10000000-0000-4000-8000-000000000002', '9 - 3 = ', '["6"]', '6', 'first_try'),
             (6, '10000000-0000-4000-8000-000000000002', '8 - 5 = ', '["3"]', '3', 'first_try'),
             (7, '10000000-0000-4000-8000-000000000003', '7 + 8 = ', '["1"]', '15', 'solution_shown'))
     AS rows (n, s, t, a, l, o);
INSERT INTO pimo.computers (name, class, owner, uploaded_by, last_upload, rows_uploaded, marked_rows,
                            refused_rows, last_refusal) VALUES
  ('pc1', '2a', 'raum1', 'raum1', now(), 5, 0, 0, ''),
  ('pc2', '2b', 'raum2', 'raum2', now(), 3, 2, 1, 'Die Reihe hat mehr als 100 Aufgaben.');
)";

// A server of the test suite's own with the two classes, the teachers' and the pupils' login, and a login
// the server has but whose password the password file does not know ("niemand").
class ClassFixture : public ::testing::Test
{
protected:
    // Runs once before the first test of a suite, since starting a server for each test would be
    // slow. The tests of a suite thus share its rows, and one that changes them affects those that
    // run after it.
    static void SetUpTestSuite()
    {
        server = std::make_unique<SchoolTestServer>();
        // The rows are loaded while the server starts, so a failure in them ends the setup here.
        ASSERT_TRUE(server->StartWithLogins(QString::fromUtf8(TwoClasses)));
        // Created after the start, so the logins set up by the server class do not include it. The
        // empty string means that the statement went through.
        ASSERT_EQ(server->SuperuserSql(QStringLiteral("CREATE ROLE niemand LOGIN PASSWORD 'geheim'")),
                  QString());
    }
    // Stops the server at the end of the suite and not at the end of the program, and leaves the
    // pointer free for the next suite.
    static void TearDownTestSuite() { server.reset(); }

    // Shared by all suites derived from this class, which works because they run one after
    // another. Being inline, it needs no definition in a source file, so several tests can include
    // this header.
    static inline std::unique_ptr<SchoolTestServer> server;
};
