-- SPDX-License-Identifier: GPL-3.0-or-later
-- The school's shared record: children, series and exercises as the computers upload them, and when each
-- computer last uploaded. Rows keep the ids their computer made, so a repeated upload adds nothing.

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'pimo_schueler') THEN
        CREATE ROLE pimo_schueler NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'pimo_lehrer') THEN
        CREATE ROLE pimo_lehrer NOLOGIN;
    END IF;
END
$$;

CREATE TABLE pimo.children (
    id uuid PRIMARY KEY,
    name text NOT NULL CHECK (length(name) BETWEEN 1 AND 200),
    class text NOT NULL DEFAULT '',
    uploaded_by name NOT NULL DEFAULT session_user,
    uploaded_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE pimo.series (
    id uuid PRIMARY KEY,
    child_id uuid REFERENCES pimo.children (id) DEFERRABLE INITIALLY DEFERRED,
    child_name text NOT NULL DEFAULT '',
    class text NOT NULL DEFAULT '',
    computer text NOT NULL,
    command integer NOT NULL,
    kind text NOT NULL,
    title text NOT NULL,
    "limit" integer NOT NULL,
    started_at timestamptz NOT NULL,
    ended_at timestamptz,
    count integer NOT NULL,
    right_count integer NOT NULL,
    rewarded boolean NOT NULL,
    reward text NOT NULL DEFAULT '',
    uploaded_by name NOT NULL DEFAULT session_user,
    uploaded_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX series_child ON pimo.series (child_id, kind);
CREATE INDEX series_class ON pimo.series (class);

CREATE TABLE pimo.exercise (
    id uuid PRIMARY KEY,
    series_id uuid NOT NULL REFERENCES pimo.series (id) DEFERRABLE INITIALLY DEFERRED,
    seq integer NOT NULL,
    posed_at timestamptz NOT NULL,
    text text NOT NULL,
    answers jsonb NOT NULL DEFAULT '[]',
    solution text NOT NULL,
    outcome text NOT NULL CHECK (outcome IN ('first_try', 'after_retry', 'solution_shown', 'cancelled')),
    retries integer NOT NULL DEFAULT 0,
    seconds double precision NOT NULL DEFAULT 0,
    uploaded_by name NOT NULL DEFAULT session_user,
    uploaded_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX exercise_series ON pimo.exercise (series_id);

CREATE TABLE pimo.computers (
    name text PRIMARY KEY,
    class text NOT NULL DEFAULT '',
    uploaded_by name NOT NULL,
    last_upload timestamptz NOT NULL,
    rows_uploaded bigint NOT NULL DEFAULT 0
);

-- A computer marks its upload through this function only, so pupils need no right to change the table.
CREATE FUNCTION pimo.mark_upload(computer text, class text, row_count bigint) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    INSERT INTO pimo.computers AS c (name, class, uploaded_by, last_upload, rows_uploaded)
    VALUES (computer, class, session_user, now(), row_count)
    ON CONFLICT (name) DO UPDATE
        SET class = EXCLUDED.class, uploaded_by = EXCLUDED.uploaded_by, last_upload = EXCLUDED.last_upload,
            rows_uploaded = c.rows_uploaded + EXCLUDED.rows_uploaded;
$f$;
REVOKE ALL ON FUNCTION pimo.mark_upload(text, text, bigint) FROM PUBLIC;

-- Pupils: insert results under their own login, read the children list, nothing else.
-- Teachers: read everything.
REVOKE ALL ON SCHEMA pimo FROM PUBLIC;
GRANT USAGE ON SCHEMA pimo TO pimo_schueler, pimo_lehrer;
GRANT SELECT ON pimo.schema_version TO pimo_schueler, pimo_lehrer;
GRANT SELECT (id, name, class) ON pimo.children TO pimo_schueler;
GRANT INSERT (id, name, class) ON pimo.children TO pimo_schueler;
GRANT INSERT (id, child_id, child_name, class, computer, command, kind, title, "limit", started_at, ended_at,
              count, right_count, rewarded, reward) ON pimo.series TO pimo_schueler;
GRANT INSERT (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds)
    ON pimo.exercise TO pimo_schueler;
GRANT EXECUTE ON FUNCTION pimo.mark_upload(text, text, bigint) TO pimo_schueler;
GRANT SELECT ON pimo.children, pimo.series, pimo.exercise, pimo.computers TO pimo_lehrer;

-- Row-level security holds even if a wider grant is added by hand later: a pupils' login sees no
-- results at all, and what it inserts carries its own login.
ALTER TABLE pimo.children ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.series ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.exercise ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.computers ENABLE ROW LEVEL SECURITY;
CREATE POLICY pupils_read ON pimo.children FOR SELECT TO pimo_schueler USING (true);
CREATE POLICY pupils_insert ON pimo.children FOR INSERT TO pimo_schueler WITH CHECK (uploaded_by = session_user);
CREATE POLICY pupils_insert ON pimo.series FOR INSERT TO pimo_schueler WITH CHECK (uploaded_by = session_user);
CREATE POLICY pupils_insert ON pimo.exercise FOR INSERT TO pimo_schueler WITH CHECK (uploaded_by = session_user);
CREATE POLICY teachers_read ON pimo.children FOR SELECT TO pimo_lehrer USING (true);
CREATE POLICY teachers_read ON pimo.series FOR SELECT TO pimo_lehrer USING (true);
CREATE POLICY teachers_read ON pimo.exercise FOR SELECT TO pimo_lehrer USING (true);
CREATE POLICY teachers_read ON pimo.computers FOR SELECT TO pimo_lehrer USING (true);
