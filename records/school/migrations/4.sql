-- SPDX-License-Identifier: GPL-3.0-or-later
-- What a pupils' login may add. A computer's name belongs to the login that first uploaded under it (or
-- to the one the administrator assigns); rows go in only under a computer of one's own, exercises only
-- into series of one's own, a child only from a computer of its class; values only as a child's practice
-- can make them, and only so many rows at a time. Rows already stored that break these rules stay, but
-- are marked and left out of the totals.

-- The figures the rules hold to. The administrator may change the two rates here.
CREATE TABLE pimo.limits (
    single boolean PRIMARY KEY DEFAULT true CHECK (single),
    rows_per_statement integer NOT NULL,
    rows_per_minute integer NOT NULL -- per login
);
INSERT INTO pimo.limits (rows_per_statement, rows_per_minute) VALUES (500, 10000);

-- Rows each connection of a login added in its current minute: a row per connection, so that the computers
-- of one login never wait for each other's counting.
CREATE TABLE pimo.login_rate (
    login name NOT NULL,
    backend integer NOT NULL,
    minute timestamptz NOT NULL,
    rows bigint NOT NULL,
    PRIMARY KEY (login, backend)
);

-- The computers: whose name it is, and what the teacher must know of its rows. A computer the
-- administrator assigns has no class until its first upload.
ALTER TABLE pimo.computers
    ADD COLUMN owner name NOT NULL DEFAULT session_user,
    ADD COLUMN marked_rows bigint NOT NULL DEFAULT 0,  -- stored before these rules, but breaking them
    ADD COLUMN refused_rows bigint NOT NULL DEFAULT 0, -- the computer could not upload them
    ADD COLUMN last_refusal text NOT NULL DEFAULT '',
    ALTER COLUMN class DROP NOT NULL,
    ALTER COLUMN last_upload DROP NOT NULL;
-- Computers known only from their rows; each owned by the login of its earliest series.
INSERT INTO pimo.computers (name, class, uploaded_by, last_upload)
SELECT DISTINCT ON (computer) computer, class, uploaded_by, uploaded_at FROM pimo.series
ORDER BY computer, uploaded_at DESC
ON CONFLICT DO NOTHING;
UPDATE pimo.computers c SET owner = coalesce(first.uploaded_by, c.uploaded_by)
FROM pimo.computers c2
LEFT JOIN (SELECT DISTINCT ON (computer) computer, uploaded_by FROM pimo.series
           ORDER BY computer, uploaded_at, id) first ON first.computer = c2.name
WHERE c2.name = c.name;

-- The computer that added a child; a child's id is for the computers of its class and this one.
ALTER TABLE pimo.children ADD COLUMN computer text NOT NULL DEFAULT '';
-- Whether a row counts in the teacher's figures: false only for rows stored before these rules that break
-- them.
ALTER TABLE pimo.series ADD COLUMN counted boolean NOT NULL DEFAULT true;
ALTER TABLE pimo.exercise ADD COLUMN counted boolean NOT NULL DEFAULT true;

-- A JSON array of at most 10 strings of at most 20 characters: the answers a child typed.
CREATE FUNCTION pimo.short_answers(answers jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $f$
    SELECT CASE WHEN jsonb_typeof(answers) = 'array' THEN
        jsonb_array_length(answers) <= 10 AND NOT EXISTS (
            SELECT FROM jsonb_array_elements(answers) a
            WHERE jsonb_typeof(a) <> 'string' OR length(a #>> '{}') > 20)
    ELSE false END
$f$;

-- Rows stored before: those that break a rule are marked, not removed (before the constraints below,
-- which would refuse the change of such a row).
UPDATE pimo.series s SET counted = false
FROM pimo.computers c
WHERE c.name = s.computer AND (s.uploaded_by <> c.owner OR s.class IS DISTINCT FROM c.class
    OR NOT (s.count BETWEEN 0 AND 100 AND s.right_count BETWEEN 0 AND s.count)
    OR greatest(s.started_at, s.ended_at) > s.uploaded_at + interval '1 day'
    OR length(s.child_name) > 200 OR length(s.kind) > 200 OR length(s.title) > 200 OR length(s.reward) > 200);
UPDATE pimo.series s SET counted = false
FROM pimo.children ch WHERE ch.id = s.child_id AND ch.class <> s.class;
-- More exercises of its own login than it counts (those of another login are marked one by one below).
UPDATE pimo.series s SET counted = false
FROM (SELECT e.series_id, count(*) AS n FROM pimo.exercise e JOIN pimo.series own ON own.id = e.series_id
      WHERE e.uploaded_by = own.uploaded_by GROUP BY e.series_id) e
WHERE e.series_id = s.id AND e.n > s.count;
UPDATE pimo.exercise e SET counted = false
FROM pimo.series s
WHERE s.id = e.series_id AND (NOT s.counted OR e.uploaded_by <> s.uploaded_by OR NOT (e.seq BETWEEN 1 AND 100)
    OR length(e.text) > 200 OR length(e.solution) > 200 OR NOT pimo.short_answers(e.answers)
    OR NOT (e.retries BETWEEN 0 AND 100 AND e.seconds BETWEEN 0 AND 604800)
    OR e.posed_at > e.uploaded_at + interval '1 day');

-- Checked for every new row; NOT VALID leaves the rows stored before alone (marked above).
ALTER TABLE pimo.children
    ADD CONSTRAINT children_texts CHECK (length(class) <= 200 AND length(computer) <= 200) NOT VALID;
ALTER TABLE pimo.series
    ADD CONSTRAINT series_count CHECK (count BETWEEN 0 AND 100) NOT VALID,
    ADD CONSTRAINT series_right CHECK (right_count BETWEEN 0 AND count) NOT VALID,
    ADD CONSTRAINT series_texts CHECK (length(child_name) <= 200 AND length(class) <= 200
        AND length(computer) BETWEEN 1 AND 200 AND length(kind) <= 200 AND length(title) <= 200
        AND length(reward) <= 200) NOT VALID;
ALTER TABLE pimo.exercise
    ADD CONSTRAINT exercise_seq CHECK (seq BETWEEN 1 AND 100) NOT VALID,
    ADD CONSTRAINT exercise_texts CHECK (length(text) <= 200 AND length(solution) <= 200) NOT VALID,
    ADD CONSTRAINT exercise_answers CHECK (pimo.short_answers(answers)) NOT VALID,
    ADD CONSTRAINT exercise_figures CHECK (retries BETWEEN 0 AND 100 AND seconds BETWEEN 0 AND 604800) NOT VALID;

-- The administrator and superusers fill and mend by hand; every other login is held to the rules.
CREATE FUNCTION pimo.held_to_rules() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT NOT r.rolsuper AND r.oid <> (SELECT nspowner FROM pg_namespace WHERE nspname = 'pimo')
    FROM pg_roles r WHERE r.rolname = session_user
$f$;

-- Refusals carry their own codes, so that a computer tells a bad row (PM001, PM003, PM004: set it aside)
-- from a setting to mend (PM002) and a pause to keep (PM005, PM006).
CREATE FUNCTION pimo.count_rows(added bigint) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    bound pimo.limits;
    total bigint;
BEGIN
    SELECT * INTO bound FROM pimo.limits;
    IF added > bound.rows_per_statement THEN
        RAISE EXCEPTION USING ERRCODE = 'PM006',
            MESSAGE = format('Mehr als %s Zeilen in einer Anweisung.', bound.rows_per_statement);
    END IF;
    INSERT INTO pimo.login_rate AS r (login, backend, minute, rows)
    VALUES (session_user, pg_backend_pid(), date_trunc('minute', now()), added)
    ON CONFLICT (login, backend) DO UPDATE
        SET rows = CASE WHEN r.minute = EXCLUDED.minute THEN r.rows + EXCLUDED.rows ELSE EXCLUDED.rows END,
            minute = EXCLUDED.minute;
    -- The other connections' rows as they have committed them: a batch under way elsewhere counts once done.
    SELECT sum(r.rows) INTO total FROM pimo.login_rate r
    WHERE r.login = session_user AND r.minute = date_trunc('minute', now());
    IF total > bound.rows_per_minute THEN
        RAISE EXCEPTION USING ERRCODE = 'PM005',
            MESSAGE = format('Mehr als %s Zeilen in einer Minute von der Anmeldung %s.', bound.rows_per_minute,
                             session_user);
    END IF;
END
$f$;

-- Claims the computer's name for this login at its first upload, and notes the upload. The class is the
-- one of its first upload (or of the first after the administrator assigned it).
CREATE FUNCTION pimo.mark_upload(computer text, class text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    known pimo.computers;
BEGIN
    IF length(computer) NOT BETWEEN 1 AND 200 OR length(class) > 200 THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002', MESSAGE = 'Rechnername oder Klasse sind zu lang oder leer.';
    END IF;
    INSERT INTO pimo.computers (name, class, owner, uploaded_by, last_upload)
    VALUES (computer, class, session_user, session_user, now()) ON CONFLICT DO NOTHING;
    SELECT * INTO known FROM pimo.computers c WHERE c.name = computer FOR UPDATE;
    IF known.owner <> session_user THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002',
            MESSAGE = format('Der Rechnername „%s“ gehört der Anmeldung %s.', computer, known.owner);
    END IF;
    IF known.class IS NOT NULL AND known.class <> class THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002',
            MESSAGE = format('Der Rechner „%s“ gehört zur Klasse „%s“, nicht „%s“.', computer, known.class, class);
    END IF;
    UPDATE pimo.computers c SET class = mark_upload.class, uploaded_by = session_user, last_upload = now()
    WHERE c.name = computer;
    -- Counts of connections long gone; a row another connection holds is left for later.
    DELETE FROM pimo.login_rate WHERE ctid = ANY (ARRAY(
        SELECT r.ctid FROM pimo.login_rate r
        WHERE r.login = session_user AND r.minute < date_trunc('minute', now()) - interval '1 hour'
        FOR UPDATE SKIP LOCKED));
END
$f$;
DROP FUNCTION pimo.mark_upload(text, text, bigint);

-- Rows a computer could not upload, for the teacher's view.
CREATE FUNCTION pimo.note_refused(computer text, row_count bigint, reason text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF row_count NOT BETWEEN 1 AND 100000 OR length(reason) > 200 THEN
        RAISE EXCEPTION USING ERRCODE = 'PM001', MESSAGE = 'Unplausible Meldung abgelehnter Zeilen.';
    END IF;
    PERFORM pimo.count_rows(1);
    UPDATE pimo.computers c SET refused_rows = c.refused_rows + row_count, last_refusal = reason
    WHERE c.name = computer AND c.owner = session_user;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002',
            MESSAGE = format('Der Rechnername „%s“ gehört nicht dieser Anmeldung.', computer);
    END IF;
END
$f$;

-- The administrator's: gives a computer's name to a pupils' login; its class follows at the next upload.
CREATE FUNCTION pimo.assign_computer(computer text, login name) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = login AND rolcanlogin)
       OR NOT pg_has_role(login, 'pimo_schueler', 'MEMBER') THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002',
            MESSAGE = format('Es gibt keine Schüleranmeldung %s (eine Anmeldung in der Rolle pimo_schueler).', login);
    END IF;
    IF length(computer) NOT BETWEEN 1 AND 200 THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002', MESSAGE = 'Der Rechnername ist zu lang oder leer.';
    END IF;
    INSERT INTO pimo.computers AS c (name, class, owner, uploaded_by, last_upload)
    VALUES (computer, NULL, login, login, NULL)
    ON CONFLICT (name) DO UPDATE SET owner = EXCLUDED.owner, class = NULL;
END
$f$;
REVOKE ALL ON FUNCTION pimo.assign_computer(text, name) FROM PUBLIC;

CREATE FUNCTION pimo.check_children() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT pimo.held_to_rules() THEN
        RETURN NULL;
    END IF;
    PERFORM pimo.count_rows((SELECT count(*) FROM added));
    IF EXISTS (SELECT FROM added a LEFT JOIN pimo.computers c ON c.name = a.computer
               WHERE c.owner IS DISTINCT FROM session_user OR c.class IS DISTINCT FROM a.class) THEN
        RAISE EXCEPTION USING ERRCODE = 'PM003',
            MESSAGE = 'Ein Kind kommt nur von einem eigenen Rechner und in dessen Klasse hinzu.';
    END IF;
    RETURN NULL;
END
$f$;

CREATE FUNCTION pimo.check_series() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    bad record;
BEGIN
    IF NOT pimo.held_to_rules() THEN
        RETURN NULL;
    END IF;
    PERFORM pimo.count_rows((SELECT count(*) FROM added));
    SELECT a.computer, a.class, c.owner, c.class AS known_class INTO bad
    FROM added a LEFT JOIN pimo.computers c ON c.name = a.computer
    WHERE c.owner IS DISTINCT FROM session_user OR c.class IS DISTINCT FROM a.class LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'PM002', MESSAGE = CASE
            WHEN bad.owner IS NULL THEN format('Der Rechner „%s“ ist unbekannt (erst pimo.mark_upload).', bad.computer)
            WHEN bad.owner <> session_user THEN format('Der Rechnername „%s“ gehört der Anmeldung %s.', bad.computer, bad.owner)
            ELSE format('Der Rechner „%s“ gehört zur Klasse „%s“, nicht „%s“.', bad.computer, bad.known_class, bad.class) END;
    END IF;
    IF EXISTS (SELECT FROM added a LEFT JOIN pimo.children ch ON ch.id = a.child_id
               WHERE a.child_id IS NOT NULL AND (ch.id IS NULL OR (ch.computer <> a.computer AND ch.class <> a.class))) THEN
        RAISE EXCEPTION USING ERRCODE = 'PM003', MESSAGE = 'Das Kind der Reihe gehört zu einer anderen Klasse.';
    END IF;
    IF EXISTS (SELECT FROM added WHERE started_at > now() + interval '1 day' OR ended_at > now() + interval '1 day') THEN
        RAISE EXCEPTION USING ERRCODE = 'PM001', MESSAGE = 'Ein Zeitpunkt der Reihe liegt mehr als einen Tag in der Zukunft.';
    END IF;
    UPDATE pimo.computers c SET rows_uploaded = c.rows_uploaded + n.rows
    FROM (SELECT computer, count(*) AS rows FROM added GROUP BY computer) n WHERE c.name = n.computer;
    RETURN NULL;
END
$f$;

CREATE FUNCTION pimo.check_exercises() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF NOT pimo.held_to_rules() THEN
        RETURN NULL;
    END IF;
    PERFORM pimo.count_rows((SELECT count(*) FROM added));
    IF EXISTS (SELECT FROM added a LEFT JOIN pimo.series s ON s.id = a.series_id
               WHERE s.uploaded_by IS DISTINCT FROM session_user) THEN
        RAISE EXCEPTION USING ERRCODE = 'PM004', MESSAGE = 'Aufgaben kommen nur zu Reihen derselben Anmeldung.';
    END IF;
    IF EXISTS (SELECT FROM added WHERE posed_at > now() + interval '1 day') THEN
        RAISE EXCEPTION USING ERRCODE = 'PM001', MESSAGE = 'Eine Aufgabe liegt mehr als einen Tag in der Zukunft.';
    END IF;
    IF EXISTS (SELECT FROM pimo.series s
               WHERE s.id IN (SELECT series_id FROM added)
                 AND (SELECT count(*) FROM pimo.exercise e WHERE e.series_id = s.id) > s.count) THEN
        RAISE EXCEPTION USING ERRCODE = 'PM001', MESSAGE = 'Eine Reihe hat mehr Aufgaben, als sie zählt.';
    END IF;
    UPDATE pimo.computers c SET rows_uploaded = c.rows_uploaded + n.rows
    FROM (SELECT s.computer, count(*) AS rows FROM added a JOIN pimo.series s ON s.id = a.series_id
          GROUP BY s.computer) n
    WHERE c.name = n.computer;
    RETURN NULL;
END
$f$;
REVOKE ALL ON FUNCTION pimo.held_to_rules(), pimo.count_rows(bigint), pimo.check_children(),
    pimo.check_series(), pimo.check_exercises() FROM PUBLIC;

-- Named so that they run before the totals of the exercises are counted.
CREATE TRIGGER check_added AFTER INSERT ON pimo.children REFERENCING NEW TABLE AS added
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.check_children();
CREATE TRIGGER check_added AFTER INSERT ON pimo.series REFERENCING NEW TABLE AS added
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.check_series();
CREATE TRIGGER check_added AFTER INSERT ON pimo.exercise REFERENCING NEW TABLE AS added
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.check_exercises();

-- The totals count only what counts.
CREATE OR REPLACE FUNCTION pimo.count_exercises() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    sign integer := CASE WHEN TG_OP = 'DELETE' THEN -1 ELSE 1 END;
BEGIN
    INSERT INTO pimo.child_kind_totals AS t (class, child_id, child_name, kind, exercises, first_try)
    SELECT s.class, coalesce(s.child_id, '00000000-0000-0000-0000-000000000000'), max(s.child_name), s.kind,
           sign * count(*), sign * count(*) FILTER (WHERE c.outcome = 'first_try')
    FROM changed c JOIN pimo.series s ON s.id = c.series_id
    WHERE c.counted AND s.counted
    GROUP BY 1, 2, 4 ORDER BY 1, 2, 4
    ON CONFLICT (class, child_id, kind) DO UPDATE
        SET exercises = t.exercises + EXCLUDED.exercises, first_try = t.first_try + EXCLUDED.first_try;
    INSERT INTO pimo.exercise_totals AS t (class, text, posed, missed)
    SELECT s.class, c.text, sign * count(*), sign * count(*) FILTER (WHERE c.outcome <> 'first_try')
    FROM changed c JOIN pimo.series s ON s.id = c.series_id
    WHERE c.counted AND s.counted
    GROUP BY 1, 2 ORDER BY 1, 2
    ON CONFLICT (class, text) DO UPDATE SET posed = t.posed + EXCLUDED.posed, missed = t.missed + EXCLUDED.missed;
    IF sign < 0 THEN
        DELETE FROM pimo.child_kind_totals WHERE exercises <= 0;
        DELETE FROM pimo.exercise_totals WHERE posed <= 0;
    END IF;
    RETURN NULL;
END
$f$;

-- The facts too.
CREATE OR REPLACE FUNCTION pimo.refile_facts(children uuid[]) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT pg_advisory_xact_lock(1885957487, hashtext(c::text)) FROM unnest(children) c ORDER BY c;
    DELETE FROM pimo.child_facts WHERE child_id = ANY (children);
    INSERT INTO pimo.child_facts (child_id, operation, a, b, posed, first_try, last_at, last_first_try,
                                  last_seconds, previous_at, previous_first_try, previous_seconds)
    SELECT child_id, operation, a, b, count(*), count(*) FILTER (WHERE first_try),
           max(posed_at) FILTER (WHERE place = 1), bool_or(first_try) FILTER (WHERE place = 1),
           max(seconds) FILTER (WHERE place = 1), max(posed_at) FILTER (WHERE place = 2),
           bool_or(first_try) FILTER (WHERE place = 2), max(seconds) FILTER (WHERE place = 2)
    FROM (SELECT s.child_id, f.operation, f.a, f.b, e.posed_at, e.outcome = 'first_try' AS first_try, e.seconds,
                 row_number() OVER (PARTITION BY s.child_id, f.operation, f.a, f.b
                                    ORDER BY e.posed_at DESC, e.seq DESC) AS place
          FROM pimo.series s JOIN pimo.exercise e ON e.series_id = s.id
          CROSS JOIN LATERAL pimo.fact_of(e.text) f
          WHERE s.child_id = ANY (children) AND e.outcome <> 'cancelled' AND s.counted AND e.counted) posted
    GROUP BY child_id, operation, a, b;
$f$;

-- The totals and each computer's rows again, from what counts. Computers counted what they claimed to
-- have sent; from here on the server counts.
DO $$
BEGIN
    IF EXISTS (SELECT FROM pimo.series WHERE NOT counted) OR EXISTS (SELECT FROM pimo.exercise WHERE NOT counted) THEN
        DELETE FROM pimo.child_kind_totals;
        DELETE FROM pimo.exercise_totals;
        INSERT INTO pimo.child_kind_totals (class, child_id, child_name, kind, exercises, first_try)
        SELECT s.class, coalesce(s.child_id, '00000000-0000-0000-0000-000000000000'), max(s.child_name), s.kind,
               count(*), count(*) FILTER (WHERE e.outcome = 'first_try')
        FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id WHERE e.counted AND s.counted
        GROUP BY 1, 2, 4;
        INSERT INTO pimo.exercise_totals (class, text, posed, missed)
        SELECT s.class, e.text, count(*), count(*) FILTER (WHERE e.outcome <> 'first_try')
        FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id WHERE e.counted AND s.counted
        GROUP BY 1, 2;
        PERFORM pimo.refile_facts(array(SELECT DISTINCT child_id FROM pimo.series WHERE child_id IS NOT NULL));
    END IF;
END
$$;
UPDATE pimo.computers c SET rows_uploaded = coalesce(n.counted, 0), marked_rows = coalesce(n.marked, 0)
FROM pimo.computers c2
LEFT JOIN (SELECT computer, sum(counted) AS counted, sum(marked) AS marked FROM (
               SELECT computer, count(*) FILTER (WHERE counted) AS counted, count(*) FILTER (WHERE NOT counted) AS marked
               FROM pimo.series GROUP BY computer
               UNION ALL
               SELECT s.computer, count(*) FILTER (WHERE e.counted), count(*) FILTER (WHERE NOT e.counted)
               FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id GROUP BY s.computer) per
           GROUP BY computer) n ON n.computer = c2.name
WHERE c2.name = c.name;

GRANT INSERT (computer) ON pimo.children TO pimo_schueler;
REVOKE ALL ON FUNCTION pimo.mark_upload(text, text), pimo.note_refused(text, bigint, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pimo.mark_upload(text, text), pimo.note_refused(text, bigint, text) TO pimo_schueler;
ALTER TABLE pimo.limits ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.login_rate ENABLE ROW LEVEL SECURITY;
